#pragma once
// One sector played on the real simulation without a window, the way the harness plays an
// input script: every touch is pressed and released at (270, 700).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "game/game.h"

namespace bot {

inline bool is_bonus(int sector) {
  return sector >= 254;
}

// A press of the touch: down at the start of frame `down`, up at the start of frame `up`.
struct Press {
  long down = 0, up = 0;
};

// What a sector run has reached so far.
enum class Status { kFlying, kCaught, kCleared, kDied };

class Sim {
 public:
  Sim(int sector, const std::filesystem::path& data, const std::filesystem::path& save);

  // Steps one frame and updates the status.
  void step();
  void press();
  void release();
  long frame() const { return frame_; }
  Status status() const { return status_; }
  int sector() const { return sector_; }
  bool bonus() const { return is_bonus(sector_); }

  double stars() const;
  double coins() const;
  int stars_left() const;
  int coins_left() const;
  // Seconds the clock has run down, and the time limit.
  double seconds_used() const;
  double limit() const;
  // The time medal the clock still allows (3 gold .. 0), read from the clock's frame.
  int medal() const;
  bool hero_position(double& x, double& y) const;
  int object_count() const { return objects_; }
  // Frames from the clear to the score display, which decides the medal.
  int score_delay() const { return score_delay_; }

  engine::Runtime& runtime() { return *rt_; }
  game::Game& game() { return *g_; }

  // Plays presses from the current frame on; stops early once the sector is cleared or the
  // hero dies, and lets at most `tail` frames pass after the last release.
  void play(const std::vector<Press>& presses, long tail);

 private:
  void push(bool down);

  int sector_;
  std::unique_ptr<engine::Runtime> rt_;
  std::unique_ptr<game::Game> g_;
  long frame_ = 0;
  Status status_ = Status::kFlying;
  bool alive_seen_ = false;
  int objects_ = 0;
  double used_at_clear_ = 0;
  int medal_at_clear_ = 0;
  int score_delay_ = 0;
};

// Reads an input script of presses (the bot's own form: "F down X Y" and "F up" lines).
std::vector<Press> read_script(const std::filesystem::path& file);
void write_script(const std::filesystem::path& file, int sector, const std::vector<Press>& p);

// A sector argument of the design tools: "12" or a range "6-15". Adds the sectors to `out`;
// false for anything else.
bool add_sector_argument(const std::string& arg, std::vector<int>& out);

}  // namespace bot

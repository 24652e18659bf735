/*
 * Records a flight through a sector as input stamped with frame numbers, keeps the best run of a
 * sector in a text file and flies it again on request. Entering the sector screen arms a recording
 * or a playback, the next frame start fixes frame zero, and clearing the sector closes the
 * recording or judges the playback. A playback can match only if it starts alike, so the random
 * state, the boost stocks and a hash of the level text are stored with the input. While it runs,
 * the profile, game state and save file are swapped for sandbox copies, which finish() must undo.
 */
#include "game/sector/replay.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/files.h"
#include "engine/render.h"
#include "game/frame/navigation.h"
#include "game/frame/notice.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/hud/counters.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/pause_menu.h"
#include "game/sector/level_table.h"
#include "game/store/save_file.h"
#include "game/text/fonts.h"
#include "game/ui/armed_button.h"

namespace game {

namespace {

// Ten seconds after a replay should have reached the exit it is given up.
constexpr std::int64_t kGiveUpFrames = 600;
// The cleared flight is watched this long before the replay hands back.
constexpr std::int64_t kLingerFrames = 90;
// The watch button beside the cleared screen's retry and next buttons, to their size.
constexpr double kReplayButtonScale = 0.72;

bool eligible_for_recording(const Game& g) {
  const GameState& s = g.state;
  return s.bonus_level == 0 && s.bolum_save.empty() && s.editoraktif == 0;
}

std::string level_record(const Game& g, int sector) {
  return LevelTable(g.config.data_dir / "levels").Levellar(sector);
}

std::optional<Replay> read_file(const std::filesystem::path& file, std::string* error) {
  std::string text;
  engine::ReadStatus status = engine::read_small_file(file, kMaxReplayBytes, text);
  if (status != engine::ReadStatus::kOk) {
    // The word "none" is a signal, not just a message: check() compares against it to tell a
    // missing run from a damaged one.
    if (error) *error = status == engine::ReadStatus::kMissing ? "none" : "not a readable file";
    return std::nullopt;
  }
  return parse_replay(text, error);
}

std::filesystem::path sandbox_dir(const Game& g) {
  return g.config.save_dir / "replays" / "playing";
}

}  // namespace

bool Replay::beats(const Replay& other) const {
  // Stars come first and the finish frame only breaks a tie: 3 stars at frame 900 beat 2 stars at
  // frame 500. An equal run does not beat the other, so the stored one stays.
  if (stars != other.stars) return stars > other.stars;
  return finish_frame < other.finish_frame;
}

std::uint64_t level_hash(std::string_view record) {
  // Each byte is mixed in by xor and then a multiplication that wraps at 64 bits, so the order of
  // the bytes matters. Stored files hold the result: changing either constant makes check() report
  // them as outdated.
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : record) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::filesystem::path replay_file(const std::filesystem::path& save_dir, int sector) {
  // Pads to three digits, so sector 7 gives 007.txt. The buffer just fits the longest int, 11
  // characters with its sign, plus the extension and the terminator.
  char name[16];
  std::snprintf(name, sizeof name, "%03d.txt", sector);
  return save_dir / "replays" / name;
}

std::string format_replay(const Replay& r) {
  char hash[24];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, r.level_hash);
  std::ostringstream out;
  // The keys must match those parse_replay looks for. The title line starts with "# " too, but its
  // first word is no known key, so the parser passes over it.
  out << "# Starlane best run: an input script from the sector screen's first frame\n"
      << "# sector " << r.sector << "\n"
      << "# level " << hash << "\n"
      << "# stars " << r.stars << "\n"
      << "# finish " << r.finish_frame << "\n"
      << "# magnet " << r.magnet_stock << "\n"
      << "# speed " << r.speed_stock << "\n"
      << "# random " << r.random_state << "\n";
  for (const engine::ScriptedEvent& e : r.events)
    out << engine::format_input_line(e.frame, e.event) << "\n";
  return out.str();
}

std::optional<Replay> parse_replay(const std::string& text, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<Replay> {
    if (error) *error = why;
    return std::nullopt;
  };
  Replay r;
  bool have_sector = false, have_level = false, have_finish = false, have_random = false;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("# ", 0) != 0) continue;
    std::istringstream words(line.substr(2));
    std::string key;
    words >> key;
    // The value is the whole rest of the line without its leading space, not one word, so a random
    // state containing spaces survives.
    std::string rest;
    std::getline(words, rest);
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
    // The standard number conversions throw on text that is no number and on values out of range;
    // either refuses the whole file.
    try {
      if (key == "sector") {
        r.sector = std::stoi(rest);
        have_sector = true;
      } else if (key == "level") {
        r.level_hash = std::stoull(rest, nullptr, 16);
        have_level = true;
      } else if (key == "stars") {
        r.stars = std::stoi(rest);
      } else if (key == "finish") {
        r.finish_frame = std::stoll(rest);
        have_finish = true;
      } else if (key == "magnet") {
        r.magnet_stock = std::stod(rest);
      } else if (key == "speed") {
        r.speed_stock = std::stod(rest);
      } else if (key == "random") {
        r.random_state = rest;
        have_random = !rest.empty();
      }
    } catch (const std::exception&) {
      return fail("a bad '" + key + "' line");
    }
  }
  // Stars, magnet and speed may be missing and then keep the defaults of Replay. These four may
  // not, as the run could not be matched or started without them.
  if (!have_sector || !have_level || !have_finish || !have_random)
    return fail("not a whole replay");
  // No sector's clock runs longer, and the rocket's input ends at the exit.
  if (r.finish_frame < 0 || r.finish_frame > kMaxReplayFrames)
    return fail("a finish no sector's clock allows");
  // The same text is read a second time, now for its input lines, so the header lines must stay
  // acceptable to the script parser as well.
  std::istringstream script(text);
  engine::ScriptParse parsed = engine::parse_input_script(script);
  if (!parsed.error.empty()) return fail(parsed.error);
  for (const engine::ScriptedEvent& e : parsed.events)
    if (e.frame < 0 || e.frame > r.finish_frame) return fail("input after the finish");
  r.events = std::move(parsed.events);
  return r;
}

// ---------------------------------------------------------------- director

ReplayDirector::ReplayDirector(Game& g) : g_(g) {}
ReplayDirector::~ReplayDirector() = default;

std::int64_t ReplayDirector::frames_since_start() const {
  // Meaningful only once frame_start has set enter_frame_ for the current flight.
  return g_.rt.frame() - enter_frame_;
}

int ReplayDirector::current_stars() const {
  if (auto* counter = dynamic_cast<HudStarCounter*>(g_.rt.first(kind::o_hud_yildiz3)))
    return counter->attempt_stars;
  return 0;
}

void ReplayDirector::screen_entered(int id) {
  if (id == kLoading) return;
  if (playing_) {
    if (id == kGame && !started_) {
      // The first entry into the sector screen starts the flight; any later screen change while
      // playing, even into the sector again, ends it.
      started_ = true;
      first_frame_pending_ = true;
      // Restored at the same point at which a recording captures it, so both flights draw the same
      // random numbers from here on.
      g_.rt.random().set_state(play_.random_state);
    } else {
      // Left the replay some other way (a rebuild, the back key): hand back at once.
      finish();
    }
    return;
  }
  // Entering any screen but the loading one drops an unfinished recording, so a retry begins a
  // fresh one.
  recording_ = false;
  if (id != kGame) return;
  // Kept for flights that are not recorded too, because sector_cleared passes it on to the cleared
  // screen.
  entered_sector_ = static_cast<int>(g_.profile.Get_Hero_Current_Level());
  if (!eligible_for_recording(g_)) return;
  rec_ = Replay{};
  rec_.sector = static_cast<int>(g_.profile.Get_Hero_Current_Level());
  rec_.level_hash = level_hash(level_record(g_, rec_.sector));
  rec_.random_state = g_.rt.random().state();
  rec_.magnet_stock = g_.profile.parameter_boost_magnet;
  rec_.speed_stock = g_.profile.parameter_boost_speed;
  first_frame_pending_ = true;
  recording_ = true;
}

void ReplayDirector::input_applied(const engine::InputEvent& e) {
  // Replayed input must not be recorded again, and input on other screens is no part of the
  // flight.
  if (!recording_ || playing_ || g_.rt.screen_id() != kGame) return;
  rec_.events.push_back({frames_since_start(), e});
}

void ReplayDirector::frame_start() {
  // Frames count from the first frame the sector screen runs, however it was entered.
  if (first_frame_pending_ && g_.rt.screen_id() == kGame) {
    first_frame_pending_ = false;
    enter_frame_ = g_.rt.frame();
  }
  if (!playing_ || !started_ || g_.rt.screen_id() != kGame) return;
  std::vector<engine::InputEvent>& pending = g_.rt.pending_input();
  for (const engine::InputEvent& e : pending) {
    using T = engine::InputEvent::Type;
    // Any press stops the replay. The queue is emptied first so that the same press does not also
    // act on the map screen finish() goes to.
    if (e.type == T::Down || e.type == T::RightDown || e.type == T::KeyDown) {
      pending.clear();
      finish();
      return;
    }
  }
  // The player's pointer moves and releases do not fly the replayed rocket.
  pending.clear();
  const std::int64_t at = frames_since_start();
  // Runs after the player's input is cleared, or the replayed events would be lost with it. Events
  // due on this frame are pushed in stored order; those whose frame has already passed are
  // skipped.
  while (next_ < play_.events.size() && play_.events[next_].frame <= at) {
    if (play_.events[next_].frame == at) g_.rt.push_input(play_.events[next_].event);
    ++next_;
  }
  // A negative leave_at_ means the exit has not been reached. Otherwise the replay lingers until
  // that frame. With a stored finish of 1200, a flight that never clears is given up at frame 1801
  // and counts as not verified.
  if (leave_at_ >= 0 && g_.rt.frame() >= leave_at_) {
    finish();
  } else if (leave_at_ < 0 && at > play_.finish_frame + kGiveUpFrames) {
    verified_ = false;
    finish();
  }
}

bool ReplayDirector::sector_cleared() {
  if (playing_) {
    // Only the first call judges the flight; later ones must not push the leaving time back. To be
    // verified, a flight has to match the stored run in both its exact frame and its stars.
    if (leave_at_ < 0) {
      verified_ = frames_since_start() == play_.finish_frame && current_stars() == play_.stars;
      leave_at_ = g_.rt.frame() + kLingerFrames;
    }
    return true;
  }
  // Set before the recording test, so the watch button can offer an older stored run even after a
  // flight that was not recorded.
  last_cleared_ = entered_sector_;
  if (!recording_) return false;
  recording_ = false;
  rec_.finish_frame = frames_since_start();
  rec_.stars = current_stars();
  const std::filesystem::path file = replay_file(g_.config.save_dir, rec_.sector);
  ++files_read_;
  std::optional<Replay> stored = read_file(file, nullptr);
  // A stored run made on a different level text is replaced whatever its result; on the same text
  // it has to be beaten.
  if (stored && stored->level_hash == rec_.level_hash && !rec_.beats(*stored)) return false;
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  engine::atomic_replace(file, format_replay(rec_));
  return false;
}

std::string ReplayDirector::check(int sector) const {
  std::string error;
  ++files_read_;
  std::optional<Replay> r = read_file(replay_file(g_.config.save_dir, sector), &error);
  // The answer is the key of a notice text. An empty one means the run can be watched, which both
  // watch() and the badge rely on.
  if (!r) return error == "none" ? "_REPLAY_NONE" : "_REPLAY_DAMAGED";
  if (r->sector != sector) return "_REPLAY_DAMAGED";
  if (r->level_hash != level_hash(level_record(g_, sector))) return "_REPLAY_OUTDATED";
  return "";
}

bool ReplayDirector::watch(int sector) {
  if (playing_) return false;
  std::string why = check(sector);
  if (!why.empty()) {
    show_notice(g_, g_.text.get(why));
    return false;
  }
  ++files_read_;
  std::optional<Replay> r = read_file(replay_file(g_.config.save_dir, sector), nullptr);
  if (!r) return false;  // changed since the check
  play_ = std::move(*r);
  // Everything the flight touches is set aside and given back when it ends.
  real_profile_ = g_.profile;
  // Must be copied before the changes below, since finish() puts this copy back whole.
  real_state_ = g_.state;
  const std::filesystem::path box = sandbox_dir(g_);
  std::error_code ec;
  // Clears what an interrupted replay may have left behind. The error code versions are used so
  // that a file system failure does not throw here.
  std::filesystem::remove_all(box, ec);
  std::filesystem::create_directories(box, ec);
  // Has to come before the move below, while g_.save still knows the path of the real file.
  std::filesystem::copy_file(g_.save.path(), box / g_.save.path().filename(), ec);
  real_save_ = std::make_unique<SaveFile>(std::move(g_.save));
  // From here until finish(), saving through g_.save goes to the sandbox, so the replayed flight
  // leaves the player's real file alone.
  g_.save = SaveFile(box, g_.config.seed);

  g_.profile.Set_Hero_Current_Level(sector);
  // The flight gets the stocks the recorded one began with, not what the player owns now.
  g_.profile.parameter_boost_magnet = play_.magnet_stock;
  g_.profile.parameter_boost_speed = play_.speed_stock;
  // The set-aside copy of the save file holds the profile the flight starts from.
  g_.write_profile();
  forget_attempt(g_);
  g_.state.bonus_level = 0;
  g_.state.sec_miknatis = g_.state.sec_hizlanma = 0;
  // Set before Goto, because screen_entered decides by these flags whether the sector screen opens
  // a playback or a recording.
  playing_ = true;
  started_ = false;
  next_ = 0;
  leave_at_ = -1;
  verified_.reset();
  recording_ = false;
  Goto(g_, kGame);
  return true;
}

void ReplayDirector::finish() {
  if (!playing_) return;
  // Cleared before Goto below, so that entering the map is not taken for leaving a replay, which
  // would call finish() again.
  playing_ = started_ = false;
  // The real save file is back in place before the sandbox directory is deleted.
  g_.save = std::move(*real_save_);
  real_save_.reset();
  std::error_code ec;
  std::filesystem::remove_all(sandbox_dir(g_), ec);
  g_.profile = real_profile_;
  g_.state = real_state_;
  g_.state.hudmenu = 0;
  Goto(g_, kMap);
}

// ---------------------------------------------------------------- kinds

namespace {

// Shows "REPLAY" over a replayed flight and puts the watch button on the cleared screen
// when the sector has a stored run. Lives for the whole run.
class ReplayBadge final : public GameEntity {
 public:
  void on_create() override {
    // Keeps the badge alive across screen changes, so one instance serves every sector.
    persistent = true;
    touchable = false;
    ui = true;
    depth = -999998;
  }

  void on_step() override {
    ++age_;
    ReplayDirector& d = *game().replays;
    if (rt().screen_id() != kGame || d.playing() || rt().count(kind::o_level_cleared) == 0) {
      // Forgets the check as soon as no cleared screen is showing, so the next one reads its
      // stored run anew.
      checked_ = false;
      return;
    }
    // The stored run is read and checked once a cleared screen, however it turns out.
    if (checked_ || rt().count(kind::o_level_clr_replay) > 0) return;
    engine::Entity* retry = rt().first(kind::o_level_cl_retry);
    engine::Entity* next = rt().first(kind::o_level_clr_next);
    // Leaves checked_ unset, so the search is repeated each step until both buttons exist.
    if (!retry || !next) return;
    // Set before the check, so a missing or outdated run does not have its file read again on
    // every frame.
    checked_ = true;
    if (!d.check(d_sector()).empty()) return;
    // Between the retry and next buttons, a size smaller than they are on this screen.
    if (engine::Entity* b = rt().create(kind::o_level_clr_replay, (retry->x + next->x) / 2,
                                        (retry->y + next->y) / 2))
      b->image_xscale = b->image_yscale = kReplayButtonScale * retry->image_xscale;
  }

  void on_draw(engine::Renderer&) override {}

  void on_draw_overlay(engine::Renderer& r) override {
    if (!game().replays->playing() || rt().screen_id() != kGame) return;
    const GameState& s = state();
    std::string font(FontSet(profile().Get_Pref_Language()));
    const double by = 118;
    r.fill_rect(s.en / 2 - 120, by - 24, s.en / 2 + 120, by + 40, engine::kBlack, 0.55);
    // A blinking dot: shown for 30 steps, hidden for the next 30.
    if ((age_ / 30) % 2 == 0) r.fill_circle(s.en / 2 - 92, by - 2, 8, engine::Colour{235, 64, 80});
    r.draw_text(rt().fonts(), font, game().text.get("_REPLAY"), s.en / 2 + 8, by - 2,
                engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite, 1, 0.75, 0.75);
    r.draw_text(rt().fonts(), font, game().text.get("_REPLAY_STOP"), s.en / 2, by + 26,
                engine::HAlign::Center, engine::VAlign::Middle, engine::kWhite, 0.8, 0.42, 0.42);
  }

 private:
  // The sector the cleared screen is about: the profile has moved on to the next one.
  int d_sector() const { return game().replays->last_cleared(); }
  int age_ = 0;
  bool checked_ = false;
};

// The cleared screen's "watch the best run" button.
class ReplayButton final : public ArmedButton {
 public:
  void on_create() override {
    ui = true;
    sprite = kind::o_level_clr_replay;
    image_speed = 0;
    // A starting size only. The badge then sets it relative to the retry button: at a retry scale
    // of 0.5 this button gets 0.36.
    image_xscale = image_yscale = kReplayButtonScale;
    depth = -100;
    button.pressed_frame = true;
    // Remembered at creation, so a press watches the sector this cleared screen was about.
    sector_ = game().replays->last_cleared();
  }

 protected:
  void act() override {
    game().sound.play_sound(kSoundClick);
    game().replays->watch(sector_);
  }

 private:
  int sector_ = 0;
};

}  // namespace

void register_replay_kinds(engine::KindRegistry& kinds) {
  kinds.add<ReplayBadge>(kind::o_replay_badge);
  kinds.add<ReplayButton>(kind::o_level_clr_replay);
}

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include <nlohmann/json_fwd.hpp>

#include "engine/entity.h"
#include "engine/types.h"

namespace engine {

// The services the runtime owns are declared only: a source that uses one includes its
// header, so a change to one recompiles only what uses it.
class Audio;
class AudioBackend;
class Backdrop;
class Clock;
class Dialogs;
class FontBank;
class KindRegistry;
class ManualClock;
class Particles;
class Physics;
class Random;
class Renderer;
class SpriteBank;
struct InputEvent;

// An entity placed on a screen: created, in this order, when the screen is entered.
struct Placement {
  std::string kind;
  double x = 0, y = 0;
};

// A screen by id: its world size, its placed entities and its set-up, which runs after all
// placed entities have been created.
struct ScreenDef {
  int id = 0;
  std::string name;
  double width = 540, height = 960;
  std::vector<Placement> placements;
  std::function<void(class Runtime&)> setup;
};

// The world rectangle shown on the screen.
struct View {
  double x = 0, y = 0, w = 540, h = 960;
  Rect rect() const { return {x, y, x + w, y + h}; }
};

struct RuntimeConfig {
  bool headless = true;           // no window, no audio device
  int width = 540, height = 960;  // logical screen at start
  std::uint64_t seed = 1;
  bool audio_device = false;  // SDL_mixer instead of the recording backend
  // Headless runs use a clock that moves with game time (1/60 s per frame) from this
  // calendar second, so that they repeat; -1 keeps the system clock.
  std::int64_t manual_clock_second = -1;
  // Headless: pixels per unit of the software surface (1: screenshots of the logical size).
  double pixel_scale = 1;
};

// Our 2D runtime: screens, entities and their reactions, input, physics, drawing, audio.
// One call of step() is one frame of 1/60 s of game time.
class Runtime {
 public:
  // Without a backend the audio is recorded, not played; without a clock it is the
  // system's (or the manual clock the configuration asks for). Overloads rather than
  // default arguments, so a caller needs the headers of only what it passes.
  explicit Runtime(const RuntimeConfig& config);
  Runtime(const RuntimeConfig& config, std::unique_ptr<AudioBackend> audio);
  Runtime(const RuntimeConfig& config, std::unique_ptr<AudioBackend> audio,
          std::unique_ptr<Clock> clock);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // ---- screens ----
  void add_screen(ScreenDef def);
  const ScreenDef* screen_def(int id) const;
  const ScreenDef* screen_def(std::string_view name) const;
  // Changes screen at the end of the frame; the last request of a frame wins.
  void goto_screen(int id);
  // Rebuilds the current screen from scratch at the end of the frame.
  void restart_screen();
  // Enters a screen now (start-up, tests).
  void enter_screen(int id);
  int screen_id() const { return screen_id_; }
  const std::string& screen_name() const;
  bool change_pending() const { return pending_screen_ != kNone; }

  // ---- entities ----
  KindRegistry& kinds() { return *kinds_; }
  const KindRegistry& kinds() const { return *kinds_; }
  // Creates an entity of a registered kind at (x, y) and runs its creation reaction.
  // nullptr when the name names no kind.
  Entity* create(std::string_view kind, double x, double y);
  template <class T>
  T* create_as(std::string_view kind, double x, double y) {
    return dynamic_cast<T*>(create(kind, x, y));
  }
  // Live entities in screen order (removed ones excluded).
  std::vector<Entity*> entities() const;
  // Live entities of a kind or family.
  std::vector<Entity*> all(std::string_view family) const;
  // The first live entity of a kind or family. Answers are remembered until an entity is
  // created, destroyed or removed, so that asking every frame for every object (the hero,
  // the camera) costs one scan per change, not one per question.
  Entity* first(std::string_view family) const;
  // Remembered as first() is: a kind that asks every frame costs one scan per change.
  std::size_t count(std::string_view family) const;
  // Entities whose touch area contains the point (world units; ui entities in screen units).
  std::vector<Entity*> at_point(double x, double y, bool ui) const;
  void destroy_all(std::string_view family);

  // ---- frame ----
  void push_input(const InputEvent& e);
  void step();
  void draw();
  std::int64_t frame() const { return frame_; }
  bool touch_held() const { return held_; }
  Touch touch() const;

  // ---- geometry ----
  View view;
  Rect world;  // the world rectangle; leaving it fires on_outside_world
  // Screen units per world unit: 1 unless the view is wider than the screen (a zoomed-out
  // editor view). The view keeps the screen's aspect.
  double view_zoom() const { return view.w > 0 ? width_ / view.w : 1; }
  int screen_width() const { return width_; }
  int screen_height() const { return height_; }
  void set_screen_size(int w, int h);
  double room_width() const { return world.width(); }
  double room_height() const { return world.height(); }

  // The off-screen copy of the frame redrawn tinted and offset (the shake).
  struct FrameCopy {
    bool on = false;
    Colour tint = kWhite;
    double alpha = 1;
    double ox = 0, oy = 0;
  } frame_copy;

  // ---- services ----
  Random& random() { return *random_; }
  Clock& clock() { return *clock_; }
  Audio& audio() { return *audio_; }
  Physics& physics() { return *physics_; }
  Renderer* renderer() { return renderer_.get(); }
  SpriteBank& sprites() { return *sprites_; }
  FontBank& fonts() { return *fonts_; }
  Backdrop& backdrop() { return *backdrop_; }
  Particles& particles() { return *particles_; }
  Dialogs& dialogs() { return *dialogs_; }
  const std::string& dialog_font() const { return dialog_font_; }
  void set_dialog_font(std::string f) { dialog_font_ = std::move(f); }

  // Keys that act as the device back key (answered on release).
  std::set<std::string> back_keys{"Backspace"};
  // Answers the back key once every entity has had its on_back (the game's back routes),
  // with the key's name.
  std::function<void(const std::string& key)> on_back_key;
  // Keys that act as a touch anywhere while held (one-touch play from the keyboard). Such a
  // touch lies at the lower middle of the screen and presses nothing under it.
  std::set<std::string> touch_keys;

  // The game's own object, reachable from every entity.
  void set_context(void* c) { context_ = c; }
  void* context() const { return context_; }

  // Ending the game (the window loop and the harness stop after this frame).
  void end_game() { ended_ = true; }
  bool ended() const { return ended_; }

  bool headless() const { return headless_; }

  // Desktop window control (no-ops headless).
  void set_window(SDL_Window* w) { window_ = w; }
  SDL_Window* window() const { return window_; }
  void set_window_size(int w, int h);
  void set_cursor(SDL_SystemCursor cursor);
  // Creates the renderer (software when headless); the window loop passes its window.
  bool init_video(SDL_Window* window = nullptr);
  // The window's output changed size: text and pictures follow its pixels per unit.
  void output_resized();

  // The engine's part of the state dump: frame, screen, view, entities.
  void dump(nlohmann::json& out) const;

  // Called at the start of every frame and after drawing, for the game's bookkeeping.
  std::function<void()> on_frame_start;
  // Called as a screen is entered (or rebuilt), before its first entity is created.
  std::function<void(int id)> on_screen_enter;
  // Called for every input event the frame applies, before it reaches any entity.
  std::function<void(const InputEvent&)> on_input;
  // The input waiting for the next frame: what the window or a script has pushed so far.
  std::vector<InputEvent>& pending_input() { return pending_input_; }
  std::function<void(Renderer&)> on_draw_overlay_top;

 private:
  static constexpr int kNone = -1000000;
  struct Slot {
    std::unique_ptr<Entity> e;
  };
  void dispatch_input(const InputEvent& e);
  void apply_screen_change();
  void leave_screen();
  void remove_destroyed();
  friend class Entity;
  void forget_lookups() const {
    first_cache_.clear();
    count_cache_.clear();
  }
  template <class F>
  void each(F&& f);

  bool headless_;
  int width_, height_;
  double pixel_scale_ = 1;
  int unseen_check_ = 0;        // drawn frames, for the check of pages gone unseen
  int release_idle_pages_ = 0;  // drawn frames of the new screen that still release pages
  std::unique_ptr<Random> random_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SpriteBank> sprites_;
  std::unique_ptr<FontBank> fonts_;
  std::unique_ptr<Backdrop> backdrop_;
  std::unique_ptr<Particles> particles_;
  std::unique_ptr<Dialogs> dialogs_;
  std::string dialog_font_;
  std::unique_ptr<KindRegistry> kinds_;
  std::vector<ScreenDef> screens_;
  std::vector<std::unique_ptr<Entity>> entities_;
  mutable std::map<std::string, Entity*, std::less<>> first_cache_;
  mutable std::map<std::string, std::size_t, std::less<>> count_cache_;
  mutable std::uint64_t first_cache_kinds_ = 0;  // the kind registry's version it holds for
  std::vector<InputEvent> pending_input_;
  int screen_id_ = kNone;
  int pending_screen_ = kNone;
  bool restart_pending_ = false;
  int next_id_ = 100000;
  std::int64_t frame_ = 0;
  bool held_ = false;
  bool key_touch_ = false;  // the held touch comes from a touch key
  double touch_x_ = 0, touch_y_ = 0;
  bool ended_ = false;
  void* context_ = nullptr;
  ManualClock* manual_clock_ = nullptr;
  SDL_Window* window_ = nullptr;
  // The window's size last seen for each logical screen size (set_screen_size).
  std::map<std::pair<int, int>, std::pair<int, int>> window_for_screen_;
  SDL_Cursor* cursor_ = nullptr;
};

}  // namespace engine

#include "engine/host.h"

#include <SDL.h>

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#endif

namespace engine::host {

namespace {

std::string& current_screen() {
  static std::string name;
  return name;
}

std::function<std::string()>& state_source() {
  static std::function<std::string()> source;
  return source;
}

}  // namespace

void set_screen_name(const std::string& name) {
  current_screen() = name;
}

void set_state_source(std::function<std::string()> source) {
  state_source() = std::move(source);
}

#ifdef __EMSCRIPTEN__

// The page's own script (web/shell/loader.js) mounts IndexedDB at the save folder and
// defines Module.starlaneSync, which queues the copies.
EM_ASYNC_JS(void, wait_for_paint, (),
            { await new Promise(resolve = > requestAnimationFrame(() = > resolve())); });

// Adds one turn of the loop to the page's figures (window.starlaneStats.turns).
EM_JS(void, note_turn, (double ms, const char* screen, bool drew), {
  const s = window.starlaneStats;
  if (!s) return;
  const name = UTF8ToString(screen);
  const t = (s.turns = s.turns || {});
  const e = (t[name] = t[name] || {turns : 0, ms : 0, frames : 0});
  e.turns++;
  e.ms += ms;
  if (drew) e.frames++;
});

// The page's tests ask for the state dump by setting window.starlaneWantState; it is handed
// over between two turns, while the game stands still (a call into the module from outside
// cannot be made while the loop waits for a paint).
EM_JS(bool, state_wanted, (), { return !!window.starlaneWantState; });
EM_JS(void, give_state, (const char* json), {
  window.starlaneWantState = false;
  window.starlaneLastState = UTF8ToString(json);
});

bool in_browser() {
  return true;
}

void choose_window(int& w, int& h, std::uint32_t& flags) {
  double css_w = 0, css_h = 0;
  if (emscripten_get_element_css_size("#canvas", &css_w, &css_h) == EMSCRIPTEN_RESULT_SUCCESS &&
      css_w > 0 && css_h > 0) {
    // The page draws in software at one pixel per unit: a canvas of the game's own 540
    // units, which the browser scales to the screen, costs a quarter of one at a phone's
    // pixels to fill and hand over at every frame, and shows the same picture.
    w = 540;
    h = static_cast<int>(std::lround(540 * css_h / css_w));
  }
  flags &= ~static_cast<std::uint32_t>(SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The page's measurements: the time each turn of the loop spends in the game (stepping and
// drawing), between one paint and the next, added up per screen.
void wait_for_next_turn(bool drew_a_frame) {
  static bool first_shown = false;
  static double turn_start = 0;
  double now = emscripten_get_now();
  if (turn_start > 0) {
    note_turn(now - turn_start, current_screen().c_str(), drew_a_frame);
  }
  if (drew_a_frame && !first_shown) {
    first_shown = true;
    EM_ASM({
      if (Module.starlaneFirstFrame) Module.starlaneFirstFrame();
    });
  }
  if (state_wanted() && state_source()) give_state(state_source()().c_str());
  wait_for_paint();
  turn_start = emscripten_get_now();
}

void file_replaced() {
  EM_ASM({
    if (Module.starlaneSync) Module.starlaneSync();
  });
}

#else

bool in_browser() {
  return false;
}

void choose_window(int&, int&, std::uint32_t&) {}

void wait_for_next_turn(bool drew_a_frame) {
  if (!drew_a_frame) SDL_Delay(1);
}

void file_replaced() {}

#endif

}  // namespace engine::host

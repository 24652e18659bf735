#include "engine/runtime.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio.h"
#include "engine/backdrop.h"
#include "engine/clock.h"
#include "engine/dialogs.h"
#include "engine/input.h"
#include "engine/kinds.h"
#include "engine/particles.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "engine/text.h"

namespace engine {

namespace {
constexpr double kFrameMs = 1000.0 / 60.0;
// A page a screen has not drawn for this many frames is let go (checked every
// kUnseenCheckFrames): reading one back costs a few milliseconds, once in a while.
constexpr int kUnseenPageFrames = 180;
constexpr int kUnseenCheckFrames = 60;
}  // namespace

Runtime::Runtime(const RuntimeConfig& config) : Runtime(config, nullptr, nullptr) {}

Runtime::Runtime(const RuntimeConfig& config, std::unique_ptr<AudioBackend> audio)
    : Runtime(config, std::move(audio), nullptr) {}

Runtime::Runtime(const RuntimeConfig& config, std::unique_ptr<AudioBackend> audio,
                 std::unique_ptr<Clock> clock)
    : headless_(config.headless),
      width_(config.width),
      height_(config.height),
      pixel_scale_(config.pixel_scale),
      random_(std::make_unique<Random>(config.seed)),
      clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      audio_(
          std::make_unique<Audio>(audio ? std::move(audio) : std::make_unique<NullAudioBackend>())),
      physics_(std::make_unique<Physics>()),
      sprites_(std::make_unique<SpriteBank>()),
      fonts_(std::make_unique<FontBank>()),
      backdrop_(std::make_unique<Backdrop>()),
      particles_(std::make_unique<Particles>(*random_)),
      dialogs_(std::make_unique<Dialogs>()),
      kinds_(std::make_unique<KindRegistry>()) {
  if (!clock && config.manual_clock_second >= 0) {
    auto manual = std::make_unique<ManualClock>();
    manual->set_second_of_year(config.manual_clock_second);
    manual_clock_ = manual.get();
    clock_ = std::move(manual);
  }
  view = {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  world = {0, 0, static_cast<double>(width_), static_cast<double>(height_)};
  particles_->set_pictures(sprites_.get());
}

Runtime::~Runtime() {
  // Entities first: they hand their bodies back to the physics world.
  forget_lookups();
  entities_.clear();
  if (cursor_) SDL_FreeCursor(cursor_);
}

void Runtime::set_window_size(int w, int h) {
  if (window_) SDL_SetWindowSize(window_, w, h);
}

void Runtime::set_cursor(SDL_SystemCursor cursor) {
  if (!window_) return;
  SDL_Cursor* c = SDL_CreateSystemCursor(cursor);
  if (!c) return;
  SDL_SetCursor(c);
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = c;
}

bool Runtime::init_video(SDL_Window* window) {
  renderer_ = window ? Renderer::create_for_window(window, width_, height_)
                     : Renderer::create_software(width_, height_, pixel_scale_);
  if (!renderer_) return false;
  fonts_->set_renderer(renderer_->sdl());
  // Text is rasterised at the output's pixels, so it is as sharp as the display allows.
  fonts_->set_raster_scale(renderer_->pixel_scale());
  particles_->set_renderer(renderer_->sdl());
  return true;
}

void Runtime::output_resized() {
  if (!renderer_) return;
  renderer_->update_pixel_scale();
  fonts_->set_raster_scale(renderer_->pixel_scale());
  sprites_->set_scale(SpriteBank::scale_for(renderer_->pixel_scale()));
}

void Runtime::set_screen_size(int w, int h) {
  if (window_ && (w != width_ || h != height_)) {
    // Each logical size keeps the window it had: coming back from the level editor's
    // landscape screen gives the game back the window the player left it in.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_, &ww, &wh);
      window_for_screen_[{width_, height_}] = {ww, wh};
      auto kept = window_for_screen_.find({w, h});
      if (kept != window_for_screen_.end()) {
        SDL_SetWindowSize(window_, kept->second.first, kept->second.second);
      } else {
        // Fit the window to the new aspect within the desktop, at most one unit per pixel.
        SDL_Rect usable{0, 0, w, h};
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &usable);
        double k = std::min({1.0, usable.w * 0.95 / w, usable.h * 0.92 / h});
        SDL_SetWindowSize(window_, static_cast<int>(w * k), static_cast<int>(h * k));
      }
    }
  }
  width_ = w;
  height_ = h;
  view.w = w;
  view.h = h;
  // A software renderer that outgrows its surface is made anew, and its textures go with
  // it: they are let go while the old one still stands, and made again when next drawn.
  if (renderer_ && !renderer_->keeps_textures_at(w, h)) {
    fonts_->set_renderer(nullptr);
    particles_->set_renderer(nullptr);
    sprites_->set_renderer(nullptr);
  }
  if (renderer_) renderer_->resize(w, h);
  if (renderer_) {
    fonts_->set_renderer(renderer_->sdl());
    particles_->set_renderer(renderer_->sdl());
    sprites_->set_renderer(renderer_->sdl());
    // A window's fit of the new size may have other pixels per unit.
    fonts_->set_raster_scale(renderer_->pixel_scale());
    sprites_->set_scale(SpriteBank::scale_for(renderer_->pixel_scale()));
  }
}

// ---------------------------------------------------------------- screens

void Runtime::add_screen(ScreenDef def) {
  std::erase_if(screens_, [&def](const ScreenDef& s) { return s.id == def.id; });
  screens_.push_back(std::move(def));
}

const ScreenDef* Runtime::screen_def(int id) const {
  for (const auto& s : screens_)
    if (s.id == id) return &s;
  return nullptr;
}

const ScreenDef* Runtime::screen_def(std::string_view name) const {
  for (const auto& s : screens_)
    if (s.name == name) return &s;
  return nullptr;
}

const std::string& Runtime::screen_name() const {
  static const std::string none;
  const ScreenDef* s = screen_def(screen_id_);
  return s ? s->name : none;
}

void Runtime::goto_screen(int id) {
  pending_screen_ = id;
  restart_pending_ = false;
}

void Runtime::restart_screen() {
  pending_screen_ = screen_id_;
  restart_pending_ = true;
}

void Runtime::leave_screen() {
  bool bodies_stay = false;
  for (auto& e : entities_) {
    if (!e->persistent) e->destroyed_ = true;
    bodies_stay = bodies_stay || (e->persistent && e->body);
  }
  forget_lookups();
  if (!bodies_stay) {
    // Every body goes: the world is dropped whole. Box2D removes one body by scanning the
    // proxies moved since its last step, so a sector torn down right after it was built
    // (a retry in the loader's frame) would go in n² steps.
    for (auto& e : entities_) e->body = nullptr;
    physics_->clear();
  }
  remove_destroyed();
  particles_->clear();
  backdrop_->reset();
  frame_copy = FrameCopy{};
  view.x = view.y = 0;
  for (auto& e : entities_) e->hovered_ = false;
}

void Runtime::enter_screen(int id) {
  const ScreenDef* def = screen_def(id);
  if (!def) return;
  leave_screen();
  // Pages a new screen does not draw are released after its first two frames. A screen
  // built again (a retry) keeps what it drew before: its death and result pictures come
  // back on the next attempt.
  if (id != screen_id_) {
    sprites_->begin_screen();
    release_idle_pages_ = 2;
  }
  screen_id_ = id;
  world = {0, 0, def->width, def->height};
  if (on_screen_enter) on_screen_enter(id);
  // Copy: a set-up may register screens.
  ScreenDef copy = *def;
  for (const Placement& p : copy.placements) create(p.kind, p.x, p.y);
  if (copy.setup) copy.setup(*this);
}

void Runtime::apply_screen_change() {
  if (pending_screen_ == kNone) return;
  int id = pending_screen_;
  pending_screen_ = kNone;
  restart_pending_ = false;
  enter_screen(id);
}

// ---------------------------------------------------------------- entities

Entity* Runtime::create(std::string_view kind, double x, double y) {
  const Kind* k = kinds_->find(kind);
  if (!k || !k->make) return nullptr;
  std::unique_ptr<Entity> e = k->make();
  e->rt_ = this;
  e->kind_ = k;
  e->id_ = next_id_++;
  e->x = e->xstart = e->xprevious = x;
  e->y = e->ystart = e->yprevious = y;
  Entity* raw = e.get();
  entities_.push_back(std::move(e));
  forget_lookups();
  raw->on_create();
  return raw;
}

std::vector<Entity*> Runtime::entities() const {
  std::vector<Entity*> out;
  out.reserve(entities_.size());
  for (const auto& e : entities_)
    if (!e->destroyed_) out.push_back(e.get());
  return out;
}

std::vector<Entity*> Runtime::all(std::string_view family) const {
  std::vector<Entity*> out;
  for (const auto& e : entities_)
    if (!e->destroyed_ && e->is(family)) out.push_back(e.get());
  return out;
}

Entity* Runtime::first(std::string_view family) const {
  if (first_cache_kinds_ != kinds_->version()) {
    first_cache_.clear();
    count_cache_.clear();
    first_cache_kinds_ = kinds_->version();
  }
  auto it = first_cache_.find(family);
  if (it != first_cache_.end()) return it->second;
  Entity* found = nullptr;
  for (const auto& e : entities_)
    if (!e->destroyed_ && e->is(family)) {
      found = e.get();
      break;
    }
  first_cache_.emplace(std::string(family), found);
  return found;
}

std::size_t Runtime::count(std::string_view family) const {
  if (first_cache_kinds_ != kinds_->version()) {
    first_cache_.clear();
    count_cache_.clear();
    first_cache_kinds_ = kinds_->version();
  }
  auto it = count_cache_.find(family);
  if (it != count_cache_.end()) return it->second;
  std::size_t n = 0;
  for (const auto& e : entities_)
    if (!e->destroyed_ && e->is(family)) ++n;
  count_cache_.emplace(std::string(family), n);
  return n;
}

std::vector<Entity*> Runtime::at_point(double px, double py, bool ui) const {
  std::vector<Entity*> out;
  for (const auto& e : entities_)
    if (!e->destroyed_ && e->touchable && e->ui == ui && e->bounds().contains(px, py))
      out.push_back(e.get());
  return out;
}

void Runtime::destroy_all(std::string_view family) {
  for (Entity* e : all(family)) e->destroy();
}

void Runtime::remove_destroyed() {
  bool any = false;
  for (auto& e : entities_)
    if (e->destroyed_) {
      physics_->forget(*e);
      any = true;
    }
  if (!any) return;
  // Nothing remembered may point at what goes now (all of it was destroyed, so nothing
  // should; this keeps it so if a destructor's work ever changes that).
  forget_lookups();
  std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return e->destroyed_; });
  forget_lookups();
}

// Runs f on every live entity that existed when the pass began; entities created during
// the pass wait for the next frame.
template <class F>
void Runtime::each(F&& f) {
  std::size_t n = entities_.size();
  for (std::size_t i = 0; i < n && i < entities_.size(); ++i) {
    Entity* e = entities_[i].get();
    if (!e->destroyed_) f(*e);
  }
}

// ---------------------------------------------------------------- input

Touch Runtime::touch() const {
  double k = view_zoom();
  return {touch_x_, touch_y_, touch_x_ / k + view.x, touch_y_ / k + view.y};
}

void Runtime::push_input(const InputEvent& e) {
  pending_input_.push_back(e);
}

void Runtime::dispatch_input(const InputEvent& ev) {
  using T = InputEvent::Type;
  auto hover = [this]() {
    Touch t = touch();
    each([&](Entity& e) {
      if (!e.touchable) return;
      bool inside =
          e.ui ? e.bounds().contains(t.screen_x, t.screen_y) : e.bounds().contains(t.x, t.y);
      if (e.hovered_ && !inside) {
        e.hovered_ = false;
        e.on_leave(t);
      } else {
        e.hovered_ = inside;
      }
    });
  };
  auto on_entities = [this](auto&& call) {
    Touch t = touch();
    std::vector<Entity*> hit = at_point(t.x, t.y, false);
    std::vector<Entity*> ui = at_point(t.screen_x, t.screen_y, true);
    hit.insert(hit.end(), ui.begin(), ui.end());
    for (Entity* e : hit)
      if (!e->destroyed_) call(*e, t);
  };
  switch (ev.type) {
    case T::Down:
      key_touch_ = false;
      touch_x_ = ev.x;
      touch_y_ = ev.y;
      hover();
      held_ = true;
      each([&](Entity& e) { e.on_touch_pressed(touch()); });
      on_entities([](Entity& e, const Touch& t) { e.on_pressed(t); });
      break;
    case T::Move:
      touch_x_ = ev.x;
      touch_y_ = ev.y;
      hover();
      break;
    case T::Up:
      if (!held_) break;
      each([&](Entity& e) { e.on_touch_released(touch()); });
      on_entities([](Entity& e, const Touch& t) { e.on_released(t); });
      held_ = false;
      break;
    case T::RightDown:
      touch_x_ = ev.x;
      touch_y_ = ev.y;
      each([&](Entity& e) { e.on_key("Right Button", true); });
      break;
    case T::RightUp:
      each([&](Entity& e) { e.on_key("Right Button", false); });
      break;
    case T::Wheel:
      each([&](Entity& e) { e.on_wheel(ev.steps); });
      break;
    case T::KeyDown:
      each([&](Entity& e) { e.on_key(ev.text, true); });
      if (touch_keys.count(ev.text) && !held_) {
        touch_x_ = width_ / 2.0;
        touch_y_ = height_ * 0.75;
        held_ = true;
        key_touch_ = true;
        each([&](Entity& e) { e.on_touch_pressed(touch()); });
      }
      break;
    case T::KeyUp:
      if (touch_keys.count(ev.text) && held_ && key_touch_) {
        each([&](Entity& e) { e.on_touch_released(touch()); });
        held_ = false;
        key_touch_ = false;
      }
      each([&](Entity& e) { e.on_key(ev.text, false); });
      if (back_keys.count(ev.text)) {
        each([&](Entity& e) { e.on_back(); });
        if (on_back_key) on_back_key(ev.text);
      }
      break;
    case T::Text:
      break;  // only dialogs take text
  }
}

// ---------------------------------------------------------------- frame

void Runtime::step() {
  if (manual_clock_) {
    manual_clock_->advance_microseconds(16667);
    if (frame_ > 0 && frame_ % 60 == 0)
      manual_clock_->set_second_of_year(manual_clock_->second_of_year() + 1);
  }
  if (on_frame_start) on_frame_start();
  std::vector<InputEvent> input;
  input.swap(pending_input_);

  if (dialogs_->open()) {
    // A modal dialog pauses the screen and takes the input.
    for (const InputEvent& ev : input) {
      if (ev.type == InputEvent::Type::Text)
        dialogs_->answer(ev.text);
      else if (ev.type == InputEvent::Type::KeyDown)
        dialogs_->key(ev.text);
      else if (ev.type == InputEvent::Type::Down)
        dialogs_->tap(ev.x, ev.y, width_, height_);
    }
    audio_->update(kFrameMs);
    ++frame_;
    return;
  }

  // Every timer counts this frame down before anything of the frame runs, so a timer set in
  // a touch reaction, or by any reaction, waits its full count from the next frame on.
  each([](Entity& e) {
    for (std::size_t i = 0; i < e.due_.size(); ++i) {
      int& a = e.alarm[i];
      // A timer that ran out rests at 0 until it fires, so that a reaction in between can
      // still restart or cancel it.
      e.due_[i] = a > 0 && --a == 0;
    }
  });

  // 1. Input of this frame.
  for (const InputEvent& ev : input) {
    if (on_input) on_input(ev);
    dispatch_input(ev);
  }
  if (held_) each([&](Entity& e) { e.on_touch_held(touch()); });
  if (held_ && !key_touch_) {
    Touch t = touch();
    std::vector<Entity*> hit = at_point(t.x, t.y, false);
    std::vector<Entity*> ui = at_point(t.screen_x, t.screen_y, true);
    hit.insert(hit.end(), ui.begin(), ui.end());
    for (Entity* e : hit)
      if (!e->destroyed_) e->on_held(t);
  }

  // 2. Timers that ran out, in index order, then the per-frame reaction, entity by entity.
  // A timer set again or cancelled after it ran out (a touch restarting it) does not fire.
  each([](Entity& e) {
    e.xprevious = e.x;
    e.yprevious = e.y;
    std::array<bool, Entity::kTimers> due = e.due_;
    e.due_ = {};
    for (int i = 0; i < Entity::kTimers && !e.destroyed_; ++i) {
      auto k = static_cast<std::size_t>(i);
      if (!due[k] || e.alarm[k] != 0) continue;
      e.alarm[k] = -1;
      e.on_timer(i);
    }
    if (!e.destroyed_) e.on_step();
  });

  // 3. Motion, the physics step and the contacts it found.
  each([](Entity& e) {
    if (e.body) return;
    if (e.friction != 0) {
      double s = e.speed();
      if (s > 0) {
        double ns = std::max(0.0, s - e.friction);
        e.hspeed *= ns / s;
        e.vspeed *= ns / s;
      }
    }
    e.x += e.hspeed;
    e.y += e.vspeed;
  });
  physics_->step();
  each([](Entity& e) {
    if (!e.body) return;
    Vec2 p = e.body->position();
    e.x = p.x;
    e.y = p.y;
  });
  for (auto [a, b] : physics_->take_contacts()) {
    if (!a->destroyed_ && !b->destroyed_) a->on_contact(*b);
    if (!a->destroyed_ && !b->destroyed_) b->on_contact(*a);
  }
  each([](Entity& e) { e.on_end_step(); });

  // 4. Leaving the world, animation, removals, the screen change.
  each([this](Entity& e) {
    if (e.ui) return;
    Rect b = e.bounds();
    bool outside = b.right < world.left || b.left > world.right || b.bottom < world.top ||
                   b.top > world.bottom;
    if (outside) e.on_outside_world();
  });
  each([](Entity& e) {
    int n = e.frame_count();
    if (n <= 0 || e.image_speed == 0) return;
    e.image_index += e.image_speed;
    if (e.image_index >= n) {
      e.image_index -= n * std::floor(e.image_index / n);
      e.on_animation_end();
    } else if (e.image_index < 0) {
      e.image_index += n * std::ceil(-e.image_index / n);
      e.on_animation_end();
    }
  });
  backdrop_->update();
  particles_->update();
  audio_->update(kFrameMs);
  remove_destroyed();
  apply_screen_change();
  ++frame_;
}

void Runtime::draw() {
  if (!renderer_) return;
  Renderer& r = *renderer_;
  if (frame_copy.on) r.begin_capture();
  r.clear(backdrop_->colour);
  r.set_offset(view.x, view.y, view_zoom());
  backdrop_->draw(r, *sprites_, view.rect());

  // The world by depth, larger depths first; particle systems join at their depth.
  struct Item {
    double depth;
    std::size_t order;
    Entity* e;
    double sys_depth;
  };
  std::vector<Item> items;
  std::size_t order = 0;
  // Entities well outside the view are not drawn. The margin leaves room for what a kind
  // draws beyond its own picture (glows, extrusions, shadows).
  constexpr double kCullMargin = 256;
  Rect seen = view.rect();
  seen = {seen.left - kCullMargin, seen.top - kCullMargin, seen.right + kCullMargin,
          seen.bottom + kCullMargin};
  for (const auto& e : entities_) {
    if (e->destroyed_ || !e->visible || e->ui) continue;
    Rect b = e->draw_bounds();
    bool has_extent = b.right > b.left && b.bottom > b.top;
    if (has_extent && !b.overlaps(seen)) continue;
    items.push_back({e->depth, order++, e.get(), 0});
  }
  std::vector<double> depths = particles_->depths();
  std::sort(depths.begin(), depths.end());
  depths.erase(std::unique(depths.begin(), depths.end()), depths.end());
  for (double d : depths) items.push_back({d, order++, nullptr, d});
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.depth > b.depth; });
  for (const Item& it : items) {
    if (it.e)
      it.e->on_draw(r);
    else
      particles_->draw_range(r, it.sys_depth, std::nextafter(it.sys_depth, 1e300));
  }

  // The overlay, in screen units.
  r.set_offset(0, 0);
  // Only what draws there: ui entities, and the others whose kinds draw on the overlay.
  std::vector<Entity*> ui;
  for (const auto& e : entities_)
    if (!e->destroyed_ && ((e->ui && e->visible) || !e->overlay_unused_)) ui.push_back(e.get());
  std::stable_sort(ui.begin(), ui.end(),
                   [](const Entity* a, const Entity* b) { return a->depth > b->depth; });
  for (Entity* e : ui) {
    if (e->ui && e->visible) e->on_draw(r);
    e->on_draw_overlay(r);
  }
  if (frame_copy.on)
    r.present_capture(frame_copy.tint, frame_copy.alpha, frame_copy.ox, frame_copy.oy);
  if (on_draw_overlay_top) on_draw_overlay_top(r);
  if (dialogs_->open()) dialogs_->draw(r, *fonts_, dialog_font_, width_, height_);
  r.present();
  sprites_->end_frame();
  // Once a second, the pages this screen has not drawn for a while go.
  if (release_idle_pages_ == 0 && ++unseen_check_ % kUnseenCheckFrames == 0 &&
      sprites_->release_unseen(kUnseenPageFrames) > 0) {
#if defined(__GLIBC__)
    malloc_trim(0);  // as below: the pages' memory goes back to the system
#endif
  }
  if (release_idle_pages_ > 0) {
    sprites_->release_idle(/*keep_previous=*/release_idle_pages_ == 2);
    --release_idle_pages_;
#if defined(__GLIBC__)
    // The pages just released lie in the allocator's heap among blocks still in use; it
    // hands such holes back only when asked.
    if (release_idle_pages_ == 0) malloc_trim(0);
#endif
  }
}

void Runtime::dump(nlohmann::json& out) const {
  out["frame"] = frame_;
  out["screen"] = {{"id", screen_id_}, {"name", screen_name()}};
  out["display"] = {{"en", width_}, {"boy", height_}};
  out["view"] = {{"x", view.x}, {"y", view.y}, {"w", view.w}, {"h", view.h}};
  nlohmann::json list = nlohmann::json::array();
  for (const auto& e : entities_) {
    if (e->destroyed_) continue;
    nlohmann::json vars = nlohmann::json::object();
    e->dump_vars(vars);
    list.push_back({{"kind", e->kind_name()},
                    {"x", e->x},
                    {"y", e->y},
                    {"frame", e->image_index},
                    {"depth", e->depth},
                    {"visible", e->visible},
                    {"vars", vars}});
  }
  out["entities"] = list;
  // The atlas pages in memory: what this screen has drawn since it began.
  nlohmann::json pages = nlohmann::json::array();
  for (const AtlasPage* page : sprites_->resident_pages())
    pages.push_back(page->file().filename().string());
  out["art"] = {{"scale", sprites_->scale()},
                {"resident_pages", pages},
                {"resident_bytes", sprites_->resident_bytes()}};
}

}  // namespace engine

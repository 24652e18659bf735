#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/types.h"

namespace engine {

class Runtime;
class Renderer;
class Body;
struct Kind;
struct Picture;

// Where a touch is, in screen (overlay) units and in world units under the view.
struct Touch {
  double screen_x = 0, screen_y = 0;
  double x = 0, y = 0;  // world
};

// One thing on the active screen. Kinds derive from it and override the reactions they need;
// the defaults do nothing (drawing defaults to the entity's own sprite).
//
// Reactions change state; drawing only reads it.
class Entity {
 public:
  static constexpr int kTimers = 12;

  virtual ~Entity();
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  const std::string& kind_name() const;
  const Kind& kind() const { return *kind_; }
  // True when this entity's kind is `family` or has it among its parents.
  bool is(std::string_view family) const;
  int id() const { return id_; }
  Runtime& rt() const { return *rt_; }

  // Asks for removal at the end of the frame; no reaction of this entity runs after it.
  void destroy();
  bool destroyed() const { return destroyed_; }

  // Touch area in the entity's own space (world, or screen for ui entities).
  Rect bounds() const;
  // Where the entity draws, in world units: what view culling judges. The bounds, unless a
  // kind draws somewhere else than where it stands (say, at a fixed place on the view).
  virtual Rect draw_bounds() const { return bounds(); }
  // The picture used for bounds: the mask if one is set, else the sprite.
  const std::string& mask_name() const { return mask.empty() ? sprite : mask; }
  int frame_count() const;
  // The picture of the sprite, and the one the bounds use (the mask's, else the sprite's);
  // nullptr for none. Each entity remembers its last answer while the name and the bank stay.
  const Picture* picture() const;
  const Picture* mask_picture() const;
  // Draws the sprite as it stands (picture, frame, scale, angle, tint, alpha).
  void draw_self(Renderer& r) const;

  // ---- reactions, in frame order ----
  virtual void on_create() {}
  virtual void on_timer(int index) {}
  virtual void on_step() {}
  // Anywhere on the screen.
  virtual void on_touch_pressed(const Touch& t) {}
  virtual void on_touch_held(const Touch& t) {}
  virtual void on_touch_released(const Touch& t) {}
  // On this entity's touch area.
  virtual void on_pressed(const Touch& t) {}
  virtual void on_held(const Touch& t) {}
  virtual void on_released(const Touch& t) {}
  // The pointer moved off this entity's touch area.
  virtual void on_leave(const Touch& t) {}
  virtual void on_back() {}
  // SDL key names: "Backspace", "E", "Left Shift" ...
  virtual void on_key(const std::string& key, bool down) {}
  virtual void on_wheel(int steps) {}
  // The first contact of this entity's body with another one.
  virtual void on_contact(Entity& other) {}
  virtual void on_end_step() {}
  virtual void on_outside_world() {}
  virtual void on_animation_end() {}
  virtual void on_draw(Renderer& r) { draw_self(r); }
  // Drawn on the overlay after the world, in screen units. An entity whose kind leaves it
  // as it is draws nothing there, and is not asked again.
  virtual void on_draw_overlay(Renderer& r) { overlay_unused_ = true; }
  virtual void on_destroy() {}
  // The entity's own fields for the state dump.
  virtual void dump_vars(nlohmann::json& vars) const;

  // ---- state ----
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  // Simple motion for entities without a body: units per frame, friction per frame.
  double hspeed = 0, vspeed = 0, friction = 0;

  std::string sprite;
  std::string mask;
  double image_index = 0;
  double image_speed = 1;
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;  // degrees counter-clockwise
  Colour image_blend = kWhite;
  double image_alpha = 1;
  bool additive = false;

  double depth = 0;  // larger is further back
  bool visible = true;
  bool persistent = false;
  // A ui entity lives in screen units: its position, touch area and drawing are on the
  // overlay, unaffected by the view.
  bool ui = false;
  // Whether touches reach on_pressed/on_held/on_released/on_leave.
  bool touchable = true;

  std::array<int, kTimers> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  Body* body = nullptr;

  void set_speed(double speed, double direction);
  double speed() const;
  double direction() const;

 private:
  friend class Runtime;
  Runtime* rt_ = nullptr;
  const Kind* kind_ = nullptr;
  int id_ = 0;
  bool destroyed_ = false;
  bool hovered_ = false;
  bool overlay_unused_ = false;      // its on_draw_overlay is the one that draws nothing
  std::array<bool, kTimers> due_{};  // timers that ran out this frame
  struct PictureSlot {
    std::string name;
    const Picture* picture = nullptr;
    std::uint64_t generation = 0;  // the sprite bank's, when found
  };
  const Picture* picture_of(const std::string& name, PictureSlot& slot) const;
  mutable PictureSlot sprite_slot_, mask_slot_;
};

}  // namespace engine

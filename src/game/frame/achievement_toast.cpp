/*
 * Queues the names of unlocked achievements and shows them one at a time in a single banner near
 * the top of the screen. show_achievement_toast finds or creates that one entity and appends to
 * its queue; on_step ages the front name and drops it, and the entity destroys itself once the
 * queue is empty. Drawing reads only the front name and its age.
 */
#include "game/frame/achievement_toast.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/frame/frame_kinds.h"
#include "game/game.h"
#include "game/text/fonts.h"

namespace game {

namespace {

constexpr int kShowFrames = 150;  // each name, two and a half seconds
constexpr int kSlideFrames = 12;
constexpr int kFadeFrames = 20;
constexpr engine::Colour kNavy{27, 31, 75};
constexpr engine::Colour kGold{255, 201, 74};

class AchievementToast final : public GameEntity {
 public:
  std::deque<std::string> names;
  int age = 0;

  void on_create() override {
    persistent = true;
    touchable = false;
    ui = true;
    image_speed = 0;
    depth = -900000;
  }

  void on_step() override {
    // A toast without a name doesn't survive its first step, so the creator must queue one
    // straight away.
    if (names.empty()) return destroy();
    if (++age < kShowFrames) return;
    names.pop_front();
    age = 0;
    if (names.empty()) destroy();
  }

  // Empty on purpose of the split: everything is drawn in on_draw_overlay.
  void on_draw(engine::Renderer&) override {}

  void on_draw_overlay(engine::Renderer& r) override {
    if (names.empty()) return;
    const GameState& s = state();
    engine::FontBank& fonts = rt().fonts();
    std::string font(FontSet(profile().Get_Pref_Language()));
    std::string heading = game().text.get("_ACHIEVEMENT_UNLOCKED");
    const std::string& name = names.front();
    double room = s.en - 80;
    double hs = 0.6, ns = 0.8;
    double widest =
        std::max(fonts.text_width(font, heading) * hs, fonts.text_width(font, name) * ns);
    // Both scales shrink by the same factor, keeping heading and name in proportion: 500 wide in a
    // room of 400 turns 0.6 and 0.8 into 0.48 and 0.64.
    if (widest > room && widest > 0) {
      hs *= room / widest;
      ns *= room / widest;
      widest = room;
    }
    // Reaches 1 at age 11, so the centre slides from 30 down to 140.
    double in = std::min(1.0, (age + 1) / static_cast<double>(kSlideFrames));
    // Stays at 1 until age 130, then falls by 0.05 a frame.
    double alpha = std::min(1.0, (kShowFrames - age) / static_cast<double>(kFadeFrames));
    double half_w = std::max(widest / 2 + 24, 140.0), half_h = 40;
    // Below the sector's top row of controls, sliding down into place.
    double cy = 140 - (1 - in) * 120;
    double cx = s.en / 2;
    r.fill_rect(cx - half_w, cy - half_h, cx + half_w, cy + half_h, kNavy, 0.9 * alpha);
    r.draw_rect(cx - half_w, cy - half_h, cx + half_w, cy + half_h, kGold, alpha);
    r.fill_circle(cx - half_w + 4, cy, 9, kGold, alpha);
    r.fill_circle(cx + half_w - 4, cy, 9, kGold, alpha);
    r.draw_text(fonts, font, heading, cx, cy - 15, engine::HAlign::Center, engine::VAlign::Middle,
                kGold, alpha, hs, hs);
    r.draw_text(fonts, font, name, cx, cy + 14, engine::HAlign::Center, engine::VAlign::Middle,
                engine::kWhite, alpha, ns, ns);
  }

  void dump_vars(nlohmann::json& vars) const override {
    vars["showing"] = names.empty() ? "" : names.front();
    // Leaves out the name on show.
    vars["waiting"] = names.size() > 0 ? names.size() - 1 : 0;
  }
};

}  // namespace

void show_achievement_toast(Game& g, const std::string& name) {
  auto* toast = dynamic_cast<AchievementToast*>(g.rt.first(kind::o_achievement_toast));
  // A toast that has just destroyed itself may still be found, and a name queued on it would be
  // lost. Appending to a live one leaves its age alone, so the current name keeps its full time.
  if (!toast || toast->destroyed())
    toast = g.rt.create_as<AchievementToast>(kind::o_achievement_toast, 0, 0);
  if (toast) toast->names.push_back(name);
}

void register_achievement_toast(engine::KindRegistry& kinds) {
  kinds.add<AchievementToast>(kind::o_achievement_toast);
}

}  // namespace game

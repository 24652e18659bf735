/*
 * Shows one message at a time in a dark box near the bottom of the screen. show_notice removes the
 * old entity, creates a new one and fills in its text; from then on the entity counts down, fades
 * and destroys itself with no further calls. All its drawing happens in the overlay pass.
 */
#include "game/frame/notice.h"

#include <algorithm>

#include "engine/render.h"
#include "engine/text.h"
#include "game/game.h"
#include "game/text/fonts.h"

namespace game {

namespace {

constexpr int kShowFrames = 180;
constexpr int kFadeFrames = 30;

class Notice final : public GameEntity {
 public:
  std::string text;
  int left = kShowFrames;

  void on_create() override {
    persistent = true;
    touchable = false;
    ui = true;
    depth = -1000000;
  }
  void on_step() override {
    if (--left <= 0) destroy();
  }
  void on_draw(engine::Renderer&) override {}
  void on_draw_overlay(engine::Renderer& r) override {
    const GameState& s = state();
    std::string font(FontSet(profile().Get_Pref_Language()));
    // Full strength until fewer than 30 frames are left, then a straight fade: 15 left gives 0.5.
    double alpha = std::min(1.0, left / static_cast<double>(kFadeFrames));
    // Lines break at '#'; the widest decides the scale, so a long path still fits.
    double widest = 0;
    int lines = 1;
    for (size_t start = 0;;) {
      size_t hash = text.find('#', start);
      // On the last line hash is npos, and npos - start still covers the rest of the text, so
      // substr returns all of it.
      widest =
          std::max<double>(widest, rt().fonts().text_width(font, text.substr(start, hash - start)));
      if (hash == std::string::npos) break;
      ++lines;
      start = hash + 1;
    }
    const double room = s.en - 60;
    double scale = 0.8;
    if (widest * scale > room && widest > 0) scale = room / widest;
    const double line_h = 34 * scale;
    const double cy = s.boy - 130;
    const double half_w = std::min(room, widest * scale) / 2 + 18;
    const double half_h = lines * line_h / 2 + 14;
    r.fill_rect(s.en / 2 - half_w, cy - half_h, s.en / 2 + half_w, cy + half_h, engine::kBlack,
                0.72 * alpha);
    r.draw_text(rt().fonts(), font, text, s.en / 2, cy, engine::HAlign::Center,
                engine::VAlign::Middle, engine::kWhite, alpha, scale, scale);
  }
};

}  // namespace

void show_notice(Game& g, const std::string& text) {
  g.rt.destroy_all(kind::o_notice);
  if (auto* n = g.rt.create_as<Notice>(kind::o_notice, 0, 0)) n->text = text;
}

void register_notice(engine::KindRegistry& kinds) {
  kinds.add<Notice>(kind::o_notice);
}

}  // namespace game

/*
 * Places the tutorial hints of a sector and draws them, with a dimming overlay behind some of
 * them. Yardim creates both by sector number and lifts the hero or the stations above the overlay;
 * the overlay's touch handler removes the overlays and lowers those entities again. A hint with a
 * key is laid out once, when it comes near the view, and drawn from that stored layout afterwards.
 */
#include "game/sector/hints.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "game/sector/hero.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/sector_kinds.h"
#include "game/text/fonts.h"
#include "game/text/text_fit.h"

namespace game {

namespace {
constexpr engine::Colour kHintColour{235, 255, 255};
}

void Hint::on_create() {
  depth = kHintDepth;
  image_speed = 0;
}

void Hint::on_touch_pressed(const engine::Touch&) {
  if (removed_by_touch) destroy();
}

void Hint::on_draw(engine::Renderer& r) {
  draw_self(r);
  if (key.empty()) return;
  // The digits after the five characters of the prefix pick the font: "_yazi13" gives 13. The
  // offset is not checked, so a non-empty key must carry the prefix.
  int number = std::atoi(key.c_str() + std::string("_yazi").size());
  std::string font(HintFont(profile().Get_Pref_Language(), number));
  lay_out();
  const std::string& text = game().text.get(key);
  engine::FontBank& fonts = rt().fonts();
  r.draw_text(fonts, font, laid_out ? shown_text : text, laid_out ? shown_x : x, y,
              engine::HAlign::Center, engine::VAlign::Middle, kHintColour, 1, shown_scale,
              shown_scale);
}

void Hint::lay_out() {
  const engine::View& v = rt().view;
  // Early enough that no line of it has been seen before: a hint is at most a few lines tall.
  constexpr double kAhead = 200;
  // Runs at most once per hint, so later view changes do not rebreak the text. With the view at y
  // 1000 and 960 tall, a hint between y 800 and 2160 is laid out.
  if (laid_out || key.empty() || y < v.y - kAhead || y > v.y + v.h + kAhead) return;
  int number = std::atoi(key.c_str() + std::string("_yazi").size());
  std::string font(HintFont(profile().Get_Pref_Language(), number));
  engine::FontBank& fonts = rt().fonts();
  PlacedNote note =
      place_note(game().text.get(key), 1.0, x, v.x, v.w, kHintMargin,
                 [&fonts, &font](const std::string& line) { return fonts.text_width(font, line); });
  shown_text = std::move(note.fit.text);
  shown_x = note.x;
  shown_scale = note.fit.scale;
  laid_out = true;
}

void Hint::dump_vars(nlohmann::json& vars) const {
  vars["key"] = key;
  if (laid_out) {
    vars["shown_text"] = shown_text;
    vars["shown_x"] = shown_x;
    vars["shown_scale"] = shown_scale;
  }
}

void DimmingOverlay::on_create() {
  depth = kOverlayDepth;
}

void DimmingOverlay::on_touch_pressed(const engine::Touch&) {
  // Sector 2 makes two overlays; one that is already destroyed must not reset the depths again.
  if (destroyed()) return;
  rt().destroy_all(kind::o_draw_siyahlik);
  if (Hero* h = find_hero(rt())) h->depth = -10;
  // Only stations still at the lifted depth go back to 0; others keep theirs.
  for (engine::Entity* e : rt().all(kind::station_up))
    if (e->depth == kAboveOverlayDepth) e->depth = 0;
}

void DimmingOverlay::on_draw(engine::Renderer& r) {
  const engine::View& v = rt().view;
  r.fill_rect(v.x, v.y, v.x + v.w, v.y + v.h, engine::kBlack, 0.8);
}

void Yardim(engine::Runtime& rt, double sector) {
  GameState& st = Game::of(rt).state;
  auto hint = [&rt](double hx, double hy, const char* key, bool goes) {
    if (auto* h = rt.create_as<Hint>(kind::o_help, hx, hy)) {
      h->key = key;
      h->removed_by_touch = goes;
    }
  };
  auto dim = [&rt] { rt.create(kind::o_draw_siyahlik, 0, 0); };
  if (sector == 1) {
    if (auto* h = rt.create_as<Hint>(kind::o_help, 850, 6050)) {
      // The key stays empty, so on_draw stops after the picture.
      h->sprite = "s_help_tap";
      h->image_speed = 0.05;
    }
    dim();
    if (Hero* hero = find_hero(rt)) hero->depth = kAboveOverlayDepth;
  } else if (sector == 2) {
    hint(740, 3000, "_yazi3", true);
    dim();
    // The arrow hint lies further up the sector, out of sight at the first touch: it stays.
    hint(475, 1550, "_yazi15", false);
    dim();
  } else if (sector == 4) {
    hint(900, 1180, "_yazi13", false);
  } else if (sector == 6) {
    hint(850, 1795, "_yazi3", false);
    // The flag keeps the dimming to the first visit while it stays set; the hint itself is created
    // each time.
    if (st.bidefahelp6 == 0) {
      st.bidefahelp6 = 1;
      dim();
      for (engine::Entity* e : rt.all(kind::station_up)) e->depth = kAboveOverlayDepth;
    }
  } else if (sector == 13) {
    hint(480, 1982, "_yazi14", false);
  }
}

}  // namespace game

/*
 * Shows the result of a bonus sector and leads back to the map. open_bonus_end_panel creates the
 * panel and its map button, and the button's act goes through leave_bonus_sector. The title is
 * built from bonus_level, which leaving resets to 0, so the panel has to be opened first.
 */
#include "game/sector/hud/bonus_end.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/navigation.h"
#include "game/screens.h"
#include "game/sector/hud/hud_common.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/text/fonts.h"
#include "game/text/text_table.h"

namespace game {

namespace {

constexpr engine::Colour kTitleInk{89, 48, 65};
enum PanelTimers { kCoinTurn = 0 };

}  // namespace

void leave_bonus_sector(Game& g) {
  GameState& st = g.state;
  // The opening time is stored under bonus_level, so this must come before the reset below. A
  // bonusgersure of 3600 at second 100000 of the year stores 103600. With bonus_level already 0
  // nothing is recorded, but the profile is still written and the map still opens.
  if (st.bonus_level > 0)
    g.save.set_bonus_opening(st.bonus_level,
                             st.bonusgersure + static_cast<double>(g.rt.clock().second_of_year()));
  st.bonus_level = 0;
  g.write_profile();
  Goto(g, kMap);
}

void open_bonus_end_panel(engine::Runtime& rt, bool finished) {
  Game& g = Game::of(rt);
  if (auto* panel = rt.create_as<BonusEndPanel>(kind::o_bonus_end_zemin, 270, 390)) {
    // Bonus levels count from 254 here: 254 is shown as 1, 255 as 2.
    panel->title = fill_in(g.text.get(finished ? "_BONUS_FINISHED" : "_BONUS_FAILED"),
                           std::to_string(static_cast<long long>(g.state.bonus_level - 253)));
  }
  rt.create(kind::o_bonus_end_map_button, 270, 620);
}

void BonusEndPanel::on_create() {
  ui = true;
  touchable = false;
  depth = kEndPanelDepth;
  sprite = kind::o_bonus_end_zemin;
  image_speed = 0;
  alarm[kCoinTurn] = 3;
}

void BonusEndPanel::on_timer(int index) {
  if (index != kCoinTurn) return;
  ++coin_frame;
  // The alarm fires once per setting, so each firing sets the next one to keep the coin turning.
  alarm[kCoinTurn] = 3;
}

void BonusEndPanel::on_draw(engine::Renderer& r) {
  engine::Runtime& run = rt();
  draw_named(r, run, "sprite176", 0, x, y - 70);
  draw_named(r, run, sprite, 0, x, y);
  hud_text(r, run, language_font(game()), title, x, y - 200, engine::HAlign::Center,
           engine::VAlign::Middle, kTitleInk, 1);
  hud_text(r, run, "fnt_def24", "x" + std::to_string(static_cast<long long>(state().oyunicicoin)),
           x + 65, y, engine::HAlign::Center, engine::VAlign::Middle, kTitleInk, 1);
  // coin_frame only counts up and is wrapped here; the lower bound of 1 avoids a division by zero
  // for a picture without frames.
  if (const engine::Picture* coin = run.sprites().find("sprite332"))
    r.draw_picture(*coin, coin_frame % std::max(1, coin->frame_count()), x - 65, y);
}

void BonusEndPanel::dump_vars(nlohmann::json& vars) const {
  vars["title"] = title;
}

void BonusMapButton::on_create() {
  ui = true;
  depth = kEndButtonDepth;
  sprite = kind::o_bonus_end_map_button;
  image_speed = 0;
  button.pressed_frame = true;
}

void BonusMapButton::on_draw(engine::Renderer& r) {
  draw_named(r, rt(), sprite, static_cast<int>(image_index), x, y);
}

void BonusMapButton::act() {
  Game& g = game();
  g.sound.play_sound(kSoundClick);
  leave_bonus_sector(g);
}

void register_bonus_end_kinds(engine::KindRegistry& kinds) {
  kinds.add<BonusEndPanel>(kind::o_bonus_end_zemin);
  kinds.add<BonusMapButton>(kind::o_bonus_end_map_button);
}

}  // namespace game

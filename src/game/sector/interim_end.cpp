/*
 * Draws a modal panel whose title and buttons are chosen once, on creation, from the kind name it
 * was created under. A touch arms the button beneath it, and a release on that same button runs
 * its action, which adjusts the shared GameState and then changes screen. The button rectangles
 * built on creation serve both hit testing and drawing, so the two stay in step.
 */
#include "game/sector/interim_end.h"

#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/runtime.h"
#include "game/frame/navigation.h"
#include "game/frame/screens.h"

namespace game {

namespace {

constexpr engine::Colour kPanel{20, 24, 56};
constexpr engine::Colour kEdge{120, 200, 255};
constexpr engine::Colour kButton{40, 110, 190};
constexpr engine::Colour kPressed{90, 160, 230};

}  // namespace

void InterimEndPanel::on_create() {
  ui = true;
  depth = -1000;
  GameState& st = state();
  const std::string& k = kind_name();
  if (k == "o_bonus_end_zemin") {
    // Bonus sectors are numbered from 254, so 254 reads BONUS 1 and 261 reads BONUS 8.
    title = "BONUS " + std::to_string(static_cast<int>(st.bonus_level) - 253) + " FINISHED";
  } else if (k == "o_complete") {
    title = "SECTOR CLEARED";
  } else {
    title = "SECTOR FAILED";
  }
  x = 270;
  y = rt().view.h / 2;
  double top = y + 10;
  // Stacks buttons downwards, 260 wide and 64 high with a gap of 20. In a view 960 high the first
  // spans 490 to 554 and the second starts at 574, so the order of the calls is the order on
  // screen.
  auto add = [&](const char* label, Button::Action a) {
    buttons.push_back({label, {x - 130, top, x + 130, top + 64}, a});
    top += 84;
  };
  // A coordinate of 0 stands for no station reached, so both must be set before a continue is
  // offered.
  if (k == "o_failed" && st.son_ss_x != 0 && st.son_ss_y != 0)
    add("CONTINUE", Button::Action::kContinue);
  if (k != "o_bonus_end_zemin") add("RETRY", Button::Action::kRetry);
  add("MAP", Button::Action::kMap);
}

int InterimEndPanel::button_at(double sx, double sy) const {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i].area.contains(sx, sy)) return static_cast<int>(i);
  return -1;
}

void InterimEndPanel::on_touch_pressed(const engine::Touch& t) {
  // A press outside the buttons stores -1, which no release can match.
  armed_ = button_at(t.screen_x, t.screen_y);
}

void InterimEndPanel::on_touch_released(const engine::Touch& t) {
  int b = button_at(t.screen_x, t.screen_y);
  // The check for b >= 0 matters: a press and a release both outside the buttons give -1 twice,
  // which would otherwise count as a match and index the list with -1.
  if (b >= 0 && b == armed_) act(buttons[static_cast<std::size_t>(b)].action);
  armed_ = -1;
}

void InterimEndPanel::act(Button::Action a) {
  GameState& st = state();
  switch (a) {
    case Button::Action::kRetry:
      clear_sector_state(game());
      Goto(game(), kGame);
      break;
    case Button::Action::kContinue:
      game().sound.SesCal(kSoundClick);
      // Unlike the other two actions, this one does not call clear_sector_state, so the attempt's
      // state is still there when the game screen opens again.
      st.sindi_retry = 1;
      Goto(game(), kGame);
      break;
    case Button::Action::kMap:
      clear_sector_state(game());
      st.sindi_retry = 0;
      Goto(game(), kMap);
      break;
  }
}

void InterimEndPanel::on_draw(engine::Renderer& r) {
  double top = y - 150;
  // The frame ends 30 below the last button, so it grows with their number. The fallback height
  // covers a panel that has no buttons yet.
  double bottom = buttons.empty() ? y + 40 : buttons.back().area.bottom + 30;
  r.fill_rect(0, 0, rt().view.w, rt().view.h, engine::kBlack, 0.55);
  r.fill_rect(x - 200, top, x + 200, bottom, kPanel, 0.94);
  r.draw_rect(x - 200, top, x + 200, bottom, kEdge);
  r.draw_text(rt().fonts(), "fnt_def24", title, x, y - 95, engine::HAlign::Center,
              engine::VAlign::Middle, engine::kWhite);
  r.draw_text(rt().fonts(), "fnt_def9", "interim panel", x, y - 45, engine::HAlign::Center,
              engine::VAlign::Middle, kEdge, 0.8);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const Button& b = buttons[i];
    // The highlight follows the armed button, not the finger, and lasts until the release.
    r.fill_rect(b.area.left, b.area.top, b.area.right, b.area.bottom,
                static_cast<int>(i) == armed_ ? kPressed : kButton);
    r.draw_rect(b.area.left, b.area.top, b.area.right, b.area.bottom, kEdge);
    r.draw_text(rt().fonts(), "fnt_def", b.label, (b.area.left + b.area.right) / 2,
                (b.area.top + b.area.bottom) / 2, engine::HAlign::Center, engine::VAlign::Middle,
                engine::kWhite);
  }
}

void InterimEndPanel::dump_vars(nlohmann::json& vars) const {
  vars["title"] = title;
  nlohmann::json list = nlohmann::json::array();
  for (const Button& b : buttons) list.push_back(b.label);
  vars["buttons"] = list;
}

}  // namespace game

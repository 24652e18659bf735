#pragma once

#include <string>
#include <vector>

#include "game/game.h"

namespace game::kind {
inline constexpr char o_info_credits[] = "o_info_credits";
}  // namespace game::kind

namespace game {

// The info screen `Info`: the credits on a light panel under the info card. A release
// anywhere goes back to the settings screen; the device back key leaves for the main menu.

// One line of the credits: a heading, or a name with what it is (a role, a licence).
struct CreditLine {
  enum class Style { kHeading, kEntry, kNote };
  Style style;
  std::string left;  // a text-table key ("_CR_FONTS"), or a name shown as written
  std::string right;
};
// Who made the game, and every library, font and tool it is built with, each with its
// licence.
const std::vector<CreditLine>& credits();

// The credits text o_info_credits.
class InfoCredits final : public GameEntity {
 public:
  void on_create() override;
  void on_touch_pressed(const engine::Touch& t) override;
  void on_touch_released(const engine::Touch& t) override;
  void on_draw(engine::Renderer& r) override;

 private:
  bool pressed_here_ = false;
};

void register_info_kinds(engine::KindRegistry& kinds);
void register_info_screen(Game& g);

}  // namespace game

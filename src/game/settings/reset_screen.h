#pragma once

#include "game/game.h"
#include "game/ui/armed_button.h"

namespace game::kind {
inline constexpr char o_reset_yazisi[] = "o_reset_yazisi";
inline constexpr char o_reset_ok[] = "o_reset_ok";
inline constexpr char o_reset_cancel[] = "o_reset_cancel";
}  // namespace game::kind

namespace game {

// The reset screen `Reset`: the reset card as its header, the question "Are you sure?" on a
// panel, and Yes and No. Yes erases the game data (only the coins are kept) and starts the
// game again as on a first launch; No and the back key go back to the settings screen.

// The question o_reset_yazisi, drawn on its panel.
class ResetQuestion final : public GameEntity {
 public:
  void on_create() override;
  void on_draw(engine::Renderer& r) override;
};

// Yes (o_reset_ok) and No (o_reset_cancel): capsules captioned in the panel ink.
class ResetAnswer : public ArmedButton {
 public:
  void on_draw(engine::Renderer& r) override;

 protected:
  void start(const char* picture, const char* caption_key);

 private:
  const char* caption_key_ = "";
};

class ResetConfirm final : public ResetAnswer {
 public:
  void on_create() override { start(kind::o_reset_ok, "_YES"); }

 protected:
  void act() override;
};

class ResetCancel final : public ResetAnswer {
 public:
  void on_create() override { start(kind::o_reset_cancel, "_NO"); }

 protected:
  void act() override;
};

// Erases the game data as the confirm button does: the save file keeps only the coins, the
// profile is read back (defaults, English, first run), every sound stops and the start-up
// screen opens through the loading screen.
void reset_game_data(Game& g);

void register_reset_kinds(engine::KindRegistry& kinds);
void register_reset_screen(Game& g);

}  // namespace game

#pragma once

#include <string_view>

#include <span>

#include "game/game.h"

namespace game {

// Where back leads from each screen, in one table: a tap on the back control `o_geri` (the
// arrow in the top-left corner) and the device back key (Backspace or Escape on the
// desktop, B on a gamepad). The back control answers its tap; the back key is answered
// here alone, once every entity has seen it (a services view open over the screen closes
// itself and keeps the screen).
enum class BackTo : int { kStay, kToMenu, kToMap, kToPref, kEndGame };

struct BackRoute {
  int screen;
  BackTo tap;              // the back control's tap
  bool tap_writes;         // the tap writes the profile first
  BackTo key;              // the device back key
  bool key_writes;         // the key writes the profile first
  bool key_clears_sector;  // the key clears the sector state (snapshot, continue point ...)
};

// Every screen with a way back; a screen not listed keeps both where they are.
std::span<const BackRoute> back_routes();
// The route of a screen (both kStay for a screen not listed).
BackRoute back_route(int screen);

// Follows the back control's tap from the current screen: the click, the garage's light
// effects and the one-shot effects go, then the route. In a sector the boosts go and a
// bonus sector is left first (its countdown is recorded).
void follow_back_tap(Game& g);
// Follows the back key from the current screen. A services view open over the screen takes
// the key for itself; in a sector the key does nothing while an advert shows without the
// back control or once the end panel has taken the controls away. A desktop player's
// Escape in flight opens the pause menu first, as in other games; a second Escape, or the
// phone's back key (Backspace), takes the route at once.
void follow_back_key(Game& g, std::string_view key = {});

// Registers the back control o_geri and makes the back routes answer the back key.
void register_back_control(Game& g);

}  // namespace game

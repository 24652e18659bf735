#pragma once

#include <string>
#include <string_view>

namespace game {

class Game;

// The few calls the frame makes into subsystems that are still on their way (sound, text
// table, fonts). Each is replaced by the real operation as soon as that subsystem lands.

// The button click (sound 12).
void seam_click(Game& g);
// Stops the five planet tracks and asks for the menu track.
void seam_menu_music(Game& g);
// Stops the five planet tracks (TumMuziklerKapa with 1).
void seam_stop_planet_tracks(Game& g);
// Full (0) or reduced (1) layer of the menu music.
void seam_menu_layer(Game& g, int mode);
// Stops every sound at once.
void seam_stop_all(Game& g);
// Leaves the bonus sector being played, recording its countdown (BonusCikis).
void seam_bonus_exit(Game& g);
// Switches the text table to a language index (called by the profile read).
void seam_language(Game& g, double language);
// A text of the text table.
std::string seam_text(Game& g, std::string_view key);
// The face of big captions in the current language (fnt_def24, fnt_def_rus, fnt_def_chn).
std::string seam_caption_font(Game& g);
// Registers the fonts the frame draws with.
void seam_load_fonts(Game& g);

}  // namespace game

#include "game/frame/seams.h"

#include "game/game.h"

namespace game {

// Sound: the game-side sound operations are not in yet; only stop-all, which is the audio
// layer's own, acts.
void seam_click(Game&) {}
void seam_menu_music(Game&) {}
void seam_stop_planet_tracks(Game&) {}
void seam_menu_layer(Game&, int) {}
void seam_stop_all(Game& g) {
  g.rt.audio().stop_all();
}

void seam_bonus_exit(Game&) {}

void seam_language(Game&, double) {}

std::string seam_text(Game&, std::string_view key) {
  if (key == "_PLAY") return "PLAY";
  return std::string(key);
}

std::string seam_caption_font(Game& g) {
  double language = g.profile.Get_Pref_Language();
  (void)language;
  return "fnt_def24";
}

void seam_load_fonts(Game& g) {
  const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
  engine::FontBank& f = g.rt.fonts();
  f.add("fnt_def", dejavu + "DejaVuSans-Bold.ttf", 18);
  f.add("fnt_def24", dejavu + "DejaVuSans-Bold.ttf", 24);
  f.add("fnt_def_rus", dejavu + "DejaVuSans-Bold.ttf", 24);
  f.add("fnt_def_chn", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 24);
  f.add("fnt_console", dejavu + "DejaVuSansMono.ttf", 14);
  f.add("fnt_small", dejavu + "DejaVuSans.ttf", 15);
}

}  // namespace game

#pragma once

#include <string>

namespace game {

// The process-wide run-time variables shared by every screen, under the game's own names.
// They live for the whole run and are never saved; the start-up screen sets them all.
struct GameState {
  // Play of one sector.
  double level_sure = 240;
  double toplam_level_sure = 0;
  std::string save_string;
  std::string bolum_save;
  double son_ss_x = 0;
  double son_ss_y = 0;
  double staryeniden = 0;
  double bonus_level = 0;
  double bonusgersure = 0;
  double hudmenu = 0;
  double sec_hizlanma = 0;
  double sec_miknatis = 0;
  double son_ses_ne_olsun = 0;
  double sindi_retry = 0;
  double bidefahelp6 = 0;
  double editoraktif = 0;
  double yuklenen_level = 0;
  double istenenx = 0;
  double oyun_siniri = 65;
  // The sector clock: its copy of the time limit, and the microsecond stamps of its latest
  // tick and of the moment an end panel asked for it.
  double level_toplam_sure = 0;
  double puanicintimera = 0;
  double puanicintimerb = 0;

  // Outcome and progress.
  double hicolmedenbitirme = 0;
  double reklam_kac_olsun = 180;
  double reklam_timer = 180;
  double continue_ads_kac_kere_seyretsin = 0;
  double toplamstar = 0;
  double archi_01 = 0, archi_02 = 0, archi_03 = 0, archi_04 = 0, archi_05 = 0;
  double garaj_yeni_oge = 0;
  std::string son_hediye_roket;
  std::string son_hediye_fuel;

  // The logical screen: always 540 wide, as high as the display's aspect gives (not
  // rounded; the renderer gets it rounded).
  double en = 540;
  double boy = 960;

  // Screens, sound and editors.
  double loading_sonrasi = 1;
  double music_ne = 0;
  double music_ne_g = 0;
  double tab = 1;
  double tabyeri = 0;
  double garage_ef_baslangic = 0;
  double tastasustune = 0;
  double partikulefektsiniri = 0;
  std::string parsavne;

  // Set outside start-up: the hero skin's pictures, the speed carried through a turn, the
  // material of the last touched obstacle, coins picked up in the current sector.
  std::string hero_select_idle, hero_select_go1, hero_select_go2, hero_select_rot;
  std::string hero_select_die_ust, hero_select_die_ust_fast, hero_select_die_sol,
      hero_select_die_sag, hero_select_die_alt;
  double shiz = 0;
  std::string carpobjene;
  double oyunicicoin = 0;
};

}  // namespace game

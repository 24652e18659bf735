#pragma once

#include <string>

namespace game {

// When start-up gives a variable its start value: before the profile is read (the caps
// it reads with), after it has been read, when start-up finishes, or never (set elsewhere
// before use; it starts at its value when the process starts).
enum class StateReset { kBeforeProfile, kAfterProfile, kFinish, kStartAndFinish, kNever };

// The process-wide run-time variables shared by every screen, under the game's own names.
// They live for the whole run and are never saved.
//
// This list is the only place a variable is named: the struct's fields, the start-up reset
// and the state dump are all made from it. A new variable is one more line:
//   X(type, name, start value, when start-up sets it)
// with type double or std::string.
#define STARLANE_GAME_STATE(X)                                                            \
  /* Play of one sector. */                                                               \
  X(double, level_sure, 240, kFinish)                                                     \
  X(double, toplam_level_sure, 0, kAfterProfile)                                          \
  X(std::string, save_string, "", kFinish)                                                \
  X(std::string, bolum_save, "", kAfterProfile)                                           \
  X(double, son_ss_x, 0, kAfterProfile)                                                   \
  X(double, son_ss_y, 0, kAfterProfile)                                                   \
  X(double, staryeniden, 0, kAfterProfile)                                                \
  X(double, bonus_level, 0, kAfterProfile)                                                \
  X(double, bonusgersure, 0, kAfterProfile)                                               \
  /* Paused: read it freely, change it only through set_paused (frame/pause.h). */        \
  X(double, hudmenu, 0, kNever)                                                           \
  X(double, sec_hizlanma, 0, kFinish)                                                     \
  X(double, sec_miknatis, 0, kStartAndFinish)                                             \
  X(double, son_ses_ne_olsun, 0, kAfterProfile)                                           \
  X(double, sindi_retry, 0, kAfterProfile)                                                \
  X(double, bidefahelp6, 0, kAfterProfile)                                                \
  X(double, editoraktif, 0, kAfterProfile)                                                \
  X(double, yuklenen_level, 0, kStartAndFinish)                                           \
  X(double, istenenx, 0, kFinish)                                                         \
  /* The level editor's selection: kind and picture ("" for none), path and speed. */     \
  X(std::string, secili_obje, "", kNever)                                                 \
  X(std::string, secili_sprite, "", kNever)                                               \
  X(double, secili_path, 1, kNever)                                                       \
  X(double, secili_hiz, 1, kNever)                                                        \
  /* The highest sector a profile may reach; the profile is read capped by it. */         \
  X(double, oyun_siniri, 65, kBeforeProfile)                                              \
  /* The sector clock: its copy of the time limit, and the microsecond stamps of its */   \
  /* latest tick and of the moment an end panel asked for it. */                          \
  X(double, level_toplam_sure, 0, kNever)                                                 \
  X(double, puanicintimera, 0, kNever)                                                    \
  X(double, puanicintimerb, 0, kNever)                                                    \
  /* Outcome and progress. */                                                             \
  X(double, hicolmedenbitirme, 0, kAfterProfile)                                          \
  X(double, reklam_kac_olsun, 180, kAfterProfile)                                         \
  X(double, reklam_timer, 180, kAfterProfile)                                             \
  X(double, continue_ads_kac_kere_seyretsin, 0, kAfterProfile)                            \
  X(double, toplamstar, 0, kAfterProfile)                                                 \
  X(double, archi_01, 0, kAfterProfile)                                                   \
  X(double, archi_02, 0, kAfterProfile)                                                   \
  X(double, archi_03, 0, kAfterProfile)                                                   \
  X(double, archi_04, 0, kAfterProfile)                                                   \
  X(double, archi_05, 0, kAfterProfile)                                                   \
  X(double, archi_06, 0, kAfterProfile)                                                   \
  X(double, garaj_yeni_oge, 0, kAfterProfile)                                             \
  X(std::string, son_hediye_roket, "", kAfterProfile)                                     \
  X(std::string, son_hediye_fuel, "", kAfterProfile)                                      \
  /* The logical screen: always 540 wide, as high as the display's aspect gives (not */   \
  /* rounded; the renderer gets it rounded). */                                           \
  X(double, en, 540, kNever)                                                              \
  X(double, boy, 960, kNever)                                                             \
  /* Screens, sound and editors. */                                                       \
  X(double, loading_sonrasi, 1, kAfterProfile)                                            \
  X(double, music_ne, 0, kAfterProfile)                                                   \
  X(double, music_ne_g, 0, kAfterProfile)                                                 \
  X(double, tab, 1, kAfterProfile)                                                        \
  X(double, tabyeri, 0, kAfterProfile)                                                    \
  X(double, garage_ef_baslangic, 0, kNever)                                               \
  X(double, tastasustune, 0, kAfterProfile)                                               \
  X(double, partikulefektsiniri, 0, kAfterProfile)                                        \
  X(std::string, parsavne, "", kAfterProfile)                                             \
  /* Set outside start-up: the hero skin's pictures, the speed carried through a turn, */ \
  /* the material of the last touched obstacle, coins picked up in the current sector. */ \
  X(std::string, hero_select_idle, "", kNever)                                            \
  X(std::string, hero_select_go1, "", kNever)                                             \
  X(std::string, hero_select_go2, "", kNever)                                             \
  X(std::string, hero_select_rot, "", kNever)                                             \
  X(std::string, hero_select_die_ust, "", kNever)                                         \
  X(std::string, hero_select_die_ust_fast, "", kNever)                                    \
  X(std::string, hero_select_die_sol, "", kNever)                                         \
  X(std::string, hero_select_die_sag, "", kNever)                                         \
  X(std::string, hero_select_die_alt, "", kNever)                                         \
  X(double, shiz, 0, kNever)                                                              \
  X(std::string, carpobjene, "", kNever)                                                  \
  X(double, oyunicicoin, 0, kNever)

struct GameState {
#define STARLANE_STATE_FIELD(type, name, start, when) type name = start;
  STARLANE_GAME_STATE(STARLANE_STATE_FIELD)
#undef STARLANE_STATE_FIELD
};

// Gives every variable that start-up sets at `step` its start value.
void reset_state(GameState& s, StateReset step);

}  // namespace game

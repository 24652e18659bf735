#pragma once

#include "game/frame/frame_kinds.h"

// The kind and picture names of sector play: the hero, the exit, hints, the sector screen.
// Code names a kind only through these, so a misspelt name fails to compile.
namespace game::kind {

// The prefix of the numbered object kinds of level records (o_5, o_19, o_5_buz ...).
inline constexpr char o_[] = "o_";
// The exit: its kind and its picture.
inline constexpr char exit_door[] = "END";
inline constexpr char o_Camera_Main[] = "o_Camera_Main";
inline constexpr char o_Hero_v2[] = "o_Hero_v2";
inline constexpr char o_Shake[] = "o_Shake";
inline constexpr char o_cam_parcalanma[] = "o_cam_parcalanma";
inline constexpr char o_elektrik_kontak[] = "o_elektrik_kontak";
inline constexpr char o_game_init[] = "o_game_init";
inline constexpr char o_god_kul[] = "o_god_kul";
inline constexpr char o_help[] = "o_help";
inline constexpr char o_hero_duman[] = "o_hero_duman";
inline constexpr char o_hero_patlama[] = "o_hero_patlama";
inline constexpr char o_mayin_hedef[] = "o_mayin_hedef";
inline constexpr char o_mayin_patlama[] = "o_mayin_patlama";
inline constexpr char o_yildiz_alindi[] = "o_yildiz_alindi";
inline constexpr char o_yildiz_part[] = "o_yildiz_part";

}  // namespace game::kind

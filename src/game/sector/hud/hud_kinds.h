/*
 * Gives the names one definition each, shared by every file that includes them. They serve as
 * kinds for creating, finding and destroying entities, and some also as picture names. They are
 * plain character arrays, so compare them with a std::string or string_view, as kind_name() checks
 * do; == between two of them would compare addresses.
 */
#pragma once

// The kind and picture names of the sector HUD, the pause menu and the end screens.
// Code names a kind only through these, so a misspelt name fails to compile.
namespace game::kind {

inline constexpr char o_bonus_end_map_button[] = "o_bonus_end_map_button";
inline constexpr char o_bonus_end_zemin[] = "o_bonus_end_zemin";
// The gift code looks up this controller and sets its alarm 1.
inline constexpr char o_complete[] = "o_complete";
inline constexpr char o_failed[] = "o_failed";
inline constexpr char o_house_advert[] = "o_house_advert";
inline constexpr char o_hud_background[] = "o_hud_background";
inline constexpr char o_hud_timer[] = "o_hud_timer";
// Stars of the current attempt; the similar name below is the coin balance.
inline constexpr char o_hud_yildiz3[] = "o_hud_yildiz3";
inline constexpr char o_hud_yildizlar[] = "o_hud_yildizlar";
inline constexpr char o_kac_star_toplandi[] = "o_kac_star_toplandi";
inline constexpr char o_level_cl_retry[] = "o_level_cl_retry";
inline constexpr char o_level_cleared[] = "o_level_cleared";
inline constexpr char o_level_clr_bonus1[] = "o_level_clr_bonus1";
inline constexpr char o_level_clr_bonus2[] = "o_level_clr_bonus2";
inline constexpr char o_level_clr_next[] = "o_level_clr_next";
inline constexpr char o_level_clr_use[] = "o_level_clr_use";
// Also the family name of the end screens, through kEndScreenFamily.
inline constexpr char o_level_end_std_btn[] = "o_level_end_std_btn";
inline constexpr char o_level_failed[] = "o_level_failed";
inline constexpr char o_level_fl_ads[] = "o_level_fl_ads";
inline constexpr char o_level_fl_retry[] = "o_level_fl_retry";
inline constexpr char o_level_fl_yildizver[] = "o_level_fl_yildizver";
inline constexpr char o_level_kac_saniye[] = "o_level_kac_saniye";
inline constexpr char o_minik_cik[] = "o_minik_cik";
// Its picture has another name, set in PauseMenuButton::on_create.
inline constexpr char o_minik_music[] = "o_minik_music";
inline constexpr char o_minik_pref[] = "o_minik_pref";
inline constexpr char o_minik_retry[] = "o_minik_retry";
inline constexpr char o_minik_ses[] = "o_minik_ses";
inline constexpr char o_pause[] = "o_pause";
inline constexpr char o_yazi_yaz_yokol[] = "o_yazi_yaz_yokol";

}  // namespace game::kind

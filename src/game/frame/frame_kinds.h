#pragma once

// The kind and picture names of the frame: start-up, the main menu, navigation, the back control.
// Code names a kind only through these, so a misspelt name fails to compile.
namespace game::kind {

inline constexpr char o_Buyuk_Ship[] = "o_Buyuk_Ship";
inline constexpr char o_Hero_Belirle[] = "o_Hero_Belirle";
inline constexpr char o_MapM[] = "o_MapM";
inline constexpr char o_Show_FPS[] = "o_Show_FPS";
inline constexpr char o_brindlewick[] = "o_brindlewick";
inline constexpr char o_button_bas_cek[] = "o_button_bas_cek";
inline constexpr char o_button_bas_golge[] = "o_button_bas_golge";
inline constexpr char o_donen_goktaslari[] = "o_donen_goktaslari";
inline constexpr char o_geri[] = "o_geri";
// The replay badge is made at start-up and stays for the whole run (sector/replay.cpp).
inline constexpr char o_replay_badge[] = "o_replay_badge";
inline constexpr char o_gs_achievements[] = "o_gs_achievements";
inline constexpr char o_gs_leaderboards[] = "o_gs_leaderboards";
inline constexpr char o_init[] = "o_init";
inline constexpr char o_leaderboard[] = "o_leaderboard";
inline constexpr char o_loading_anim[] = "o_loading_anim";
inline constexpr char o_menu_dunya[] = "o_menu_dunya";
inline constexpr char o_menu_goktasi[] = "o_menu_goktasi";
inline constexpr char o_menu_muzik[] = "o_menu_muzik";
inline constexpr char o_menu_spacestation[] = "o_menu_spacestation";
inline constexpr char o_play_basildi[] = "o_play_basildi";
inline constexpr char o_play_button[] = "o_play_button";
inline constexpr char o_play_idle[] = "o_play_idle";
inline constexpr char o_play_play[] = "o_play_play";
inline constexpr char o_pref[] = "o_pref";
inline constexpr char o_achievement_toast[] = "o_achievement_toast";
inline constexpr char o_score[] = "o_score";
inline constexpr char o_screen_title[] = "o_screen_title";
inline constexpr char o_shoppingcart[] = "o_shoppingcart";

// Kinds that screens of several subsystems make or clear; their owners register them: the
// dimming overlay (sector/), the preview ship and the garage's light effects (garage/), the
// map's garage button (map/).
inline constexpr char o_draw_siyahlik[] = "o_draw_siyahlik";  // the dimming overlay (sector/)
inline constexpr char o_hero_ornek[] = "o_hero_ornek";
inline constexpr char o_efekt_hero[] = "o_efekt_hero";
inline constexpr char o_efekt_garage[] = "o_efekt_garage";
inline constexpr char o_map_hud_garage[] = "o_map_hud_garage";  // garage button

}  // namespace game::kind

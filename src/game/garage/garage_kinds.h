/*
 * Holds kind names as shared string constants, so the code that registers a class under a name and
 * the code that creates, finds or destroys entities by it use the same text. Being inline
 * constexpr, a name is one object across the source files that include it.
 */
#pragma once

#include "game/frame/frame_kinds.h"

// The kind names of the shop, the garage and the preview ship they share with the cleared
// screen.
namespace game::kind {

// Shop.
inline constexpr char o_shop_ust[] = "o_shop_ust";
inline constexpr char o_shop_tab[] = "o_shop_tab";
inline constexpr char o_shop_garage[] = "o_shop_garage";
inline constexpr char o_shop_kamera[] = "o_shop_kamera";
inline constexpr char _o_urunler[] = "_o_urunler";
inline constexpr char o_shop_sergi_gemi[] = "o_shop_sergi_gemi";
inline constexpr char o_shop_1_solsag[] = "o_shop_1_solsag";
inline constexpr char o_shop_1_harca[] = "o_shop_1_harca";
inline constexpr char o_shop_paket[] = "o_shop_paket";
inline constexpr char o_isik[] = "o_isik";
inline constexpr char o_20lik[] = "o_20lik";
// Also the sprite name of the garage's fuel tiles.
inline constexpr char o_efekt[] = "o_efekt";
inline constexpr char o_shop_2_solsag[] = "o_shop_2_solsag";
inline constexpr char o_shop_2_harca[] = "o_shop_2_harca";
inline constexpr char o_shop_YakitSekli[] = "o_shop_YakitSekli";
inline constexpr char o_shop_boosts[] = "o_shop_boosts";
inline constexpr char o_shop_3_sagsol[] = "o_shop_3_sagsol";
inline constexpr char o_shop_3_harca[] = "o_shop_3_harca";

// Garage.
inline constexpr char o_hgs[] = "o_hgs";
inline constexpr char o_garage_sagsol[] = "o_garage_sagsol";
// This name and the two after it serve twice in the garage: as kind and as sprite name.
inline constexpr char o_huzme[] = "o_huzme";
inline constexpr char o_garaj_isiklar_yan[] = "o_garaj_isiklar_yan";
inline constexpr char object241[] = "object241";

}  // namespace game::kind

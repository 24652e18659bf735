#pragma once

namespace game::kind {

// The level editor's own entities; none of them is ever part of a saved level.
inline constexpr char o_editor_1_load[] = "o_editor_1_load";          // set-up
inline constexpr char o_LE_ust_buttonlar[] = "o_LE_ust_buttonlar";    // controller
inline constexpr char o_LE_orta_buttonlar[] = "o_LE_orta_buttonlar";  // path and speed palettes
inline constexpr char o_LE_buyukler[] = "o_LE_buyukler";              // second object row
inline constexpr char o_LE_buttons[] = "o_LE_buttons";                // command palette
inline constexpr char o_obje[] = "o_obje";                            // object cell
inline constexpr char o_obje_2[] = "o_obje_2";                        // path cell
inline constexpr char o_obje_3[] = "o_obje_3";                        // speed cell
inline constexpr char o_obje_4[] = "o_obje_4";                        // command cell
inline constexpr char o_Defter[] = "o_Defter";                        // grid
inline constexpr char o_ruler[] = "o_ruler";
inline constexpr char o_level_cell_uretme[] = "o_level_cell_uretme";  // slot chooser
inline constexpr char o_save_cell[] = "o_save_cell";
// One object of the level being edited, standing still as a picture of its kind.
inline constexpr char o_LE_parca[] = "o_LE_parca";

}  // namespace game::kind

#pragma once

// The kind and picture names of the sector objects that code refers to by name; the kind table
// lists them all. Code names a kind only through these, so a misspelt name fails to compile.
namespace game::kind {

inline constexpr char o_04[] = "o_04";
inline constexpr char o_05[] = "o_05";
inline constexpr char o_06[] = "o_06";
inline constexpr char o_07[] = "o_07";
inline constexpr char o_100[] = "o_100";
inline constexpr char o_101[] = "o_101";
inline constexpr char o_102[] = "o_102";
inline constexpr char o_119[] = "o_119";
inline constexpr char o_120[] = "o_120";
inline constexpr char o_122[] = "o_122";
inline constexpr char o_17[] = "o_17";
inline constexpr char o_19[] = "o_19";
inline constexpr char o_20[] = "o_20";
inline constexpr char o_21[] = "o_21";
inline constexpr char o_30[] = "o_30";
inline constexpr char o_6_buz[] = "o_6_buz";
inline constexpr char o_Kaya10_[] = "o_Kaya10_";
inline constexpr char o_Kaya11_[] = "o_Kaya11_";
inline constexpr char o_kaya_genel[] = "o_kaya_genel";

}  // namespace game::kind

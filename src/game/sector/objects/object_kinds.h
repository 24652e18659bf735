/*
 * Compile-time text constants, with no state or functions. Most identifiers repeat their text;
 * those for steering kinds, pickups and markers say the role instead, so station_up stands for
 * "o_17".
 */
#pragma once

// The kind and picture names of the sector objects that code refers to by name; the kind table
// lists them all. Code names a kind only through these, so a misspelt name fails to compile.
namespace game::kind {

// The leading zero counts: o_04 and o_4 are different kinds. Comparing one of these with a
// std::string compares the text, but == between two of these arrays would compare addresses.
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
inline constexpr char station_up[] = "o_17";
inline constexpr char star[] = "o_19";
inline constexpr char hero_start[] = "o_20";
inline constexpr char exit_marker[] = "o_21";
inline constexpr char coin[] = "o_30";
inline constexpr char o_6_buz[] = "o_6_buz";
// Ends in an underscore because a part number follows: "o_Kaya11_" and 13 give "o_Kaya11_13".
inline constexpr char o_Kaya10_[] = "o_Kaya10_";
inline constexpr char o_Kaya11_[] = "o_Kaya11_";
inline constexpr char o_kaya_genel[] = "o_kaya_genel";

inline constexpr char o_1[] = "o_1";
inline constexpr char o_10[] = "o_10";
inline constexpr char o_103[] = "o_103";
// Directions do not follow one order across the groups: arrows run right, up, left, down, stations
// right, down, up, left, and boosters up, right, left, down. A number cannot be worked out from a
// direction.
inline constexpr char arrow_right[] = "o_11";
inline constexpr char arrow_up[] = "o_12";
inline constexpr char arrow_left[] = "o_13";
inline constexpr char arrow_down[] = "o_14";
inline constexpr char station_right[] = "o_15";
inline constexpr char station_down[] = "o_16";
inline constexpr char station_left[] = "o_18";
inline constexpr char o_2[] = "o_2";
inline constexpr char o_200[] = "o_200";
inline constexpr char o_201[] = "o_201";
inline constexpr char booster_up[] = "o_22";
inline constexpr char booster_right[] = "o_23";
inline constexpr char booster_left[] = "o_24";
inline constexpr char booster_down[] = "o_25";
inline constexpr char turbo_station_right[] = "o_26";
inline constexpr char turbo_station_down[] = "o_27";
inline constexpr char turbo_station_up[] = "o_28";
inline constexpr char turbo_station_left[] = "o_29";
inline constexpr char o_3[] = "o_3";
inline constexpr char o_4[] = "o_4";
inline constexpr char o_5[] = "o_5";
inline constexpr char o_6[] = "o_6";
inline constexpr char o_7[] = "o_7";
inline constexpr char o_8[] = "o_8";
inline constexpr char o_9[] = "o_9";

}  // namespace game::kind

/*
 * Gives the object code one shared constant per name, each spelled exactly like the text it holds.
 * As inline constexpr arrays they can be included in many source files and still be a single
 * object. Code compares them with an entity's kind_name(), passes them to create() or assigns them
 * to a sprite. Comparing two of the arrays with == would compare addresses, not text.
 */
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
// This and o_Kaya11_ are prefixes, not whole names: part_count() in rocks.cpp matches them with
// starts_with, and the part number follows the closing underscore.
inline constexpr char o_Kaya10_[] = "o_Kaya10_";
inline constexpr char o_Kaya11_[] = "o_Kaya11_";
// A blast tests this with is() rather than kind_name(), so it covers a family of kinds.
inline constexpr char o_kaya_genel[] = "o_kaya_genel";

inline constexpr char o_1[] = "o_1";
inline constexpr char o_10[] = "o_10";
inline constexpr char o_103[] = "o_103";
inline constexpr char o_11[] = "o_11";
inline constexpr char o_12[] = "o_12";
inline constexpr char o_13[] = "o_13";
inline constexpr char o_14[] = "o_14";
inline constexpr char o_15[] = "o_15";
inline constexpr char o_16[] = "o_16";
inline constexpr char o_18[] = "o_18";
inline constexpr char o_2[] = "o_2";
inline constexpr char o_200[] = "o_200";
inline constexpr char o_201[] = "o_201";
inline constexpr char o_22[] = "o_22";
inline constexpr char o_23[] = "o_23";
inline constexpr char o_24[] = "o_24";
inline constexpr char o_25[] = "o_25";
inline constexpr char o_26[] = "o_26";
inline constexpr char o_27[] = "o_27";
inline constexpr char o_28[] = "o_28";
inline constexpr char o_29[] = "o_29";
inline constexpr char o_3[] = "o_3";
inline constexpr char o_4[] = "o_4";
inline constexpr char o_5[] = "o_5";
inline constexpr char o_6[] = "o_6";
inline constexpr char o_7[] = "o_7";
inline constexpr char o_8[] = "o_8";
inline constexpr char o_9[] = "o_9";

}  // namespace game::kind

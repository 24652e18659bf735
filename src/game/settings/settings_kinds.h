#pragma once

// The kind and picture names of the settings screens.
// Code names a kind only through these, so a misspelt name fails to compile.
namespace game::kind {

inline constexpr char o_language[] = "o_language";
inline constexpr char o_language_sec[] = "o_language_sec";
inline constexpr char o_language_title[] = "o_language_title";
inline constexpr char o_pref_button_def[] = "o_pref_button_def";

}  // namespace game::kind

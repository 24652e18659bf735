#pragma once

#include <string>
#include <string_view>

namespace game {

// Standard Base64 (the '+' and '/' alphabet, '=' padding, no line breaks).
std::string base64_encode(std::string_view bytes);

// Decodes Base64 text. Decoding is forgiving, so a hand-edited or half-written value still
// reads as far as it can: spaces, tabs and line breaks are skipped; the first '=' or any
// other character outside the alphabet ends the text; a trailing group of two or three
// characters yields the one or two whole bytes it holds (a lone trailing character yields
// nothing).
std::string base64_decode(std::string_view text);

}  // namespace game

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/random.h"

namespace game {

// How the save file writes a number: a decimal integer without a fraction ("25",
// "7111111", "-1"). Fractions round half away from zero; NaN and infinities write "0".
std::string number_text(double value);

// How the save file reads a number: the whole text (surrounding spaces allowed) must be a
// decimal number, or it reads 0 ("", "abc", "12abc" and "inf" all read 0).
double text_number(std::string_view text);

// Scrambles a value: six random digits, the value, six more random digits, all as Base64.
// The same value is stored as a different text almost every time.
std::string Secur(std::string_view value, engine::Random& random);
std::string Secur(double value, engine::Random& random);

// Unscrambles: Base64-decodes the text and drops its first and last six characters. A
// decoded text of twelve characters or fewer gives the empty text. Characters are bytes
// here; every value the game stores is plain ASCII.
std::string DeSecure(std::string_view text);

// Unscrambles a value the game wrote, or gives nothing when the text cannot be one: not
// canonical Base64, padding that is not six digits from 111111 to 999999, or a value with
// bytes outside printable ASCII. A byte or two changed on disk almost always shows here.
std::optional<std::string> DeSecure_checked(std::string_view text);

// True when `text` reads as a number for text_number (and is not empty).
bool is_number_text(std::string_view text);

}  // namespace game

/*
 * Checks how stored values are scrambled, and the number conversions that go with it. Secur puts a
 * six-digit number before and after the text and base64-encodes the whole; DeSecure decodes it and
 * drops six characters at each end. The tests first undo only the base64 to look at the wrapping,
 * then run the pair together, and last feed DeSecure texts built by hand.
 */
#include "game/store/scramble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/store/base64.h"

namespace {

// A value that is not finite is written as 0, and a huge one is written out in full, without an
// exponent.
TEST(NumberText, WritesDecimalIntegers) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {25, "25"},
      {7111111, "7111111"},
      {0, "0"},
      {-0.0, "0"},
      {-1, "-1"},
      {2.5, "3"},  // halves round away from zero
      {-2.5, "-3"},
      {0.49, "0"},
      {23456789, "23456789"},
      {9007199254740993.0, "9007199254740992"},  // the nearest double
      {1e20, "100000000000000000000"},
      {-1e20, "-100000000000000000000"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(game::number_text(c.value), c.text) << c.value;
}

// The text must be a number as a whole: "12abc" gives 0, not 12, while "2.5" and "1e3" are read in
// full. Spaces around the number and a leading plus are accepted, and "1e999", too large for a
// double, gives 0 instead of infinity.
TEST(TextNumber, OnlyWholeNumbersReadAsNumbers) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"25", 25},  {"-1", -1}, {"+4", 4},    {" 7 ", 7},   {"2.5", 2.5}, {"1e3", 1000},
      {"", 0},     {"abc", 0}, {"12abc", 0}, {"-", 0},     {"inf", 0},   {"nan", 0},
      {"0x10", 0}, {"++1", 0}, {"1 2", 0},   {"1e999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(game::text_number(c.text), c.value) << c.text;
}

TEST(Secur, WrapsTheValueInTwoSixDigitNumbers) {
  engine::Random random(7);
  for (const char* value : {"25", "0", "", "|0|3", "B[7]#x"}) {
    std::string plain = game::base64_decode(game::Secur(value, random));
    // For "25" this is 12 + 2 = 14 characters. The assertion ends the test on a mismatch, because
    // the substr calls below would throw on a text shorter than six.
    ASSERT_EQ(plain.size(), 12 + std::string(value).size());
    for (const std::string& digits : {plain.substr(0, 6), plain.substr(plain.size() - 6)}) {
      int n = std::stoi(digits);
      EXPECT_GE(n, 111111) << digits;
      EXPECT_LE(n, 999999) << digits;
    }
    EXPECT_EQ(plain.substr(6, plain.size() - 12), value);
  }
  EXPECT_EQ(game::base64_decode(game::Secur(25.0, random)).substr(6, 2), "25");
}

TEST(Secur, RoundTripsAndVariesBetweenWrites) {
  engine::Random random(1);
  for (const char* value : {"0", "", "25", "7111111", "-1", "Menu"}) {
    std::string a = game::Secur(value, random);
    std::string b = game::Secur(value, random);
    EXPECT_NE(a, b) << value;
    EXPECT_EQ(game::DeSecure(a), value);
    EXPECT_EQ(game::DeSecure(b), value);
  }
}

TEST(DeSecure, DropsSixCharactersAtEachEnd) {
  struct Case {
    std::string plain;
    const char* value;
  } cases[] = {
      {"123456X654321", "X"},  // 13 characters: the middle one
      {"123456654321", ""},    // 12: empty
      {"12345", ""},           // shorter still
      {"", ""},
      {"abcdef25ghijkl", "25"},  // the padding need not be digits
      {"111111|0|3|5999999", "|0|3|5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(game::DeSecure(game::base64_encode(c.plain)), c.value) << c.plain;
  // A plain value where a scrambled one belongs decodes to too few characters.
  EXPECT_EQ(game::DeSecure("25"), "");
  EXPECT_EQ(game::DeSecure("not base64 at all!"), "");
}

}  // namespace

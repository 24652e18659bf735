#include "game/store/base64.h"

#include <gtest/gtest.h>

namespace {

struct Vector {
  const char* plain;
  const char* encoded;
};

// The test vectors of RFC 4648, section 10.
constexpr Vector kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64, RfcVectorsEncodeAndDecode) {
  for (const auto& v : kRfcVectors) {
    EXPECT_EQ(game::base64_encode(v.plain), v.encoded) << v.plain;
    EXPECT_EQ(game::base64_decode(v.encoded), v.plain) << v.encoded;
  }
}

TEST(Base64, EveryByteValueRoundTripsWithTheStandardAlphabet) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  std::string encoded = game::base64_encode(all);
  EXPECT_EQ(encoded.find_first_not_of(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(encoded.find('\n'), std::string::npos);
  EXPECT_EQ(game::base64_decode(encoded), all);
  // 0xFB 0xFF uses both '+' and '/'.
  EXPECT_EQ(game::base64_encode("\xfb\xff"), "+/8=");
}

TEST(Base64, InvalidTextDecodesUpToTheFirstBadCharacter) {
  struct Case {
    const char* text;
    const char* decoded;
  } cases[] = {
      {"Zm9v!YmFy", "foo"},  // stops at '!'
      {"Zm9vYg", "foob"},    // missing padding: the whole bytes still count
      {"Zm9vYmE", "fooba"},
      {"Zm9vY", "foo"},            // a lone trailing character holds no whole byte
      {"Zm9v\r\nYmFy", "foobar"},  // line breaks are skipped
      {"Zg==Zm9v", "f"},           // padding ends the text
      {"-_-_", ""},                // the URL alphabet is not ours
      {"25", "\xdb"},              // a plain number is decoded like any other text
  };
  for (const auto& c : cases) EXPECT_EQ(game::base64_decode(c.text), c.decoded) << c.text;
}

}  // namespace

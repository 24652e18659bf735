/*
 * Turns bytes into Base64 text and back. Both directions share one alphabet: the encoder indexes
 * it by six-bit value, and the decoder uses a reverse table built from it at compile time.
 */
#include "game/store/base64.h"

#include <array>
#include <cstdint>

namespace game {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int kSkip = -2;
constexpr int kEnd = -1;

constexpr std::array<int, 256> make_table() {
  std::array<int, 256> t{};
  // Starting from kEnd makes '=' and unknown characters stop the decoder; the alphabet and the
  // blanks then overwrite their own entries.
  for (int& v : t) v = kEnd;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = i;
  t[' '] = t['\t'] = t['\r'] = t['\n'] = kSkip;
  return t;
}

constexpr std::array<int, 256> kTable = make_table();

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // The unsigned char casts keep bytes from 0x80 up from sign-extending over their neighbours.
    std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16 |
                      static_cast<unsigned char>(bytes[i + 1]) << 8 |
                      static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += kAlphabet[v >> 6 & 63];
    out += kAlphabet[v & 63];
  }
  std::size_t left = bytes.size() - i;
  if (left > 0) {
    // One or two bytes remain: "M" becomes "TQ==" and "Ma" becomes "TWE=".
    std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (left == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[v >> 18 & 63];
    out += kAlphabet[v >> 12 & 63];
    out += left == 2 ? kAlphabet[v >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

std::string base64_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 4 * 3);
  std::uint32_t acc = 0;
  int held = 0;  // six-bit groups in acc
  for (char c : text) {
    int v = kTable[static_cast<unsigned char>(c)];
    if (v == kSkip) continue;
    if (v == kEnd) break;
    acc = acc << 6 | static_cast<std::uint32_t>(v);
    if (++held == 4) {
      out += static_cast<char>(acc >> 16 & 0xFF);
      out += static_cast<char>(acc >> 8 & 0xFF);
      out += static_cast<char>(acc & 0xFF);
      acc = 0;
      held = 0;
    }
  }
  if (held == 2) {
    // Two groups hold 12 bits, a byte and four spare bits: "TQ" gives 1232, and 1232 >> 4 is 77,
    // the letter M.
    out += static_cast<char>(acc >> 4 & 0xFF);
  } else if (held == 3) {
    // Three groups hold 18 bits: two bytes above two spare bits.
    out += static_cast<char>(acc >> 10 & 0xFF);
    out += static_cast<char>(acc >> 2 & 0xFF);
  }
  return out;
}

}  // namespace game

// The web build's C++ library (Emscripten's libc++ 14) has integer <charconv> only. The
// game's floating-point uses are given here, with the same results in the C locale (the
// only one a web page has): the shortest text that reads back as the value, fixed
// notation at a precision, and reading a decimal with no leading space or sign '+'.
// Included ahead of every source of the web build (web/cmake/page.cmake).
#pragma once
#ifdef __cplusplus
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {

inline to_chars_result starlane_put(char* first, char* last, int n) {
  if (n < 0 || n >= last - first) return {last, errc::value_too_large};
  return {first + n, errc()};
}

inline to_chars_result to_chars(char* first, char* last, double value) {
  char buf[40];
  int n = 0;
  for (int precision = 1; precision <= 17; ++precision) {
    n = std::snprintf(buf, sizeof buf, "%.*g", precision, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  if (n < 0 || n >= last - first) return {last, errc::value_too_large};
  std::memcpy(first, buf, static_cast<std::size_t>(n));
  return {first + n, errc()};
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt,
                                int precision) {
  const char* format = fmt == chars_format::fixed        ? "%.*f"
                       : fmt == chars_format::scientific ? "%.*e"
                                                         : "%.*g";
  char buf[512];
  int n = std::snprintf(buf, sizeof buf, format, precision, value);
  if (n < 0 || n >= static_cast<int>(sizeof buf)) return {last, errc::value_too_large};
  if (n >= last - first) return {last, errc::value_too_large};
  std::memcpy(first, buf, static_cast<std::size_t>(n));
  return {first + n, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  if (first == last || *first == ' ' || *first == '+' || *first == '\t' || *first == '\n')
    return {first, errc::invalid_argument};
  char buf[512];
  std::size_t len = static_cast<std::size_t>(last - first);
  if (len >= sizeof buf) len = sizeof buf - 1;
  std::memcpy(buf, first, len);
  buf[len] = '\0';
  char* end = nullptr;
  double v = std::strtod(buf, &end);
  if (end == buf) return {first, errc::invalid_argument};
  const char* stop = first + (end - buf);
  if (v == HUGE_VAL || v == -HUGE_VAL) return {stop, errc::result_out_of_range};
  value = v;
  return {stop, errc()};
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format fmt = chars_format::general) {
  double d = 0;
  from_chars_result r = from_chars(first, last, d, fmt);
  if (r.ec == errc()) value = static_cast<float>(d);
  return r;
}

}  // namespace std
#endif

/*
 * Turns a recipe or score file into lists of words and reads the values in them, plain numbers as
 * well as note names. read_lines() keeps each line's place, which the KeyValues errors quote.
 * KeyValues is filled by parse(), queried through text() and number(), and closed with
 * check_used(), which reports what those queries left unread or could not convert.
 */
#include "params.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace synth {

bool read_lines(const std::string& file, std::vector<Line>* lines, std::string* error) {
  std::ifstream in(file);
  if (!in) {
    *error = "cannot read " + file;
    return false;
  }
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // Counted before blank lines are dropped, so error messages give the line as an editor shows
    // it.
    ++number;
    // '#' opens a comment at the start of a word; inside one it is a sharp (c#4).
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) {
        text.erase(i);
        break;
      }
    }
    std::istringstream words(text);
    Line line{file, number, {}};
    for (std::string w; words >> w;) line.words.push_back(w);
    if (!line.words.empty()) lines->push_back(std::move(line));
  }
  return true;
}

std::optional<int> parse_note(const std::string& text) {
  static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (text.size() < 2) return std::nullopt;
  char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  if (letter < 'a' || letter > 'g') return std::nullopt;
  int pc = base[letter - 'a'];
  size_t i = 1;
  while (i < text.size() && (text[i] == '#' || text[i] == 'b')) pc += text[i++] == '#' ? 1 : -1;
  if (i >= text.size()) return std::nullopt;
  bool negative = text[i] == '-';
  if (negative) ++i;
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
  int octave = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    octave = octave * 10 + (text[i] - '0');
  }
  if (negative) octave = -octave;
  // Octaves start at c, and c-1 is note 0. eb5 has base 4, less 1 for the flat, so (5 + 1) * 12 +
  // 3 = 75.
  return (octave + 1) * 12 + pc;
}

double note_hz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::optional<double> parse_number_or_note(const std::string& text) {
  // Note names are tried first: e4 becomes 329.6 Hz.
  if (auto note = parse_note(text)) return note_hz(*note);
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // An empty text would leave `end` on the terminator and pass for 0, and strtod also takes inf
  // and nan; all of these are refused.
  if (text.empty() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool KeyValues::parse(const Line& line, size_t first, std::string* error) {
  for (size_t i = first; i < line.words.size(); ++i) {
    const std::string& w = line.words[i];
    auto eq = w.find('=');
    if (eq == std::string::npos || eq == 0) {
      *error = line.where() + ": expected key=value, got '" + w + "'";
      return false;
    }
    // A key given twice keeps its last value.
    values_[w.substr(0, eq)] = w.substr(eq + 1);
  }
  return true;
}

std::string KeyValues::text(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  return it->second;
}

double KeyValues::number(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  auto v = parse_number_or_note(it->second);
  if (!v) {
    // The fallback lets the caller carry on; check_used() later turns the noted word into the
    // error.
    bad_ = key + "=" + it->second;
    return fallback;
  }
  return *v;
}

bool KeyValues::check_used(const Line& line, std::string* error) const {
  if (!bad_.empty()) {
    *error = line.where() + ": not a number: " + bad_;
    return false;
  }
  for (const auto& [key, value] : values_) {
    if (!used_.count(key)) {
      *error = line.where() + ": unknown key '" + key + "'";
      return false;
    }
  }
  return true;
}

}  // namespace synth

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace synth {

// One line of a recipe or score file, split on blanks, with its place for error messages.
struct Line {
  std::string file;
  int number = 0;
  std::vector<std::string> words;
  std::string where() const { return file + ":" + std::to_string(number); }
};

// Reads a text file into lines; '#' at the start of a word opens a comment, blank lines are
// dropped.
bool read_lines(const std::string& file, std::vector<Line>* lines, std::string* error);

// MIDI note number of a name like c4, f#3 or eb5 (c4 = 60); nullopt if it is not one.
std::optional<int> parse_note(const std::string& text);
double note_hz(double midi);

// A number, or a note name standing for its frequency in Hz.
std::optional<double> parse_number_or_note(const std::string& text);

// key=value words; reports unknown keys and bad numbers.
class KeyValues {
 public:
  bool parse(const Line& line, size_t first, std::string* error);
  bool has(const std::string& key) const { return values_.count(key) > 0; }
  std::string text(const std::string& key, const std::string& fallback = "") const;
  // Every key must be read through number()/text() before check_used().
  double number(const std::string& key, double fallback) const;
  bool check_used(const Line& line, std::string* error) const;

 private:
  std::map<std::string, std::string> values_;
  mutable std::map<std::string, bool> used_;
  mutable std::string bad_;
};

}  // namespace synth

#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

inline constexpr int kLanguageCount = 10;
inline constexpr int kEnglish = 0;
inline constexpr int kRussian = 1;
inline constexpr int kChinese = 8;

// One of the ten interface languages, by the index the profile stores.
struct Language {
  std::string_view english_name;  // for messages: "German"
  std::string_view file_stem;     // its catalogue under text/: "de" -> text/de.po
  std::string_view own_name;      // what `_LANGUAGE` reads in it
  std::string_view caption;       // its button on the language screen
};
const std::array<Language, kLanguageCount>& languages();
// The language a stored index stands for: 0 to 9 as they are, English for anything else.
int language_index(double language);

// A key of the text table with its built-in English text.
struct TextKey {
  std::string_view key;      // "_PLAY"
  std::string_view english;  // "Play"
};
std::span<const TextKey> text_keys();

// The interface texts in the current language. English is built in; the other nine come
// from gettext catalogues read at start-up. A key a catalogue lacks (or a catalogue that is
// missing or broken) shows English.
// `_LANGUAGE`, `_yazi15` and `_yazi16` are fixed: the own name, and the same arrows for all.
class TextTable {
 public:
  TextTable();  // English applied, no catalogues

  // Reads <data_dir>/text/<stem>.po for the nine languages and applies the current language
  // again. Returns one line per problem found ("text/de.po:12: unterminated string; German
  // stays English"); an empty list means every catalogue was read whole.
  std::vector<std::string> load_translations(const std::filesystem::path& data_dir);

  // Applies a language to every key; returns its argument. An index outside 0..9 (or not a
  // whole number) shows English.
  double scr_translate(double language);

  // The current text of a key; a key the table does not have reads as empty.
  const std::string& get(std::string_view key) const;
  // The tutorial hint text `_yazi<number>` (1 to 16); empty for any other number.
  const std::string& help_text(int number) const;

  // The language applied last, 0 to 9.
  int language() const { return language_; }
  // Whether a catalogue was read for a language (English always has its texts).
  bool has_catalogue(int language) const;

  // The translation a catalogue gave a key, or empty when it gave none.
  const std::string& catalogue_text(int language, std::string_view key) const;

 private:
  using Texts = std::vector<std::string>;  // one per key, in table order

  std::vector<std::string> load_one(int language, const std::filesystem::path& file);

  Texts current_;
  std::array<Texts, kLanguageCount> catalogues_;
  std::array<bool, kLanguageCount> loaded_{};
  int language_ = kEnglish;
};

// `text` with each "@" replaced by `value`: "Sector - @" -> "Sector - 12".
std::string fill_in(std::string_view text, std::string_view value);

// `text` with each "$" replaced by a name: "$ in Gold" -> "Mars in Gold".
std::string fill_in_name(std::string_view text, std::string_view name);

// The hook through which the galaxy map shows planet names: they stay as written.
std::string planet_name_as_written(std::string_view text);

}  // namespace game

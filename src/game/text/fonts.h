#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Style bits drawn on top of a face; the values are SDL_ttf's TTF_STYLE_* bits.
enum FontStyle : int { kFontNormal = 0, kFontBold = 1, kFontItalic = 2 };

// A font the game names, and the system font file and size that draw it. Sizes are pixels
// on the 540-unit-wide logical screen; drawing scales them further where a screen asks.
struct FontFace {
  std::string_view name;     // "fnt_def"
  std::string_view file;     // below a fonts root: "truetype/dejavu/DejaVuSans-Bold.ttf"
  std::string_view package;  // the Debian package that installs the file
  int face_index = 0;        // face within a collection (.ttc)
  int pixel_size = 0;
  int style = kFontNormal;  // FontStyle bits
};

// Every font the game draws with.
std::span<const FontFace> font_table();
// The entry of a font name, or nullptr for a name the game does not have.
const FontFace* find_font(std::string_view name);

// The font for table texts in a language: Cyrillic and Chinese have their own.
std::string_view FontSet(double language);
// A small font (`fnt_def9`, `fnt_mini`) for a language: its Chinese twin in Chinese, the
// font itself otherwise (it covers Latin and Cyrillic).
std::string_view SmallFont(double language, std::string_view latin);
// The tutorial hint font: handwriting, except Russian and Chinese, which keep their own
// font; the two arrow hints (15 and 16) are always the larger handwriting.
std::string_view HintFont(double language, int help_number);
// The font of a settings caption: "中文" and "русский" always in their own fonts.
std::string_view CaptionFont(std::string_view caption, std::string_view otherwise);

// Where font files are looked for: $STARLANE_FONT_DIR (if set), ~/.local/share/fonts,
// /usr/local/share/fonts, /usr/share/fonts and each "<dir>/fonts" of $XDG_DATA_DIRS.
std::vector<std::filesystem::path> default_font_roots();

struct FontFile {
  std::filesystem::path path;  // set when found
  std::string error;           // set when not: says which file and package are missing
  bool ok() const { return error.empty(); }
};

// Finds the file of a font under the roots. Debian has moved faces between its truetype/
// and opentype/ folders over the years, so both are tried.
FontFile locate_font(const FontFace& face, std::span<const std::filesystem::path> roots);
FontFile locate_font(std::string_view name);

}  // namespace game

/*
 * Maps the game's font names to system font files, picks a font name for a language, and searches
 * the disk for the file. A caller takes a name from FontSet, SmallFont, HintFont or CaptionFont,
 * and locate_font looks it up in kFonts and tries that entry's file under the roots that
 * default_font_roots builds from the environment. Nothing is cached, so a lookup by name reads the
 * environment and the disk again. Failures come back as text in FontFile::error.
 */
#include "game/text/fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <cstdlib>
#include <system_error>

#include "game/text/text_table.h"

namespace game {
namespace {

// fonts.h repeats these bit values without including SDL_ttf; the build fails here if the two ever
// differ.
static_assert(kFontBold == TTF_STYLE_BOLD && kFontItalic == TTF_STYLE_ITALIC);

constexpr std::string_view kDejaVu = "fonts-dejavu-core";
constexpr std::string_view kSansBold = "truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr std::string_view kSans = "truetype/dejavu/DejaVuSans.ttf";
constexpr std::string_view kMonoBold = "truetype/dejavu/DejaVuSansMono-Bold.ttf";
constexpr std::string_view kMono = "truetype/dejavu/DejaVuSansMono.ttf";
constexpr std::string_view kHand = "opentype/kaushanscript/KaushanScript-Regular.otf";
constexpr std::string_view kHandPackage = "fonts-kaushanscript";

// DejaVu Sans Bold is the game's voice: round and heavy enough to read at the 0.6 scale of
// the settings captions. Kaushan Script is a quick brush hand for the tutorial notes and
// covers every Latin letter the translations use, Turkish included. DotGothic16 is drawn
// on a 16-pixel grid, so 32 keeps its pixels square.
constexpr std::string_view kWenQuanYi = "truetype/wqy/wqy-microhei.ttc";
constexpr std::string_view kChinesePackage = "fonts-wqy-microhei";

// find_font returns pointers into this array, which lives as long as the program. Change the 13
// along with the entries: a larger count compiles but leaves blank faces at the end, and those
// would match an empty name.
constexpr std::array<FontFace, 13> kFonts{{
    {"fnt_def", kSansBold, kDejaVu, 0, 28, kFontNormal},
    {"fnt_def9", kSansBold, kDejaVu, 0, 16, kFontNormal},
    {"fnt_def24", kSansBold, kDejaVu, 0, 44, kFontNormal},
    {"fnt_def_rus", kSansBold, kDejaVu, 0, 28, kFontNormal},
    // WenQuanYi has no bold face, and a drawn-on bold clogs the strokes at caption scale.
    {"fnt_def_chn", kWenQuanYi, kChinesePackage, 0, 28, kFontNormal},
    // The small lines' Chinese twins (DejaVu has no Chinese).
    {"fnt_def9_chn", kWenQuanYi, kChinesePackage, 0, 16, kFontNormal},
    {"fnt_mini_chn", kWenQuanYi, kChinesePackage, 0, 12, kFontNormal},
    {"fnt_elyazisi", kHand, kHandPackage, 0, 34, kFontNormal},
    {"fnt_elyazisi_24", kHand, kHandPackage, 0, 46, kFontNormal},
    {"fnt_mini", kSans, kDejaVu, 0, 12, kFontNormal},
    {"fnt_console", kMonoBold, kDejaVu, 0, 18, kFontNormal},
    {"fnt_con_ufak", kMono, kDejaVu, 0, 13, kFontNormal},
    {"fnt_Pixel32", "truetype/dotgothic16/DotGothic16-Regular.ttf", "fonts-dotgothic16", 0, 32,
     kFontNormal},
}};

// The error_code overload keeps an unreadable folder from throwing; it just counts as "not here".
bool is_file(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

void add_root(std::vector<std::filesystem::path>& roots, std::filesystem::path p) {
  // Relative entries in the XDG lists are invalid and would resolve against the cwd.
  if (p.empty() || !p.is_absolute()) return;
  // A repeated root keeps its first place, so its rank in the search does not change.
  for (const auto& r : roots) {
    if (r == p) return;
  }
  roots.push_back(std::move(p));
}

}  // namespace

std::span<const FontFace> font_table() {
  return kFonts;
}

const FontFace* find_font(std::string_view name) {
  for (const auto& f : kFonts) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

std::string_view FontSet(double language) {
  switch (language_index(language)) {
    case kRussian:
      return "fnt_def_rus";
    case kChinese:
      return "fnt_def_chn";
    default:
      return "fnt_def";
  }
}

// In Chinese, a name without a small twin falls back to the normal-sized Chinese font, so
// "fnt_mini" gives "fnt_mini_chn" but "fnt_console" gives "fnt_def_chn".
std::string_view SmallFont(double language, std::string_view latin) {
  if (language_index(language) != kChinese) return latin;
  if (latin == "fnt_def9") return "fnt_def9_chn";
  if (latin == "fnt_mini") return "fnt_mini_chn";
  return "fnt_def_chn";
}

std::string_view HintFont(double language, int help_number) {
  // Tested before the language, so hints 15 and 16 skip the Russian and Chinese fonts.
  if (help_number == 15 || help_number == 16) return "fnt_elyazisi_24";
  const int lang = language_index(language);
  if (lang == kRussian || lang == kChinese) return FontSet(lang);
  return "fnt_elyazisi";
}

// The caption itself decides, not the current language, so a language's own name stays readable
// whatever language is active.
std::string_view CaptionFont(std::string_view caption, std::string_view otherwise) {
  if (caption == languages()[kChinese].caption) return "fnt_def_chn";
  if (caption == languages()[kRussian].caption) return "fnt_def_rus";
  return otherwise;
}

std::vector<std::filesystem::path> default_font_roots() {
  std::vector<std::filesystem::path> roots;
  if (const char* dir = std::getenv("STARLANE_FONT_DIR"); dir && *dir) add_root(roots, dir);
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    add_root(roots, std::filesystem::path(data) / "fonts");
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    add_root(roots, std::filesystem::path(home) / ".local/share/fonts");
  }
  add_root(roots, "/usr/local/share/fonts");
  add_root(roots, "/usr/share/fonts");
  const char* dirs = std::getenv("XDG_DATA_DIRS");
  // Unset and empty both take the default list, whose two folders repeat the roots just added and
  // are dropped by add_root.
  std::string_view list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
  while (!list.empty()) {
    const auto colon = list.find(':');
    // An empty item, as in "/a::/b", becomes the relative path "fonts", which add_root rejects.
    add_root(roots, std::filesystem::path(list.substr(0, colon)) / "fonts");
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return roots;
}

FontFile locate_font(const FontFace& face, std::span<const std::filesystem::path> roots) {
  const std::filesystem::path rel(face.file);
  std::vector<std::filesystem::path> tries{rel};
  const auto first = rel.begin()->string();
  // The path without its top folder: "truetype/dejavu/DejaVuSans.ttf" leaves
  // "dejavu/DejaVuSans.ttf", which is then also tried under "opentype".
  const auto rest = rel.lexically_relative(*rel.begin());
  if (first == "truetype") tries.push_back("opentype" / rest);
  if (first == "opentype") tries.push_back("truetype" / rest);

  std::string looked;
  // Roots are the outer loop, so an earlier root wins even when only its alternate folder has the
  // file.
  for (const auto& root : roots) {
    for (const auto& t : tries) {
      if (is_file(root / t)) return FontFile{root / t, {}};
    }
    looked += looked.empty() ? "" : ", ";
    looked += root.string();
  }
  return FontFile{{},
                  "font " + std::string(face.name) + " needs " + rel.filename().string() +
                      ", not found under " + (looked.empty() ? "any font folder" : looked) +
                      "; install the Debian package " + std::string(face.package)};
}

FontFile locate_font(std::string_view name) {
  const FontFace* face = find_font(name);
  if (!face) return FontFile{{}, "no font is named " + std::string(name)};
  const auto roots = default_font_roots();
  return locate_font(*face, roots);
}

}  // namespace game

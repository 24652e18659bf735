/*
 * Supplies the sector's hint texts and the fonts for hints and panels. Texts come from a small
 * fixed table, and fonts are registered with the runtime on first request, then found by name.
 */
#include "game/sector/sector_text.h"

#include <filesystem>

#include "game/game.h"

// Until the text table joins the sector, hints are written in English with Debian's
// DejaVu faces.
namespace game {

namespace {

struct Entry {
  std::string_view key, text;
};

constexpr Entry kTexts[] = {
    {"_yazi3", "Tap to launch#from the station"},
    {"_yazi13", "Collect stars#to unlock planets"},
    {"_yazi14", "Turbo stations#throw you far harder"},
    {"_yazi15", "<- Click"},
    {"_yazi16", "Click ->"},
};

std::string ensure_font(Game& g, const std::string& name, const char* file, int size) {
  // A name already registered is kept, whatever its file or size. If neither folder yields the
  // font, the name is still returned and the next call searches again.
  if (!g.rt.fonts().has(name)) {
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/"}) {
      std::filesystem::path p = std::filesystem::path(dir) / file;
      if (std::filesystem::exists(p) && g.rt.fonts().add(name, p, size).empty()) break;
    }
  }
  return name;
}

}  // namespace

std::string sector_text(Game& g, std::string_view key) {
  for (const Entry& e : kTexts)
    if (e.key == key) return std::string(e.text);
  // An unknown key comes back as its own text, so a missing entry shows on screen.
  return std::string(key);
}

std::string hint_font(Game& g, std::string_view key) {
  if (key == "_yazi15" || key == "_yazi16")
    return ensure_font(g, "fnt_elyazisi_24", "DejaVuSans-Oblique.ttf", 32);
  return ensure_font(g, "fnt_elyazisi", "DejaVuSans-Oblique.ttf", 24);
}

std::string panel_font(Game& g, int size) {
  return ensure_font(g, "fnt_panel_" + std::to_string(size), "DejaVuSans-Bold.ttf", size);
}

}  // namespace game

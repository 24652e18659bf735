#pragma once

#include <filesystem>

namespace game {

class Game;

// The desktop's own settings file beside the save file (window size, fullscreen).
inline constexpr const char* kDesktopSettingsFile = "desktop.ini";

// The desktop entry's id (io.brindlewick.starlane.desktop without its extension): also the
// window's class, so that docks match the window with its launcher.
inline constexpr const char* kDesktopId = "io.brindlewick.starlane";

// The window lost the focus or was minimised: a sector in play pauses with its mini-menu
// open, and stays paused until the player resumes it.
void on_focus_lost(Game& g);

// Where screenshots go: $XDG_PICTURES_DIR (from the environment or user-dirs.dirs), else
// ~/Pictures when it exists, else "screenshots" in the save directory.
std::filesystem::path screenshot_dir(const std::filesystem::path& save_dir);

// Writes the frame on the screen as a PNG in screenshot_dir and tells the player where.
void take_screenshot(Game& g);

}  // namespace game

#pragma once

#include "game/game.h"

namespace game {

// The level editor: a desktop tool, 1800 × 950, worked with the mouse and the keyboard.
inline constexpr int kEditorWidth = 1800;
inline constexpr int kEditorHeight = 950;
// The zoomed-out view at its largest.
inline constexpr double kEditorMaxViewW = 10800;
inline constexpr double kEditorMaxViewH = 5700;
// The area the view can be scrolled over with the arrow keys; larger than any sector.
inline constexpr double kEditorRoomW = 9600;
inline constexpr double kEditorRoomH = 9600;
// The grid objects are placed on.
inline constexpr double kEditorGrid = 64;
// The palette band across the top of the window.
inline constexpr double kPaletteBand = 128;
// Path, speed and command cells answer above this line: the bottom of their row (the
// cells are placed by their top-left corner, so the row at 50 ends at 82).
inline constexpr double kCommandBand = 84;

// The commands, by the frame of their cell in the command palette.
enum EditorCommand : int {
  kCmdNew = 0,
  kCmdImport = 1,
  kCmdLoad = 2,
  kCmdSave = 3,
  kCmdTestPlay = 4,
  kCmdShiftX = 5,
  kCmdShiftY = 6,
  kCmdExport = 7,
  kCmdZoomReset = 8,
  kCmdExit = 9,
  kCmdTime = 10,
  kCommandCount = 11,
};

// Speed of a speed-palette frame: frame + 1, except frame 0 (0.5), 9 (15) and 10 (22).
double editor_speed(int frame);
inline constexpr int kSpeedCount = 11;
inline constexpr int kPathCount = 30;

// Runs a command as its cell would (the keyboard uses this too).
void editor_command(Game& g, int command);
// Whether a hero start and an exit are both placed, so the level can be test-played.
bool editor_can_test_play(engine::Runtime& rt);
struct EditorFrame;
// The editor's phone frame, or nullptr off the editor screen.
EditorFrame* editor_frame(engine::Runtime& rt);

void register_editor_kinds(Game& g);
void register_editor_screen(Game& g);

}  // namespace game

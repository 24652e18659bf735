#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/particles.h"
#include "engine/random.h"
#include "game/game.h"

namespace game::kind {
inline constexpr char o_hero_pe[] = "o_hero_pe";          // the preview rocket
inline constexpr char pe_cikar[] = "pe_cikar";            // a preset button
inline constexpr char pe_o_dugmeler[] = "pe_o_dugmeler";  // lays the presets out
inline constexpr char pe_geri[] = "pe_geri";              // back to the main menu
}  // namespace game::kind

namespace game {

// The eleven parameters of an exhaust style as the exhaust editor tunes them.
struct ExhaustParams {
  double shape = 0;                              // Q: index into the editor's shape list, 0..13
  double colour1 = 0, colour2 = 0, colour3 = 0;  // W E R: indices into its colours, 0..18
  double size1 = 0, size2 = 0;                   // T Y
  double scale1 = 0, scale2 = 0;                 // U I
  double gravity = 0;                            // O: units per frame per frame, downwards
  double life1 = 0, life2 = 0;                   // K L: tens of frames
  bool operator==(const ExhaustParams&) const = default;
};

inline constexpr int kEditorShapeCount = 14;
inline constexpr int kEditorColourCount = 19;
inline constexpr int kPresetCount = 24;

// The shape a shape index stands for, and its number as exhaust styles store it.
engine::ParticleShape editor_shape(int index);
int stored_shape_number(int index);
// The colour of a colour index, and as one integer (blue in the top byte, red in the low).
engine::Colour editor_colour(int index);
int stored_colour(int index);

// Raises the parameter of a key (Q W E R T Y U I O K L) by its step, or lowers it; only the
// shape and colour indices are held to their lists. False for a key that tunes nothing.
bool step_parameter(ExhaustParams& p, std::string_view key, bool lower);

// A style as a new preview rocket rolls it.
ExhaustParams random_params(engine::Random& rng);

// What the preview emits with these parameters.
engine::ParticleStyle preview_style(const ExhaustParams& p);

// The presets: button i holds the exhaust table's style i (shape and colours as the nearest
// the editor's lists have, lives as the preview ship shows them).
ExhaustParams preset_params(int button);

// A style name made safe for the INI file: letters, digits, blanks inside, '.', '-', '_'
// and any non-ASCII character are kept, every other character becomes '_'; at most 48
// bytes; an empty name becomes "0".
std::string safe_style_name(std::string_view name);
// The name the next save goes under: a number plus one ("512.44" -> "513.44"); otherwise a
// trailing number counts up ("flame9" -> "flame10") or a 2 is added ("flame" -> "flame2").
std::string next_style_name(std::string_view name);

// The key and value a style is written under in section YAZ.
std::string style_key(std::string_view name);
std::string style_value(const ExhaustParams& p);

// The separate file the styles are written to, beside the save file.
std::filesystem::path style_file(const Game& g);
// Writes one style, under its name or, when a style of that name is stored already, under the
// next free name of the step rule; every other line of the file stays as it was. Returns the
// name it went under; nothing when the file could not be written.
std::optional<std::string> save_style(const std::filesystem::path& file, std::string_view name,
                                      const ExhaustParams& p);

void register_exhaust_editor_kinds(engine::KindRegistry& kinds);
void register_exhaust_editor_screen(Game& g);

}  // namespace game

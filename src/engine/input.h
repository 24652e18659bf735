#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One input event of a frame, from the window or from an input script.
struct InputEvent {
  enum class Type { Down, Move, Up, RightDown, RightUp, Wheel, KeyDown, KeyUp, Text };
  Type type = Type::Down;
  double x = 0, y = 0;  // logical screen units (Down, Move, RightDown)
  int steps = 0;        // Wheel: + away from the player
  std::string text;     // key name (KeyDown/KeyUp) or the answer text (Text)
};

struct ScriptedEvent {
  std::int64_t frame = 0;
  InputEvent event;
};

// Parses an input script: one event per line, '#' starts a comment.
//   <frame> down <x> <y> | move <x> <y> | up | rdown <x> <y> | rup | wheel <steps>
//   <frame> key <name> down|up   (names may contain spaces: "key Left Shift down")
//   <frame> text <utf-8 text>
// Returns the events in file order, or an error naming the line.
struct ScriptParse {
  std::vector<ScriptedEvent> events;
  std::string error;  // empty when the script is valid
};
ScriptParse parse_input_script(std::istream& in);
// One line of an input script for an event at `frame` (no newline); parse_input_script
// reads it back as the same event.
std::string format_input_line(std::int64_t frame, const InputEvent& e);

// Hands out a script's events frame by frame.
class InputScript {
 public:
  InputScript() = default;
  explicit InputScript(std::vector<ScriptedEvent> events) : events_(std::move(events)) {}
  // Events of `frame`, in file order. Frames must be asked for in increasing order.
  std::vector<InputEvent> take(std::int64_t frame);

 private:
  std::vector<ScriptedEvent> events_;
  std::size_t next_ = 0;
};

}  // namespace engine

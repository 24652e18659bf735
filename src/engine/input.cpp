/*
 * Converts between a line-based text script and input events, and replays the parsed events by
 * frame. The parser checks each line's frame number and the arguments of its verb, and stops at
 * the first bad line with an error and an empty event list. InputScript::take() walks the list
 * with a cursor that only moves forward, so it relies on the parser refusing frames that go
 * backwards. format_input_line() writes the syntax the parser reads, so a change to a verb belongs
 * in both.
 */
#include "engine/input.h"

#include <cstdio>

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

// Touch coordinates: finite, and within a million units of the screen (any display fits).
bool parse_double(const std::string& s, double& out) {
  // std::stod throws on text without a number and on values outside the range of double; both
  // count as a failed parse.
  try {
    std::size_t used = 0;
    out = std::stod(s, &used);
    // The whole word has to be consumed: "12px" stops after 2 of 4 characters and is rejected.
    return used == s.size() && std::isfinite(out) && std::fabs(out) <= 1e6;
  } catch (...) {
    return false;
  }
}

bool parse_int(const std::string& s, std::int64_t& out) {
  // from_chars accepts no leading space or plus sign, so "+5" fails, and an overflowing number is
  // an error instead of wrapping.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

std::string trim(const std::string& s) {
  auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

}  // namespace

ScriptParse parse_input_script(std::istream& in) {
  ScriptParse result;
  std::string raw;
  int line_no = 0;
  std::int64_t last_frame = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    std::string line = raw;
    // A text answer may contain '#': only cut comments outside "text" lines.
    std::istringstream probe(line);
    std::string f, verb;
    probe >> f >> verb;
    if (verb != "text") {
      auto hash = line.find('#');
      if (hash != std::string::npos) line.erase(hash);
    }
    line = trim(line);
    if (line.empty()) continue;
    // Quotes the line as it was read and drops the events collected so far, so a caller cannot
    // replay half a script.
    auto fail = [&](const std::string& why) {
      result.error = "line " + std::to_string(line_no) + ": " + why + ": " + trim(raw);
      result.events.clear();
    };
    std::istringstream words(line);
    std::string frame_text;
    words >> frame_text >> verb;
    ScriptedEvent ev;
    if (!parse_int(frame_text, ev.frame) || ev.frame < 0) {
      fail("bad frame number");
      return result;
    }
    // Equal frames pass: 5, 5, 7 is accepted, while 7 followed by 5 is an error.
    if (ev.frame < last_frame) {
      fail("frames must not go backwards");
      return result;
    }
    last_frame = ev.frame;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    auto xy = [&](InputEvent::Type t) {
      if (args.size() != 2 || !parse_double(args[0], ev.event.x) ||
          !parse_double(args[1], ev.event.y)) {
        fail("expected x and y, numbers within a million units of the screen");
        return false;
      }
      ev.event.type = t;
      return true;
    };
    if (verb == "down") {
      if (!xy(InputEvent::Type::Down)) return result;
    } else if (verb == "move") {
      if (!xy(InputEvent::Type::Move)) return result;
    } else if (verb == "rdown") {
      if (!xy(InputEvent::Type::RightDown)) return result;
    } else if (verb == "up" || verb == "rup") {
      if (!args.empty()) {
        fail("takes no arguments");
        return result;
      }
      ev.event.type = verb == "up" ? InputEvent::Type::Up : InputEvent::Type::RightUp;
    } else if (verb == "wheel") {
      std::int64_t steps = 0;
      if (args.size() != 1 || !parse_int(args[0], steps) || steps < -1000 || steps > 1000) {
        fail("expected a step count from -1000 to 1000");
        return result;
      }
      ev.event.type = InputEvent::Type::Wheel;
      ev.event.steps = static_cast<int>(steps);
    } else if (verb == "key") {
      if (args.size() < 2 || (args.back() != "down" && args.back() != "up")) {
        fail("expected a key name and down or up");
        return result;
      }
      ev.event.type = args.back() == "down" ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
      std::string name;
      // The last word is the state; the words before it are joined with single spaces, so Left,
      // Shift, down gives "Left Shift".
      for (std::size_t i = 0; i + 1 < args.size(); ++i) name += (i ? " " : "") + args[i];
      ev.event.text = name;
    } else if (verb == "text") {
      ev.event.type = InputEvent::Type::Text;
      // Taken from the raw line, so '#' and trailing spaces survive. The first "text" is the verb
      // itself, since the word before it has already parsed as an integer. One separator is
      // dropped and further leading spaces belong to the answer.
      auto pos = raw.find("text");
      std::string rest = raw.substr(pos + 4);
      if (!rest.empty() && (rest[0] == ' ' || rest[0] == '\t')) rest.erase(0, 1);
      while (!rest.empty() && (rest.back() == '\r' || rest.back() == '\n')) rest.pop_back();
      ev.event.text = rest;
    } else {
      fail("unknown event '" + verb + "'");
      return result;
    }
    result.events.push_back(std::move(ev));
  }
  return result;
}

std::vector<InputEvent> InputScript::take(std::int64_t frame) {
  std::vector<InputEvent> out;
  // Events of frames that were passed over are dropped: with events at 3, 5 and 5, take(5) skips
  // the first and returns the other two.
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    if (events_[next_].frame == frame) out.push_back(events_[next_].event);
    ++next_;
  }
  return out;
}

std::string format_input_line(std::int64_t frame, const InputEvent& e) {
  // Seventeen digits bring every double back exactly.
  auto num = [](double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return std::string(buf);
  };
  std::string out = std::to_string(frame) + " ";
  using T = InputEvent::Type;
  switch (e.type) {
    case T::Down:
      return out + "down " + num(e.x) + " " + num(e.y);
    case T::Move:
      return out + "move " + num(e.x) + " " + num(e.y);
    // Releases are written without a position, because the parser rejects arguments after up and
    // rup.
    case T::Up:
      return out + "up";
    case T::RightDown:
      return out + "rdown " + num(e.x) + " " + num(e.y);
    case T::RightUp:
      return out + "rup";
    case T::Wheel:
      return out + "wheel " + std::to_string(e.steps);
    case T::KeyDown:
      return out + "key " + e.text + " down";
    case T::KeyUp:
      return out + "key " + e.text + " up";
    case T::Text:
      return out + "text " + e.text;
  }
  return out;
}

}  // namespace engine

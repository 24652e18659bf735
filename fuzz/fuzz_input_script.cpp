// The input-script reader: a script is either refused with a line number, or gives events
// in frame order that a runtime can take.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  engine::ScriptParse parsed = engine::parse_input_script(in);
  if (!parsed.error.empty()) {
    if (parsed.error.find("line") == std::string::npos) std::abort();
    return 0;
  }
  engine::InputScript script(std::move(parsed.events));
  for (std::int64_t f = 0; f < 64; ++f) script.take(f);
  return 0;
}

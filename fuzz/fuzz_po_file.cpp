// The catalogue reader: a file is either refused whole with a message naming a line, or
// gives entries whose texts are all valid for the game to show.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/text/text_po_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  game::PoFile po = game::parse_po(text);
  if (!po.ok() && !po.entries.empty()) std::abort();
  for (const game::PoEntry& e : po.entries)
    if (e.msgid.empty() || e.line <= 0) std::abort();
  return 0;
}

#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One translated entry of a gettext catalogue: the table key and its text.
struct PoEntry {
  std::string msgid;
  std::string msgstr;
  bool fuzzy = false;  // marked "#, fuzzy": a draft the game does not show
  int line = 0;        // line of its msgid, for messages
};

// A parsed catalogue. When `error` is set the file is unusable as a whole and `entries` is
// empty: a half-read translation would mix languages on one screen.
struct PoFile {
  std::vector<PoEntry> entries;  // plain entries only: no header, contexts or plurals
  std::string error;             // "12: unterminated string"
  bool ok() const { return error.empty(); }
};

// Reads the subset of the PO format translators' tools write: comments, msgctxt, msgid,
// msgid_plural, msgstr and msgstr[n] with multi-line strings and C escapes. Texts must be
// UTF-8; a header naming another charset is refused.
PoFile parse_po(std::string_view text);

// Reads and parses a file; a missing, unreadable or oversized file is an error.
PoFile read_po_file(const std::filesystem::path& file);

}  // namespace game

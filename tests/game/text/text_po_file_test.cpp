/*
 * Feeds small catalogues to the .po parser and checks the entries or the error that come back.
 * Most tests hand text straight to parse_po; the last one goes through read_po_file, which adds
 * the checks on the file itself. A good parse yields entries with id, text, line and fuzzy mark,
 * and a bad one yields an error and no entries at all. Errors in the text start with a line
 * number, whereas those about the file don't. The broken inputs form a table that runs one
 * parameterised test per row.
 */
#include "game/text/text_po_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace game {
namespace {

constexpr std::string_view kHeader =
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

std::string with_header(std::string_view body) {
  return std::string(kHeader) + std::string(body);
}

TEST(TextPoFile, ReadsEntriesStringsAndEscapes) {
  const PoFile po =
      parse_po(with_header("# translator comment\n"
                           "#. extracted comment\n"
                           "#: where.cpp:12\n"
                           "msgid \"_PLAY\"\n"
                           "msgstr \"Spielen\"\n"
                           "\n"
                           "msgid \"_yazi3\"\n"
                           "msgstr \"\"\n"
                           "\"das ist eine Station#\"\n"
                           "  \"hier kannst du#durchatmen\"\n"
                           "\n"
                           "msgid \"_QUOTE\"\n"
                           "msgstr \"say \\\"hi\\\" \\\\ back\\nslash\\ttab\"\n"
                           "\n"
                           "#~ msgid \"_OLD\"\n"
                           "#~ msgstr \"obsolete\"\n"));
  ASSERT_TRUE(po.ok()) << po.error;
  // Neither the header nor the obsolete "#~" message counts as an entry.
  ASSERT_EQ(po.entries.size(), 3u);
  EXPECT_EQ(po.entries[0].msgid, "_PLAY");
  EXPECT_EQ(po.entries[0].msgstr, "Spielen");
  EXPECT_EQ(po.entries[0].line, 8);
  // Strings on following lines are joined with nothing between them, and indentation before a
  // quote is allowed.
  EXPECT_EQ(po.entries[1].msgstr, "das ist eine Station#hier kannst du#durchatmen");
  EXPECT_EQ(po.entries[2].msgstr, "say \"hi\" \\ back\nslash\ttab");
}

TEST(TextPoFile, MarksFuzzyAndPassesOverContextsAndPlurals) {
  const PoFile po = parse_po(
      with_header("msgid \"_A\"\nmsgstr \"a\"\n"
                  "#, fuzzy\nmsgid \"_B\"\nmsgstr \"draft\"\n"
                  "msgctxt \"menu\"\nmsgid \"_C\"\nmsgstr \"c\"\n"
                  "msgid \"_D\"\nmsgid_plural \"_Ds\"\nmsgstr[0] \"one\"\nmsgstr[1] \"many\"\n"
                  "msgid \"_E\"\nmsgstr \"e\"\n"));
  ASSERT_TRUE(po.ok()) << po.error;
  // Of five messages, the one with a context and the one with plurals are dropped without an
  // error. The fuzzy one is kept but marked, and the mark must not carry over to _E.
  ASSERT_EQ(po.entries.size(), 3u);
  EXPECT_EQ(po.entries[0].msgid, "_A");
  EXPECT_FALSE(po.entries[0].fuzzy);
  EXPECT_EQ(po.entries[1].msgid, "_B");
  EXPECT_TRUE(po.entries[1].fuzzy);
  EXPECT_EQ(po.entries[2].msgid, "_E");
  EXPECT_FALSE(po.entries[2].fuzzy);
}

TEST(TextPoFile, ToleratesBomCrlfAndNoFinalNewline) {
  // There is no header here, so one isn't required. The byte order mark can sit directly before
  // "msgid" because 'm' is no hex digit; a hex digit there would be read as part of the escape.
  const PoFile po = parse_po(
      "\xEF\xBB\xBFmsgid \"_YES\"\r\nmsgstr \"Да\"\r\n\r\nmsgid \"_NO\"\r\nmsgstr \"Нет\"");
  ASSERT_TRUE(po.ok()) << po.error;
  ASSERT_EQ(po.entries.size(), 2u);
  EXPECT_EQ(po.entries[0].msgstr, "Да");
  EXPECT_EQ(po.entries[1].msgstr, "Нет");
}

struct BrokenCase {
  // Becomes the test's name, so it must stay unique after the name generator has replaced its
  // spaces and signs.
  const char* what;
  std::string text;
  const char* error;  // expected start of the message
};

class TextPoFileBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(TextPoFileBroken, RefusesTheWholeFile) {
  const PoFile po = parse_po(GetParam().text);
  EXPECT_FALSE(po.ok());
  // Holds even where a good entry comes before the broken one, as in the duplicate case.
  EXPECT_TRUE(po.entries.empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(po.error.rfind(GetParam().error, 0), 0u) << po.error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextPoFileBroken,
    testing::Values(
        BrokenCase{"unterminated", "msgid \"_A\"\nmsgstr \"oops\n", "2: unterminated string"},
        BrokenCase{"escape at end", "msgid \"_A\"\nmsgstr \"oops\\\n", "2: unterminated string"},
        BrokenCase{"unknown escape", "msgid \"_A\"\nmsgstr \"\\q\"\n", "2: unknown escape \\q"},
        BrokenCase{"text after quote", "msgid \"_A\" x\nmsgstr \"a\"\n", "1: unexpected text"},
        BrokenCase{"unquoted", "msgid _A\nmsgstr \"a\"\n", "1: expected a quoted string"},
        BrokenCase{"unknown keyword", "msgid \"_A\"\nmsgtext \"a\"\n", "2: unknown keyword"},
        BrokenCase{"msgstr first", "msgstr \"a\"\n", "1: msgstr out of place"},
        BrokenCase{"msgid twice", "msgid \"_A\"\nmsgid \"_B\"\nmsgstr \"b\"\n",
                   "2: msgid without a msgstr"},
        BrokenCase{"lonely string", "\"a\"\nmsgid \"_A\"\nmsgstr \"a\"\n",
                   "1: string without a keyword"},
        BrokenCase{"msgid at the end", "msgid \"_A\"\nmsgstr \"a\"\nmsgid \"_B\"\n",
                   "4: msgid without msgstr"},
        BrokenCase{"duplicate", "msgid \"_A\"\nmsgstr \"a\"\n\nmsgid \"_A\"\nmsgstr \"b\"\n",
                   "4: duplicate msgid _A (first on line 1)"},
        BrokenCase{"bad utf-8", "msgid \"_A\"\nmsgstr \"caf\xE9\"\n", "2: text is not valid UTF-8"},
        BrokenCase{"overlong utf-8", "msgid \"_A\"\nmsgstr \"\xC0\xAF\"\n", "2: text is not valid"},
        BrokenCase{"surrogate", "msgid \"_A\"\nmsgstr \"\xED\xA0\x80\"\n", "2: text is not valid"},
        BrokenCase{"cut sequence", "msgid \"_A\"\nmsgstr \"\xE4\xB8", "2: text is not valid"},
        BrokenCase{"string after a comment", "msgid \"_A\"\nmsgstr \"a\"\n# note\n\"glued\"\n",
                   "4: string without a keyword"},
        BrokenCase{"line break only in msgid", "msgid \"_A\\n\"\nmsgstr \"a\"\n",
                   "1: msgid and msgstr do not both end"},
        BrokenCase{"latin-1 header",
                   "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n",
                   "1: charset iso-8859-1 is not supported"}),
    [](const testing::TestParamInfo<BrokenCase>& param_info) {
      std::string name = param_info.param.what;
      for (char& c : name) {
        // GoogleTest accepts just letters, digits and underscores here, so "escape at end" becomes
        // "escape_at_end". The cast is needed because isalnum is undefined for negative char
        // values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST(TextPoFile, ReadsFilesAndNamesWhatIsWrongWithOne) {
  const auto dir =
      std::filesystem::path(testing::TempDir()) / ("text_po_file_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // read.
  std::ofstream(dir / "ok.po") << with_header("msgid \"_YES\"\nmsgstr \"Oui\"\n");
  const PoFile ok = read_po_file(dir / "ok.po");
  ASSERT_TRUE(ok.ok()) << ok.error;
  ASSERT_EQ(ok.entries.size(), 1u);
  EXPECT_EQ(ok.entries[0].msgstr, "Oui");

  EXPECT_EQ(read_po_file(dir / "absent.po").error, "missing");
  EXPECT_EQ(read_po_file(dir).error, "not a regular file");
  {
    std::ofstream big(dir / "big.po");
    // One byte over 1 MiB, 1048577 in all. Being a single long comment it has no syntax error, so
    // its size is the one reason to refuse it. The block closes the stream, which writes out the
    // rest before the file is read.
    big << std::string((1 << 20) + 1, '#');
  }
  EXPECT_EQ(read_po_file(dir / "big.po").error, "too large to be a text catalogue");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game

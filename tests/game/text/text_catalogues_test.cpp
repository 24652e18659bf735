// Checks the shipped catalogues in assets/text/ and the copies the build puts in the data
// directory.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/text/text_po_file.h"
#include "game/text/text_table.h"

// POSIX leaves this declaration to the program. run() passes it on so that the child inherits this
// process's environment.
extern char** environ;

namespace game {
namespace {

// The catalogues in the source tree; BuiltDataDirectoryLoadsWhole reads the built copies instead.
const std::filesystem::path kSourceText =
    std::filesystem::path(STARLANE_SOURCE_DIR) / "assets/text";

// The number indexes languages() unchecked, so it must be below kLanguageCount. Callers start at
// 1, as English text comes from the keys themselves.
std::filesystem::path catalogue(int lang) {
  return kSourceText / (std::string(languages()[lang].file_stem) + ".po");
}

struct ProgramRun {
  // Stays -1 if the program could not be started or did not exit normally; otherwise it is the
  // exit code.
  int status = -1;
  std::string output;
};

// Runs a program with arguments (no shell), capturing stdout and stderr together.
ProgramRun run(const std::vector<std::string>& args) {
  // Together with the process number this gives each call its own output file.
  static int runs = 0;
  const auto out = std::filesystem::path(testing::TempDir()) /
                   ("text_catalogues_" + std::to_string(getpid()) + "_" + std::to_string(++runs));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Actions run in the order they are added. Standard output must be opened on the file first, so
  // that the next action makes standard error share it.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  // The argument array must end with a null pointer.
  argv.push_back(nullptr);
  pid_t pid = 0;
  ProgramRun result;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    // Waiting first makes sure the child has finished writing before its output is read.
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  {
    // The inner block closes the stream before the file is removed.
    std::ifstream in(out);
    std::ostringstream s;
    s << in.rdbuf();
    result.output = s.str();
  }
  std::filesystem::remove(out);
  return result;
}

// Counts bytes, which is right for the ASCII marks passed in: in UTF-8 they cannot occur inside a
// longer character.
int count(std::string_view s, char c) {
  return static_cast<int>(std::count(s.begin(), s.end(), c));
}

TEST(TextCatalogues, PassMsgfmtCheck) {
  // Run first so that a missing tool stops the test with its own message instead of failing once
  // per catalogue.
  const ProgramRun version = run({"msgfmt", "--version"});
  ASSERT_EQ(version.status, 0) << "msgfmt (Debian package gettext) is needed";
  for (int lang = 1; lang < kLanguageCount; ++lang) {
    const ProgramRun r = run({"msgfmt", "--check", "-o", "/dev/null", catalogue(lang).string()});
    EXPECT_EQ(r.status, 0) << catalogue(lang) << "\n" << r.output;
  }
}

TEST(TextCatalogues, MsgfmtCheckCatchesABrokenCatalogue) {
  // So a passing check above means something.
  const auto bad = std::filesystem::path(testing::TempDir()) /
                   ("text_catalogues_bad_" + std::to_string(getpid()) + ".po");
  // Defines _A twice, which msgfmt treats as an error.
  std::ofstream(bad) << "msgid \"_A\"\nmsgstr \"a\"\nmsgid \"_A\"\nmsgstr \"b\"\n";
  EXPECT_NE(run({"msgfmt", "--check", "-o", "/dev/null", bad.string()}).status, 0);
  std::filesystem::remove(bad);
}

TEST(TextCatalogues, EveryKeyTranslatedWithItsLineBreaksAndPlaceholder) {
  for (int lang = 1; lang < kLanguageCount; ++lang) {
    SCOPED_TRACE(languages()[lang].english_name);
    const PoFile po = read_po_file(catalogue(lang));
    ASSERT_TRUE(po.ok()) << po.error;
    for (const auto& key : text_keys()) {
      SCOPED_TRACE(key.key);
      const auto it = std::find_if(po.entries.begin(), po.entries.end(),
                                   [&](const PoEntry& e) { return e.msgid == key.key; });
      // Must stop the test here, since the iterator is dereferenced next.
      ASSERT_NE(it, po.entries.end());
      const std::string& text = it->msgstr;
      EXPECT_FALSE(it->fuzzy);
      ASSERT_FALSE(text.empty());
      // A translation may break into a different number of lines, so just the presence of '#' is
      // compared, while '@' and '$' below must match in number. The checks after this one rule out
      // empty lines at the start, at the end and in between.
      EXPECT_EQ(count(text, '#') > 0, count(key.english, '#') > 0) << text;
      EXPECT_NE(text.front(), '#');
      EXPECT_NE(text.back(), '#');
      EXPECT_EQ(text.find("##"), std::string::npos) << text;
      EXPECT_EQ(text.find('\n'), std::string::npos) << "line breaks are '#'";
      EXPECT_EQ(count(text, '@'), count(key.english, '@')) << text;
      EXPECT_EQ(count(text, '$'), count(key.english, '$')) << text;
      if (key.key == "_LANGUAGE") {
        EXPECT_EQ(text, languages()[lang].own_name);
      }
      if (key.key == "_yazi15" || key.key == "_yazi16") {
        EXPECT_EQ(text, key.english);
      }
    }
    // Each key was found above and the parser refuses duplicates, so equal sizes mean the
    // catalogue has no extra entries.
    EXPECT_EQ(po.entries.size(), text_keys().size());
  }
}

TEST(TextCatalogues, BuiltDataDirectoryLoadsWhole) {
  TextTable table;
  const auto problems = table.load_translations(STARLANE_BUILD_DATA_DIR);
  // front() is evaluated only when the check fails, so it is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (int lang = 1; lang < kLanguageCount; ++lang) {
    EXPECT_TRUE(table.has_catalogue(lang)) << lang;
    // Selects the language that the get() calls after it read from.
    table.scr_translate(lang);
    int english = 0;
    for (const auto& key : text_keys()) english += table.get(key.key) == key.english;
    // Only the arrows, and words that happen to match ("Info", "No", "OK", "Record",
    // "Sector", a bonus node's "Bonus"), read as in English.
    EXPECT_LE(english, 7) << languages()[lang].english_name;
  }
  // The Chinese cleared title shows the sector number like every other language.
  table.scr_translate(kChinese);
  EXPECT_NE(table.get("_LEVELCLEARED").find('@'), std::string::npos);
  // Fixed words for two languages show that a catalogue is loaded under its own number.
  table.scr_translate(7);
  EXPECT_EQ(table.get("_OR"), "YA DA");
  table.scr_translate(3);
  EXPECT_EQ(table.get("_PLAY"), "Spielen");
}

}  // namespace
}  // namespace game

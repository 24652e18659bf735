/*
 * Exercises reading, checking, importing and exporting level files, first through direct calls and
 * then by running the built program as a child process. The direct tests feed text to the checker,
 * whose result carries either an error or the cleaned record, and move files in and out of save
 * slots. The process tests go through run(), which hands back the exit code and the printed text.
 * Each test works in its own temporary directory, and the refusal tests compare file contents from
 * before and after to show that nothing was touched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>

#include "editor_fixture.h"
#include "game/editor/level_file.h"
#include "game/store/save_file.h"

namespace test {
namespace {

// A valid record of 18 fields split by '|', which the refusal cases below spoil one field at a
// time. Field 1 is the kind, 2 and 3 are x and y, 6 is the path, 17 the time and 18 the animation
// frame.
const std::string kRock = "o_4|320|512|0|0|0|0|2|2|0|320|512|0|0|0|0|30|0";
// Leaves field 6 empty where kRock has "0"; both forms have to pass the checker.
const std::string kStart = "o_20|320|900|0|0||0|2|2|0|320|900|0|0|0|0|30|0";

TEST(LevelFile, RefusesWhatIsNotALevelRecordAndSaysWhere) {
  struct Case {
    // A std::string rather than a char pointer, so the case with a NUL byte keeps its length: 10
    // bytes are "o_4|3", the NUL and "20|5". That literal is split after \0 because \020 would be
    // read as one octal escape.
    std::string text;
    const char* says;
  } cases[] = {
      {kStart + "#\no_4|320|512", "line 2, object record 2: it has 3 fields"},
      {kStart + "#o_999|1|2|0|0||0|2|2|0|1|2|0|0|0|0|30|0", "no kind is named \"o_999\""},
      {"ENEMY|1|2|0|0||0|2|2|0|1|2|0|0|0|0|30|0", "no kind is named \"ENEMY\""},
      {"|1|2|0|0||0|2|2|0|1|2|0|0|0|0|30|0", "the kind name is empty"},
      {"o_4|32O|512|0|0|0|0|2|2|0|320|512|0|0|0|0|30|0", "field 2 (x) is \"32O\""},
      {"o_4|320|512|0|0|0|0|2|2|0|320|512|0|0|0|0|inf|0", "field 17 (time)"},
      {"o_4|320|512|0|0|0|0|2|2|0|320|512|0|0|0|0|30| 1", "field 18 (animation frame)"},
      {"o_4|1e9|512|0|0|0|0|2|2|0|320|512|0|0|0|0|30|0", "out of range"},
      {"o_4|320|512|0|0|30|0|2|2|0|320|512|0|0|0|0|30|0", "field 6 (path) is \"30\""},
      {std::string("o_4|3\0"
                   "20|512",
                   10),
       "binary"},
      // What the loader would clamp or drop: a far-out body position, a copy on one spot.
      {"o_4|320|512|0|0|0|0|2|2|0|320|512|0|0|0|0|99999|0", "time"},
      {kRock + "#" + kRock, "exact copies"},
  };
  for (const Case& c : cases) {
    game::LevelFileCheck check = game::check_level_text(c.text);
    EXPECT_FALSE(check.ok()) << c.text;
    // Looks for a fragment, so the rest of the message may be reworded, but the line, record and
    // field numbers in the fragments count from 1 and have to stay right.
    EXPECT_NE(check.error.find(c.says), std::string::npos) << check.error;
  }
}

TEST(LevelFile, AcceptsWhatTheGameReads) {
  struct Case {
    // An empty record means that only acceptance is checked. In the first case the byte order
    // mark, the line breaks and the final newline all have to be gone from the record.
    std::string text, record;
  } cases[] = {
      {"\xEF\xBB\xBF" + kStart + "#\r\n" + kRock + "\r\n", kStart + "#" + kRock},
      // Old 17-field records, blank editor fields of snapshots, empty numbers, "path_7".
      {"o_4|320|512|0|0|path_7|0|2|2|0|320|512| | | | |30", ""},
      {"o_4|320|512|||||2|2|0|320|512|0|0|0|0|30|0", ""},
  };
  for (const Case& c : cases) {
    game::LevelFileCheck check = game::check_level_text(c.text);
    EXPECT_TRUE(check.ok()) << check.error;
    if (!c.record.empty()) {
      EXPECT_EQ(check.record, c.record);
    }
  }
  // The way back from record to file text: a newline after each '#' and one at the end, with no
  // '#' after the last object.
  EXPECT_EQ(game::level_file_text(kStart + "#" + kRock), kStart + "#\n" + kRock + "\n");
}

TEST(LevelFile, ABadImportChangesNothing) {
  TempDir dir;
  game::SaveFile save(dir.path(), 1);
  // Fills the slot first, so that a failed import has something to lose.
  ASSERT_TRUE(save.set_level_slot(7, kRock));
  const std::string file_before = read_file(save.path());
  write_file(dir / "bad.lvl", kStart + "#o_4|1|2");
  // import_slot and export_slot return an empty string on success and the error text otherwise.
  EXPECT_NE(game::import_slot(save, 7, dir / "bad.lvl").find("bad.lvl: line 1, object record 2"),
            std::string::npos);
  EXPECT_NE(game::import_slot(save, 7, dir / "missing.lvl"), "");
  EXPECT_NE(game::import_slot(save, 277, dir / "bad.lvl"), "");
  EXPECT_EQ(read_file(save.path()), file_before);
  EXPECT_NE(game::export_slot(save, 8, dir / "empty.lvl"), "");  // an empty slot
  // The refusal has to come before the target is created, or an empty file would be left behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "empty.lvl"));
}

// Every built-in sector, imported, opened in the editor, saved and exported, comes back
// with the same objects in the same order and the same numbers.
TEST(LevelFile, BuiltInSectorsComeBackEqualThroughTheEditor) {
  ToolGame t;
  const std::filesystem::path levels = std::filesystem::path(STARLANE_SOURCE_DIR) / "assets/levels";
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(levels)) {
    if (entry.path().extension() != ".lvl") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++seen;
    const std::string original = read_file(entry.path());
    const game::LevelFileCheck check = game::check_level_text(original);
    ASSERT_TRUE(check.ok()) << check.error;
    // Slot 12 is reused for each sector, so every import also replaces the level left by the
    // previous round.
    ASSERT_EQ(game::import_slot(t.g->save, 12, entry.path()), "");
    // The slot number has to be in the state before the editor screen is entered.
    t.g->state.yuklenen_level = 12;
    t.rt->enter_screen(game::kEditor);
    t.step(2);
    ASSERT_TRUE(game::editor_save(*t.g, *game::editor_frame(*t.rt), 12));
    ASSERT_EQ(game::export_slot(t.g->save, 12, t.dir / "out.lvl"), "");
    const std::string exported = read_file(t.dir / "out.lvl");
    // Compares checked records, not bytes, because a shipped file may break its lines differently
    // from the exporter.
    EXPECT_EQ(game::check_level_text(exported).record, check.record);
    // Only a file already in the exporter's own layout can be expected back byte for byte.
    if (original == game::level_file_text(check.record)) {
      EXPECT_EQ(exported, original);
    }
  }
  // Without a minimum the test would pass on a folder where the loop finds no level at all.
  EXPECT_GE(seen, 5);
}

// Runs the program through the shell and returns its exit code, or -1 if it could not be started
// or was ended by a signal. The shell splits args, so paths in them must hold no blanks or special
// characters.
int run(const std::string& args, std::string* output = nullptr) {
  std::string cmd = STARLANE_BINARY;
  cmd += " ";
  cmd += args;
  // Joins the error stream to the output, so messages are caught whichever stream they go to.
  cmd += " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) out += buf;
  // Reading to the end comes first, then pclose waits for the child and yields its status. The -1
  // used when popen failed does not count as a normal exit below.
  int status = p ? pclose(p) : -1;
  if (output) *output = out;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LevelFile, CommandLineImportsAndExportsWithoutAWindow) {
  TempDir dir;
  const std::string save = " --save-dir " + dir.path().string();
  write_file(dir / "in.lvl", kStart + "#\n" + kRock + "\n");
  write_file(dir / "bad.lvl", "o_4|x");
  // Exit codes told apart in this test: 0 for done, 1 for a refused file or slot, 2 for arguments
  // that cannot be understood, such as the slot "x1".
  EXPECT_EQ(run("--import-slot 4 " + (dir / "in.lvl").string() + save), 0);
  const std::string file_before = read_file(dir / "savedata.ini");
  std::string said;
  EXPECT_EQ(run("--import-slot 4 " + (dir / "bad.lvl").string() + save, &said), 1);
  EXPECT_NE(said.find("bad.lvl: line 1"), std::string::npos) << said;
  EXPECT_EQ(read_file(dir / "savedata.ini"), file_before);
  EXPECT_EQ(run("--export-slot 4 " + (dir / "out.lvl").string() + save), 0);
  // Equal bytes are possible because in.lvl was written in the exporter's layout.
  EXPECT_EQ(read_file(dir / "out.lvl"), read_file(dir / "in.lvl"));
  EXPECT_EQ(run("--export-slot 5 " + (dir / "none.lvl").string() + save, &said), 1);
  EXPECT_NE(said.find("slot 5 is empty"), std::string::npos) << said;
  EXPECT_EQ(run("--export-slot x1 f" + save), 2);
}

// These exited 0 and wiped the slot (an empty file), or replaced the save file itself with
// level text; a FIFO became a regular file and a read-only file was written over.
TEST(LevelFile, ImportAndExportRefuseWhatWouldDestroyData) {
  TempDir dir;
  const std::string save = " --save-dir " + dir.path().string();
  write_file(dir / "in.lvl", kStart + "#\n" + kRock + "\n");
  ASSERT_EQ(run("--import-slot 12 " + (dir / "in.lvl").string() + save), 0);
  const std::string before = read_file(dir / "savedata.ini");
  // Four ways of holding no object: no bytes, a byte order mark alone, bare separators, and blanks
  // with line breaks.
  for (const std::string& text : {std::string(), std::string("\xEF\xBB\xBF"),
                                  std::string("#\n#\n#"), std::string(" \r\n\t\n")}) {
    write_file(dir / "empty.lvl", text);
    std::string said;
    EXPECT_EQ(run("--import-slot 12 " + (dir / "empty.lvl").string() + save, &said), 1) << text;
    EXPECT_NE(said.find("no object record"), std::string::npos) << said;
  }
  EXPECT_EQ(read_file(dir / "savedata.ini"), before);

  std::filesystem::create_directories(dir / "replays");
  write_file(dir / "replays" / "012.txt", "a replay");
  write_file(dir / "savedata.ini.damaged-1", "kept aside");
  // Exporting through this link would write into the save file, so the check has to look at where
  // the link leads and not at its name.
  std::filesystem::create_symlink(dir / "savedata.ini", dir / "link.lvl");
  ::mkfifo((dir / "fifo.lvl").c_str(), 0644);
  write_file(dir / "locked.lvl", "the designer's own");
  std::filesystem::permissions(dir / "locked.lvl", std::filesystem::perms::owner_read |
                                                       std::filesystem::perms::group_read |
                                                       std::filesystem::perms::others_read);
  struct Case {
    std::filesystem::path file;
    const char* says;
  } cases[] = {
      {dir / "savedata.ini", "one of the game's own files"},
      {dir / "sub" / ".." / "savedata.ini", "one of the game's own files"},
      {dir / "savedata.ini.damaged-1", "one of the game's own files"},
      {dir / "desktop.ini", "one of the game's own files"},
      {dir / "replays" / "012.txt", "one of the game's own files"},
      {dir / "link.lvl", "one of the game's own files"},
      {dir / "fifo.lvl", "not a regular file"},
      {dir / "locked.lvl", "read-only"},
      {dir / "no" / "such" / "folder" / "012.lvl", "there is no folder"},
  };
  // Has to exist before the exports run: with "sub" missing, the path through ".." could fail for
  // a missing folder instead of being recognised as the save file.
  std::filesystem::create_directories(dir / "sub");
  for (const Case& c : cases) {
    std::string said;
    EXPECT_EQ(run("--export-slot 12 " + c.file.string() + save, &said), 1) << c.file;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.file << ": " << said;
  }
  EXPECT_EQ(read_file(dir / "savedata.ini"), before);
  EXPECT_EQ(read_file(dir / "replays" / "012.txt"), "a replay");
  EXPECT_EQ(read_file(dir / "locked.lvl"), "the designer's own");
  // Writing a new file and renaming it over the target would have turned the FIFO into a regular
  // file.
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo.lvl"));
  EXPECT_FALSE(std::filesystem::exists(dir / "no"));
  // A level file of its own name in the save folder is fine.
  EXPECT_EQ(run("--export-slot 12 " + (dir / "012.lvl").string() + save), 0);
  EXPECT_EQ(read_file(dir / "012.lvl"), read_file(dir / "in.lvl"));
}

}  // namespace
}  // namespace test

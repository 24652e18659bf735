/*
 * Runs IniStore against real files in a temporary folder, mostly in rounds of open, read or write,
 * close, and open again. The tests take write's outcome from close, which returns false when a
 * write could not be kept, and they judge a commit by reopening the store or by reading the raw
 * bytes. Damaged input gets the most attention: what can be read stays readable, the original
 * bytes are copied aside once something is written, and the committed file must then open
 * undamaged. The other tests cover paths that must be left as they are, such as folders, pipes,
 * devices and oversized files.
 */
#include "engine/ini_store.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using engine::IniStore;

class IniStoreTest : public ::testing::Test {
 protected:
  // mkdtemp fills in the X's inside the string it is given, so the pattern must be a writable
  // std::string. The "sub" folder is only named here, not created: a test that skips put also
  // checks that a commit makes the missing folder.
  IniStoreTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starlane-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    file = dir / "sub" / "store.ini";
  }
  ~IniStoreTest() override { std::filesystem::remove_all(dir); }

  // Binary mode lets carriage returns and NUL bytes reach the disk unchanged. The temporary stream
  // closes at the end of its statement, so the text is on disk before a store opens it.
  void put(const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir, file;
};

TEST_F(IniStoreTest, ValuesComeBackUnchanged) {
  // The record is full of the format's own punctuation. Written as B[12]=o_15|1.5|..., it reads
  // back whole only if the key ends at the first '=' and brackets inside a line do not start a
  // section.
  const std::string record = "o_15|1.5|-2#o_19|a=b|[c]|x==y#";
  IniStore store;
  ASSERT_TRUE(store.open(file));  // missing: opens empty, creates nothing yet
  EXPECT_FALSE(std::filesystem::exists(file));
  store.write("Levels", "B[12]", record);
  store.write("Pref", "k", "two\nlines");
  ASSERT_TRUE(store.close());

  ASSERT_TRUE(store.open(file));
  EXPECT_EQ(store.read("Levels", "B[12]", ""), record);
  EXPECT_EQ(store.read("Pref", "k", ""), "two lines");  // a value stays on its line
  EXPECT_EQ(store.read("Pref", "missing", "fallback"), "fallback");
  EXPECT_TRUE(store.has("Levels", "B[12]"));
  EXPECT_FALSE(store.has("Levels", "B[13]"));
  store.close();
  EXPECT_NE(slurp(file).find("B[12]=" + record + "\n"), std::string::npos);
  // Nothing but the file itself is left in its folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(IniStoreTest, NamesAreCaseSensitive) {
  put("[Pref]\nKey=upper\n[pref]\nkey=lower\n");
  IniStore store;
  ASSERT_TRUE(store.open(file));
  EXPECT_EQ(store.read("Pref", "Key", ""), "upper");
  EXPECT_EQ(store.read("pref", "key", ""), "lower");
  // "Pref" has Key and "pref" has key, so this mix of the two finds nothing unless either name is
  // matched without regard to case.
  EXPECT_EQ(store.read("Pref", "key", "none"), "none");
}

TEST_F(IniStoreTest, WritesIntoAFileThatCouldNotBeOpenedAreReportedLost) {
  std::filesystem::create_directories(file);  // a folder in the file's place
  IniStore store;
  EXPECT_FALSE(store.open(file));
  EXPECT_EQ(store.read("a", "b", "fallback"), "fallback");
  store.write("a", "b", "c");
  EXPECT_FALSE(store.close());
  EXPECT_TRUE(std::filesystem::is_directory(file));

  IniStore never_opened;
  never_opened.write("a", "b", "c");
  EXPECT_FALSE(never_opened.close());
  // A read-only access of a file that could not be opened loses nothing.
  EXPECT_FALSE(store.open(file));
  EXPECT_TRUE(store.close());
}

TEST_F(IniStoreTest, ADamagedFileIsKeptAsideBeforeItIsReplaced) {
  const std::string damaged = "[Pref]\ngood=1\nthis line is neither\n";
  put(damaged);
  // With number 1 taken, the next copy must become .damaged-2 and leave this one in place.
  std::ofstream(file.string() + ".damaged-1") << "an older one";
  IniStore store;
  ASSERT_TRUE(store.open(file));
  EXPECT_TRUE(store.damaged());
  EXPECT_EQ(store.read("Pref", "good", ""), "1");
  ASSERT_TRUE(store.close());  // read only: nothing moves
  EXPECT_FALSE(store.kept_aside());

  // The read-only round left the damage on disk, so this open meets it again, and now the write
  // makes close copy the old bytes aside before replacing them.
  ASSERT_TRUE(store.open(file));
  store.write("Pref", "new", "2");
  ASSERT_TRUE(store.close());
  ASSERT_TRUE(store.kept_aside());
  EXPECT_EQ(*store.kept_aside(), file.string() + ".damaged-2");
  EXPECT_EQ(slurp(*store.kept_aside()), damaged);

  ASSERT_TRUE(store.open(file));
  EXPECT_FALSE(store.damaged());
  EXPECT_EQ(store.read("Pref", "good", ""), "1");
  EXPECT_EQ(store.read("Pref", "new", ""), "2");
}

TEST_F(IniStoreTest, TemporariesLeftByADeadWriterAreClearedOnTheNextCommit) {
  pid_t child = fork();
  if (child == 0) _exit(0);
  // An exited child keeps its pid until it is waited for, so without this the temporary could
  // still seem to belong to an existing process. The parent's pid below serves as the opposite
  // case, since that process is still running.
  waitpid(child, nullptr, 0);  // its pid now names no process
  std::filesystem::path dead = file.string() + ".tmp-" + std::to_string(child);
  std::filesystem::path alive = file.string() + ".tmp-" + std::to_string(getppid());
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(dead) << "half a save";
  std::ofstream(alive) << "another running process is writing this";
  IniStore store;
  ASSERT_TRUE(store.open(file));
  store.write("Pref", "k", "v");
  ASSERT_TRUE(store.close());
  EXPECT_FALSE(std::filesystem::exists(dead));
  EXPECT_TRUE(std::filesystem::exists(alive));
  std::filesystem::remove(alive);
}

TEST_F(IniStoreTest, KeysAfterANulByteStillRead) {
  // The explicit length of 37 carries the text past its NUL byte; built from the bare literal, the
  // string would end at "garbage". [Pref] appears twice, and keys from both parts must read as one
  // section.
  put(std::string("[Pref]\na=1\ngarbage\0\x01 more\n[Pref]\nb=2\n", 37));
  IniStore store;
  ASSERT_TRUE(store.open(file));
  EXPECT_TRUE(store.damaged());
  EXPECT_EQ(store.read("Pref", "a", ""), "1");
  EXPECT_EQ(store.read("Pref", "b", ""), "2");
}

// A '[' without its ']' used to run on into the next line; the glued section was written
// back, flagged damaged again and copied aside on every later write.
TEST_F(IniStoreTest, AnUnreadableLineIsLeftOutSoTheCommittedFileIsClean) {
  // The line "[Level_" opens no section, so [A] stays current and key=2 lands there.
  put("[A]\nk=1\n[Level_\nkey=2\n[B]\nj=3\n");
  IniStore s;
  ASSERT_TRUE(s.open(file));
  EXPECT_TRUE(s.damaged());
  EXPECT_EQ(s.read("A", "key", "-"), "2") << "the key after the bad line still reads";
  EXPECT_EQ(s.read("B", "j", "-"), "3");
  s.write("B", "j", "4");
  ASSERT_TRUE(s.close());
  ASSERT_TRUE(s.kept_aside().has_value());
  ASSERT_TRUE(s.open(file));
  EXPECT_FALSE(s.damaged());
  s.write("B", "j", "5");
  ASSERT_TRUE(s.close());
  EXPECT_FALSE(s.kept_aside().has_value());
}

// Names the writer could not write back as they were read used to come back as new damage
// after every commit, adding a kept-aside copy each time until saving stopped.
TEST_F(IniStoreTest, WhatACommitWritesReadsBackUndamaged) {
  const std::pair<const char*, std::string> cases[] = {
      {"a carriage return in a section name", "[A\rB]\nk=v\n"},
      {"text after a section header", "[A]]\nk=v\n[B] x\nj=2\n"},
      {"a control character in a key", "[A]\nk\x01ey=v\nk=v\n"},
      {"a header with no name", "[]\nk=v\n[ ]\nj=1\n"},
      {"a bare carriage return in a value", "[A]\nk=v\rw\nj=1\n"},
      {"a Windows file", "[A]\r\nk=v\r\n"},
  };
  for (const auto& [what, text] : cases) {
    put(text);
    for (int n = 0; n < 3; ++n) {
      IniStore s;
      ASSERT_TRUE(s.open(file)) << what;
      // Only the first open may see damage: the commit at n = 0 has to write a file that opens
      // undamaged at n = 1 and 2. The Windows file is never damaged, because a carriage return
      // before the newline is part of the line ending.
      EXPECT_EQ(s.damaged(), n == 0 && std::string(what) != "a Windows file")
          << what << ", write " << n;
      s.write("A", "k", "v" + std::to_string(n));
      ASSERT_TRUE(s.close()) << what;
    }
    IniStore s;
    ASSERT_TRUE(s.open(file));
    EXPECT_FALSE(s.damaged()) << what << ":\n" << slurp(file);
    EXPECT_EQ(s.read("A", "k", ""), "v2") << what;
    int copies = 0;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
      copies += e.path().filename().string().find(".damaged-") != std::string::npos;
    // The limit is at most one rather than exactly one because the Windows file leaves no copy at
    // all.
    EXPECT_LE(copies, 1) << what << ": kept aside once";
    // Copies left by this case would otherwise be counted against the next one, which reuses the
    // folder.
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
      if (e.path() != file) std::filesystem::remove(e.path());
  }
}

TEST_F(IniStoreTest, ValuesKeepTheirBlanksAndOtherKeysStayByteForByte) {
  // The blank after "flame=" and the one ending the "wide" line belong to the values. Trimming
  // either, or dropping the comment line, would break the byte comparison below.
  put("; the player's note\n[YAZ]\nflame= {k1:3;}\nwide=a  b \n");
  IniStore s;
  ASSERT_TRUE(s.open(file));
  EXPECT_EQ(s.read("YAZ", "flame", ""), " {k1:3;}");
  s.write("YAZ", "flame2", " {k1:4;}");
  ASSERT_TRUE(s.close());
  EXPECT_EQ(slurp(file),
            "; the player's note\n[YAZ]\nflame= {k1:3;}\nwide=a  b \nflame2= {k1:4;}\n");
}

TEST_F(IniStoreTest, NamesThatWouldNotReadBackAreRefused) {
  // Written out, these names would change meaning: "k=1" would split at its own '=', "[k" would
  // look like a header and ";k" like a comment. The first entry spells out std::pair so that the
  // plain braces after it can take its type.
  for (auto [section, key] : {std::pair{"A]", "k"},
                              {"A", "k=1"},
                              {"A", "[k"},
                              {"A", " k"},
                              {"A\r", "k"},
                              {"A", ""},
                              {"A", ";k"}}) {
    IniStore s;
    ASSERT_TRUE(s.open(file));
    s.write(section, key, "v");
    EXPECT_FALSE(s.close()) << section << " / " << key;
    // A refused write must not leave even an empty file, and since the cases share one path, a
    // file made by an earlier case would show up here too.
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST_F(IniStoreTest, KeptAsideCopiesAreOnePerDamageAndOnlyTheNewestStay) {
  std::filesystem::create_directories(file.parent_path());
  // Copies a long run left behind, up to the old limit of 999, stop nothing.
  std::ofstream(file.string() + ".damaged-999") << "old";
  std::ofstream(file.string() + ".damaged-7") << "older";
  for (int n = 0; n < 5; ++n) {
    // The same damaged bytes are put back a second time, and the copy's name must not move on: n =
    // 0 gives .damaged-1000 twice, and n = 1 then gives 1001. The line "broken line n" is what
    // makes one damage differ from the next.
    for (int again = 0; again < 2; ++again) {
      put("[A]\nk=" + std::to_string(n) + "\nbroken line " + std::to_string(n) + "\n");
      IniStore s;
      ASSERT_TRUE(s.open(file));
      s.write("A", "j", "1");
      ASSERT_TRUE(s.close()) << "damage " << n;
      EXPECT_EQ(*s.kept_aside(), file.string() + ".damaged-" + std::to_string(1000 + n));
    }
  }
  std::vector<std::string> kept;
  for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
    if (e.path() != file) kept.push_back(e.path().filename().string());
  // Directory order is unspecified. Of the numbers 7, 999 and 1000 to 1004, just the three highest
  // may remain.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"store.ini.damaged-1002", "store.ini.damaged-1003",
                                            "store.ini.damaged-1004"}));
  EXPECT_EQ(slurp(file.string() + ".damaged-1004"), "[A]\nk=4\nbroken line 4\n");
}

TEST_F(IniStoreTest, ValuesMarkedDamagedAreDroppedOnlyWhenSomethingIsWritten) {
  put("[S]\nbad=x\nrewritten=y\ngood=z\n");
  IniStore s;
  ASSERT_TRUE(s.open(file));
  // These lines are well formed, so the store finds nothing wrong by itself; the caller reports
  // values it cannot use.
  s.mark_damaged({{"S", "bad"}, {"S", "rewritten"}});
  EXPECT_TRUE(s.damaged());
  ASSERT_TRUE(s.close());
  EXPECT_FALSE(s.kept_aside().has_value()) << "reading alone changes nothing";

  ASSERT_TRUE(s.open(file));
  s.mark_damaged({{"S", "bad"}, {"S", "rewritten"}});
  // A marked key that is written again keeps its new value, while "bad", marked but not rewritten,
  // disappears with this commit.
  s.write("S", "rewritten", "fresh");
  ASSERT_TRUE(s.close());
  ASSERT_TRUE(s.kept_aside().has_value());
  ASSERT_TRUE(s.open(file));
  EXPECT_FALSE(s.has("S", "bad"));
  EXPECT_EQ(s.read("S", "rewritten", ""), "fresh");
  EXPECT_EQ(s.read("S", "good", ""), "z");
}

TEST_F(IniStoreTest, AFileFarLargerThanAnySaveIsNeitherReadNorReplaced) {
  put("[S]\nk=v\n");
  // One byte over the limit is the smallest size that must be refused. The valid text at the start
  // shows that not even a readable beginning is used.
  std::filesystem::resize_file(file, IniStore::kMaxFileBytes + 1);  // sparse: no disk used
  IniStore s;
  EXPECT_FALSE(s.open(file));
  EXPECT_EQ(s.read("S", "k", "fallback"), "fallback");
  s.write("S", "k", "new");
  EXPECT_FALSE(s.close());
  EXPECT_EQ(std::filesystem::file_size(file), IniStore::kMaxFileBytes + 1);
}

TEST_F(IniStoreTest, AFifoOrADeviceIsNeitherWaitedOnNorReadNorReplaced) {
  std::filesystem::create_directories(file.parent_path());
  ::mkfifo(file.c_str(), 0644);
  // Opening a pipe for reading normally blocks until a writer appears, and none ever does here, so
  // a store that waited would hang the test.
  IniStore s;
  EXPECT_FALSE(s.open(file));
  s.write("S", "k", "v");
  EXPECT_FALSE(s.close());
  EXPECT_TRUE(std::filesystem::is_fifo(file));
  std::filesystem::remove(file);
  // /dev/zero never reaches an end, and it sits behind a link, so the store has to judge what the
  // link points to. The link must also survive, as a commit that replaced it would leave a regular
  // file.
  std::filesystem::create_symlink("/dev/zero", file);
  EXPECT_FALSE(s.open(file));
  s.write("S", "k", "v");
  EXPECT_FALSE(s.close());
  EXPECT_TRUE(std::filesystem::is_symlink(file));
}

TEST_F(IniStoreTest, RemoveFile) {
  put("[a]\nb=c\n");
  EXPECT_TRUE(IniStore::remove_file(file));
  EXPECT_FALSE(std::filesystem::exists(file));
  // Success means that the file is absent afterwards, not that this call deleted it.
  EXPECT_TRUE(IniStore::remove_file(file));  // already gone
}

}  // namespace

/*
 * Checks how a font name is chosen and how it is then turned into a font file. A language number,
 * a hint number or a caption's text leads to a name; find_font turns the name into its table
 * entry, and locate_font searches a list of root folders for that entry's file, giving back a path
 * or an error text. The FontRoots tests build their own temporary roots, so installed fonts don't
 * affect them, while EveryFontIsInstalled needs the real ones. The last test changes the process's
 * environment and then puts it back.
 */
#include "game/text/fonts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/text/text_table.h"

namespace game {
namespace {

TEST(Font, FontSetByLanguage) {
  // The range runs past both ends of the languages, so negative and too large numbers must fall
  // back to the default set as well.
  for (int lang = -2; lang <= 11; ++lang) {
    const std::string_view want = lang == 1 ? "fnt_def_rus" : lang == 8 ? "fnt_def_chn" : "fnt_def";
    EXPECT_EQ(FontSet(lang), want) << lang;
  }
  // The number is compared as it is, not cut to a whole one: 8.5 must not become 8 and pick the
  // Chinese set.
  EXPECT_EQ(FontSet(8.5), "fnt_def");
}

TEST(Font, HintAndCaptionFonts) {
  EXPECT_EQ(HintFont(0, 3), "fnt_elyazisi");
  EXPECT_EQ(HintFont(7, 13), "fnt_elyazisi");
  EXPECT_EQ(HintFont(1, 3), "fnt_def_rus");
  EXPECT_EQ(HintFont(8, 14), "fnt_def_chn");
  // Hints 15 and 16 use the larger face whatever the language, unlike 3, 13 and 14 above.
  for (int lang : {0, 1, 8}) {
    EXPECT_EQ(HintFont(lang, 15), "fnt_elyazisi_24");
    EXPECT_EQ(HintFont(lang, 16), "fnt_elyazisi_24");
  }
  // The caption's own script decides first; plain Latin text keeps the font passed in, even when
  // that is the Chinese one.
  EXPECT_EQ(CaptionFont("中文", "fnt_def"), "fnt_def_chn");
  EXPECT_EQ(CaptionFont("русский", "fnt_def"), "fnt_def_rus");
  EXPECT_EQ(CaptionFont("Deutsch", "fnt_def"), "fnt_def");
  EXPECT_EQ(CaptionFont("Sound", "fnt_def_chn"), "fnt_def_chn");
}

TEST(Font, TableNamesEveryFontOnceWithASize) {
  const std::set<std::string_view> expected{
      "fnt_def",      "fnt_def9",        "fnt_def24",   "fnt_def_rus", "fnt_def_chn",
      "fnt_elyazisi", "fnt_elyazisi_24", "fnt_mini",    "fnt_console", "fnt_con_ufak",
      "fnt_Pixel32",  "fnt_def9_chn",    "fnt_mini_chn"};
  std::set<std::string_view> names;
  for (const auto& f : font_table()) {
    EXPECT_TRUE(names.insert(f.name).second) << f.name;
    EXPECT_GE(f.pixel_size, 10) << f.name;
    EXPECT_LE(f.pixel_size, 64) << f.name;
    // Compares addresses: find_font must return the table's own entry, not a copy.
    EXPECT_EQ(find_font(f.name), &f);
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(find_font("fnt_nope"), nullptr);
  // The sizes keep their order: small, regular, the Play button's big one.
  EXPECT_LT(find_font("fnt_def9")->pixel_size, find_font("fnt_def")->pixel_size);
  EXPECT_LT(find_font("fnt_def")->pixel_size, find_font("fnt_def24")->pixel_size);
  EXPECT_LT(find_font("fnt_elyazisi")->pixel_size, find_font("fnt_elyazisi_24")->pixel_size);
  // The small lines' Chinese twins are as big as the fonts they stand in for.
  EXPECT_EQ(find_font("fnt_def9_chn")->pixel_size, find_font("fnt_def9")->pixel_size);
  EXPECT_EQ(find_font("fnt_mini_chn")->pixel_size, find_font("fnt_mini")->pixel_size);
}

TEST(Font, EveryFontIsInstalled) {
  for (const auto& f : font_table()) {
    // No roots are passed here, so the result depends on the machine running the test.
    const FontFile file = locate_font(f.name);
    EXPECT_TRUE(file.ok()) << file.error;
    EXPECT_TRUE(std::filesystem::is_regular_file(file.path)) << f.name;
  }
}

class FontRoots : public testing::Test {
 protected:
  void SetUp() override {
    // One folder per test and process: ctest runs the tests of this file side by side.
    root_ = std::filesystem::path(testing::TempDir()) /
            ("font_roots_" + std::to_string(getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    // A crashed run with the same process number may have left files here, which would make a
    // missing font look present.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void touch(const std::filesystem::path& rel) {
    std::filesystem::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << "font";
  }
  std::filesystem::path root_;
};

TEST_F(FontRoots, MissingFontNamesTheFileAndThePackage) {
  const std::vector<std::filesystem::path> roots{root_};
  const FontFile file = locate_font(*find_font("fnt_elyazisi"), roots);
  EXPECT_FALSE(file.ok());
  EXPECT_TRUE(file.path.empty());
  EXPECT_EQ(file.error, "font fnt_elyazisi needs KaushanScript-Regular.otf, not found under " +
                            root_.string() + "; install the Debian package fonts-kaushanscript");
  // An unknown name has no table entry, so the message names no file or package.
  EXPECT_EQ(locate_font("fnt_nope").error, "no font is named fnt_nope");
}

TEST_F(FontRoots, FindsAFaceMovedBetweenTruetypeAndOpentype) {
  // The .ttf lies under opentype and the .otf under truetype, so the extension must not decide
  // which subfolder is searched. The second face exists in the second root alone, which makes the
  // search go on past the first.
  touch("opentype/dejavu/DejaVuSans-Bold.ttf");
  const auto other = root_ / "second";
  std::filesystem::create_directories(other / "truetype/kaushanscript");
  std::ofstream(other / "truetype/kaushanscript/KaushanScript-Regular.otf") << "font";
  const std::vector<std::filesystem::path> roots{root_, other};
  EXPECT_EQ(locate_font(*find_font("fnt_def"), roots).path,
            root_ / "opentype/dejavu/DejaVuSans-Bold.ttf");
  EXPECT_EQ(locate_font(*find_font("fnt_elyazisi"), roots).path,
            other / "truetype/kaushanscript/KaushanScript-Regular.otf");
}

TEST_F(FontRoots, FirstRootWinsAndADirectoryIsNoFont) {
  // Root a holds a directory with the font's file name. It must be skipped, and b must then win
  // over c, which has the same file.
  std::filesystem::create_directories(root_ / "a/truetype/dejavu/DejaVuSans-Bold.ttf");
  std::filesystem::create_directories(root_ / "b/truetype/dejavu");
  std::ofstream(root_ / "b/truetype/dejavu/DejaVuSans-Bold.ttf") << "font";
  std::filesystem::create_directories(root_ / "c/truetype/dejavu");
  std::ofstream(root_ / "c/truetype/dejavu/DejaVuSans-Bold.ttf") << "font";
  const std::vector<std::filesystem::path> roots{root_ / "a", root_ / "b", root_ / "c"};
  EXPECT_EQ(locate_font(*find_font("fnt_def"), roots).path,
            root_ / "b/truetype/dejavu/DejaVuSans-Bold.ttf");
}

TEST(Font, DefaultRootsTakeTheOverrideFirstAndOnlyAbsoluteXdgDirs) {
  const char* old_dir = std::getenv("STARLANE_FONT_DIR");
  const char* old_xdg = std::getenv("XDG_DATA_DIRS");
  // Copied before setenv, which may invalidate the pointers getenv returned.
  const std::string saved_dir = old_dir ? old_dir : "", saved_xdg = old_xdg ? old_xdg : "";
  setenv("STARLANE_FONT_DIR", "/opt/fonts", 1);
  // Holds a relative entry, an empty one and two absolute ones; the first two must leave no root
  // behind.
  setenv("XDG_DATA_DIRS", "relative/share::/opt/share:/usr/share", 1);
  const auto roots = default_font_roots();
  ASSERT_FALSE(roots.empty());
  EXPECT_EQ(roots.front(), "/opt/fonts");
  EXPECT_NE(std::find(roots.begin(), roots.end(), "/opt/share/fonts"), roots.end());
  EXPECT_EQ(std::count(roots.begin(), roots.end(), "/usr/share/fonts"), 1);
  for (const auto& r : roots) EXPECT_TRUE(r.is_absolute()) << r;
  // The old pointer now serves just as a null test, telling a variable that was unset from one
  // that was set but empty.
  old_dir ? setenv("STARLANE_FONT_DIR", saved_dir.c_str(), 1) : unsetenv("STARLANE_FONT_DIR");
  old_xdg ? setenv("XDG_DATA_DIRS", saved_xdg.c_str(), 1) : unsetenv("XDG_DATA_DIRS");
}

}  // namespace
}  // namespace game

/*
 * Checks the text table through its public calls: built-in English, language choice, numbered help
 * texts, placeholder filling and catalogue loading. The first tests load nothing, so they show
 * what the table gives without data files. The fixture tests write small .po files into a scratch
 * folder, load them, and compare both the texts shown and the list of problems returned. Languages
 * are chosen by number, and those numbers index the expected lists here. Choosing and loading may
 * come in either order, as the tests do both.
 */
#include "game/text/text_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

namespace game {
namespace {

TEST(TextTable, StartsInEnglishWithEveryKey) {
  const TextTable table;
  EXPECT_EQ(table.language(), kEnglish);
  // Keys are added by every part of the game; each must be there once.
  std::set<std::string_view> seen;
  // insert gives false in second when the key is already in the set, so a duplicate is named in
  // the failure message.
  for (const auto& k : text_keys()) EXPECT_TRUE(seen.insert(k.key).second) << k.key << " twice";
  ASSERT_GE(text_keys().size(), 35u);
  for (const auto& k : text_keys()) EXPECT_EQ(table.get(k.key), k.english) << k.key;
  EXPECT_EQ(table.get("_PLAY"), "Play");
  EXPECT_EQ(table.get("_LEVELCLEARED"), "Sector @ Cleared");
  EXPECT_EQ(table.get("_yazi8"), "stars are#your only friends");
  EXPECT_EQ(table.get("_OR"), "OR");
  // An unknown key gives an empty string, not the key itself.
  EXPECT_EQ(table.get("_NOT_A_KEY"), "");
}

TEST(TextTable, OwnNamesAndCaptions) {
  // The position in this array is the language number, so the order matters: 3 is Deutsch, 4
  // Français. The first string is what _LANGUAGE shows, the second the caption; they differ for
  // French and Klingon.
  const std::array<std::pair<const char*, const char*>, kLanguageCount> expected{{
      {"English", "English"},
      {"русский", "русский"},
      {"Español", "Español"},
      {"Deutsch", "Deutsch"},
      {"Français", "français"},
      {"Italiano", "Italiano"},
      {"Português", "Português"},
      {"Türkçe", "Türkçe"},
      {"中文", "中文"},
      {"tlhIngan (Klingon)", "tlhIngan-Klingon"},
  }};
  TextTable table;  // no catalogues: the own names need none
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    EXPECT_EQ(languages()[lang].own_name, expected[lang].first);
    EXPECT_EQ(languages()[lang].caption, expected[lang].second);
    table.scr_translate(lang);
    EXPECT_EQ(table.get("_LANGUAGE"), expected[lang].first) << lang;
  }
}

TEST(TextTable, IndexOutsideTheTenShowsEnglishAndIsReturned) {
  TextTable table;
  table.scr_translate(kChinese);
  for (double bad : {-1.0, 10.0, 99.0, 2.5, std::numeric_limits<double>::quiet_NaN()}) {
    // Chinese is chosen again before each bad index; otherwise English left over from the previous
    // round would let the checks below pass.
    table.scr_translate(kChinese);
    const double back = table.scr_translate(bad);
    // NaN is unequal even to itself, so comparing it would fail though it came back unchanged.
    if (!std::isnan(bad)) {
      EXPECT_EQ(back, bad);
    }
    EXPECT_EQ(table.language(), kEnglish) << bad;
    EXPECT_EQ(table.get("_LANGUAGE"), "English") << bad;
    EXPECT_EQ(table.get("_OR"), "OR") << bad;
    // 2.5 also gives English: a fraction is refused, not cut down to 2.
    EXPECT_EQ(language_index(bad), kEnglish);
  }
  EXPECT_EQ(table.scr_translate(3.0), 3.0);
  EXPECT_EQ(table.language(), 3);
}

TEST(TextTable, HelpTextsByNumber) {
  const TextTable table;
  EXPECT_EQ(table.help_text(1), "tap anywhere#to move");
  EXPECT_EQ(table.help_text(14), "turbo station#throws you#really fast!");
  EXPECT_EQ(table.help_text(16), "Tap ->");
  // Numbers run from 1 to 16; the neighbours on both sides, 0 and 17, give an empty text.
  EXPECT_EQ(table.help_text(0), "");
  EXPECT_EQ(table.help_text(17), "");
}

TEST(TextTable, FillInReplacesEveryPlaceholder) {
  const std::pair<const char*, const char*> cases[] = {
      {"Sector - @", "Sector - 12"},
      {"星区 @ 通关", "星区 12 通关"},
      {"@ of @", "12 of 12"},
      {"no number", "no number"},
      {"", ""},
  };
  for (const auto& [text, filled] : cases) EXPECT_EQ(fill_in(text, "12"), filled) << text;
}

TEST(TextTable, LokalizasyonKeepsItsArgument) {
  EXPECT_EQ(planet_name_as_written("Mars"), "Mars");
  EXPECT_EQ(planet_name_as_written("Уран 中"), "Уран 中");
  EXPECT_EQ(planet_name_as_written(""), "");
}

// A data directory with hand-made catalogues, to show how the table treats each file.
class TextTableCatalogues : public testing::Test {
 protected:
  // The folder is named after the running test, so tests of this fixture do not share files.
  // Clearing it first removes what an interrupted run may have left.
  void SetUp() override {
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("text_table_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "text");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void write(std::string_view stem, std::string_view body) {
    std::ofstream(dir_ / "text" / (std::string(stem) + ".po"))
        << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        << body;
  }
  std::filesystem::path dir_;
};

TEST_F(TextTableCatalogues, TranslatedKeysShowAndTheRestStaysEnglish) {
  write("de",
        "msgid \"_PLAY\"\nmsgstr \"Spielen\"\n"
        "msgid \"_NO\"\nmsgstr \"\"\n"  // untranslated
        "#, fuzzy\nmsgid \"_YES\"\nmsgstr \"Jawohl\"\n"
        "msgid \"_LANGUAGE\"\nmsgstr \"Germanisch\"\n"
        "msgid \"_yazi15\"\nmsgstr \"<- Klick\"\n");
  TextTable table;
  table.scr_translate(3);
  const auto problems = table.load_translations(dir_);
  EXPECT_TRUE(table.has_catalogue(3));
  // Loading re-applies the language already chosen.
  EXPECT_EQ(table.get("_PLAY"), "Spielen");
  EXPECT_EQ(table.get("_NO"), "No");
  EXPECT_EQ(table.get("_YES"), "Yes");           // a draft is not shown
  EXPECT_EQ(table.get("_LANGUAGE"), "Deutsch");  // the own name is fixed
  EXPECT_EQ(table.get("_yazi15"), "<- Tap");     // the arrows read the same everywhere
  EXPECT_EQ(table.get("_OR"), "OR");             // not in this catalogue
  table.scr_translate(kEnglish);
  EXPECT_EQ(table.get("_PLAY"), "Play");
  // Only the eight missing files are reported.
  ASSERT_EQ(problems.size(), 8u);
  // Nine languages besides English less German make eight, so the empty, fuzzy and fixed entries
  // above add no report.
  for (const auto& p : problems) EXPECT_NE(p.find(": missing; "), std::string::npos) << p;
}

TEST_F(TextTableCatalogues, BrokenFileKeepsEnglishAndSaysWhere) {
  // The first entry is well formed and the second lacks its closing quote, which shows that one
  // fault discards the whole file.
  write("fr", "msgid \"_PLAY\"\nmsgstr \"Jouer\"\nmsgid \"_NO\"\nmsgstr \"Non\n");
  write("it", "msgid \"_PLAY\"\nmsgstr \"Gioca\"\n");
  TextTable table;
  const auto problems = table.load_translations(dir_);
  EXPECT_FALSE(table.has_catalogue(4));
  EXPECT_TRUE(table.has_catalogue(5));
  table.scr_translate(4);
  EXPECT_EQ(table.get("_PLAY"), "Play");  // nothing of the broken file is used
  EXPECT_EQ(table.get("_LANGUAGE"), "Français");
  EXPECT_EQ(table.get("_OR"), "OR");
  table.scr_translate(5);
  EXPECT_EQ(table.get("_PLAY"), "Gioca");
  const std::string expected = "text/fr.po:7: unterminated string; French stays English";
  EXPECT_NE(std::find(problems.begin(), problems.end(), expected), problems.end());
}

TEST_F(TextTableCatalogues, UnknownKeysAreIgnoredAndReportedAndOrIsTranslated) {
  write("es",
        "msgid \"_PLAY\"\nmsgstr \"Jugar\"\n"
        "msgid \"_FLY\"\nmsgstr \"Volar\"\n"
        "msgid \"_OR\"\nmsgstr \"O\"\n");
  TextTable table;
  const auto problems = table.load_translations(dir_);
  table.scr_translate(2);
  EXPECT_EQ(table.get("_PLAY"), "Jugar");
  EXPECT_EQ(table.get("_OR"), "O");
  EXPECT_EQ(table.get("_FLY"), "");
  EXPECT_NE(std::find(problems.begin(), problems.end(), "text/es.po:6: unknown key _FLY ignored"),
            problems.end());
  EXPECT_EQ(std::find_if(problems.begin(), problems.end(),
                         [](const std::string& p) { return p.rfind("text/es.po:8:", 0) == 0; }),
            problems.end());
}

TEST_F(TextTableCatalogues, ReloadingWithABrokenFileDropsTheOldTexts) {
  write("ru", "msgid \"_PLAY\"\nmsgstr \"Играть\"\n");
  TextTable table;
  table.load_translations(dir_);
  table.scr_translate(kRussian);
  EXPECT_EQ(table.get("_PLAY"), "Играть");
  write("ru", "msgid \"_PLAY\"\nmsgstr Играть\n");
  // The language is not chosen again: the failed load itself must drop the old text while Russian
  // stays selected.
  table.load_translations(dir_);
  EXPECT_EQ(table.get("_PLAY"), "Play");
  EXPECT_EQ(table.language(), kRussian);
}

TEST_F(TextTableCatalogues, MissingDataDirectoryLeavesEnglish) {
  TextTable table;
  const auto problems = table.load_translations(dir_ / "nowhere");
  EXPECT_EQ(problems.size(), 9u);
  // Starts at 1 because English, number 0, needs no catalogue; the other nine each gave a problem.
  for (int lang = 1; lang < kLanguageCount; ++lang) {
    EXPECT_FALSE(table.has_catalogue(lang));
    table.scr_translate(lang);
    EXPECT_EQ(table.get("_CONTINUE"), "Continue?");
  }
}

}  // namespace
}  // namespace game

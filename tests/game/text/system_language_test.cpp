#include "game/text/system_language.h"

#include <gtest/gtest.h>

namespace {

TEST(SystemLanguage, TheLocaleVariablesNameALanguageAsGettextReadsThem) {
  struct Case {
    const char *language, *lc_all, *lc_messages, *lang;
    int expected;
  } cases[] = {
      {"", "", "", "de_DE.UTF-8", 3},
      {"", "", "", "pt_BR.UTF-8", 6},
      {"", "", "", "zh_CN.UTF-8", 8},
      {"", "", "", "tlh", 9},
      {"", "", "", "en_GB.UTF-8", 0},
      {"", "", "", "nl_NL.UTF-8", -1},
      {"", "", "", "", -1},
      {"", "", "", "C.UTF-8", -1},
      // LC_ALL before LC_MESSAGES before LANG.
      {"", "ru_RU.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", 1},
      {"", "", "fr_FR.UTF-8@euro", "de_DE.UTF-8", 4},
      // LANGUAGE's preferences first, the first known one wins, then the locale.
      {"nl:it:de", "", "", "tr_TR.UTF-8", 5},
      {"nl:sv", "", "", "tr_TR.UTF-8", 7},
      // In the C locale gettext ignores LANGUAGE.
      {"de", "C", "", "", -1},
      {"de", "", "", "POSIX", -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::language_from_locale(c.language, c.lc_all, c.lc_messages, c.lang), c.expected)
        << "LANGUAGE=" << c.language << " LC_ALL=" << c.lc_all << " LC_MESSAGES=" << c.lc_messages
        << " LANG=" << c.lang;
}

}  // namespace

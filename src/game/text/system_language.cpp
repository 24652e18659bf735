/*
 * Turns the locale variables into an index in the language table, or -1. system_language reads the
 * environment, language_from_locale settles which variables count, and index_of matches each name
 * by its bare language code.
 */
#include "game/text/system_language.h"

#include <cstdlib>

#include "game/text/text_table.h"

namespace game {

namespace {

// "de_DE.UTF-8@euro" → "de".
std::string_view language_code(std::string_view name) {
  std::size_t end = name.find_first_of("_.@-");
  return name.substr(0, end);
}

int index_of(std::string_view name) {
  // An empty code never matches, so blank items in LANGUAGE are skipped.
  std::string_view code = language_code(name);
  if (code == "en") return kEnglish;
  for (int i = 0; i < kLanguageCount; ++i)
    if (!code.empty() && languages()[i].file_stem == code) return i;
  return -1;
}

std::string_view env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string_view(v) : std::string_view();
}

}  // namespace

int language_from_locale(std::string_view language, std::string_view lc_all,
                         std::string_view lc_messages, std::string_view lang) {
  std::string_view locale = !lc_all.empty() ? lc_all : !lc_messages.empty() ? lc_messages : lang;
  // Checked before LANGUAGE is read, so a "C.UTF-8" locale gives -1 whatever LANGUAGE lists.
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.")
    return -1;
  while (!language.empty()) {
    std::size_t colon = language.find(':');
    // With "xx:de_AT", "xx" gives -1 and the loop moves on to "de".
    int i = index_of(language.substr(0, colon));
    if (i >= 0) return i;
    language = colon == std::string_view::npos ? std::string_view() : language.substr(colon + 1);
  }
  return index_of(locale);
}

int system_language() {
  return language_from_locale(env("LANGUAGE"), env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

}  // namespace game

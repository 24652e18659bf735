#pragma once

#include <string_view>

namespace game {

// The interface language a desktop session asks for, read as gettext reads the locale:
// the locale is the first set of LC_ALL, LC_MESSAGES and LANG; unless it is "C" or "POSIX",
// the colon-separated preferences of LANGUAGE come first, then the locale itself. Returns
// the index of the first of the ten languages named ("de_DE.UTF-8" → German, "pt_BR" →
// Portuguese, "en_GB" → English), or -1 when none is.
int language_from_locale(std::string_view language, std::string_view lc_all,
                         std::string_view lc_messages, std::string_view lang);

// language_from_locale over this process's environment.
int system_language();

}  // namespace game

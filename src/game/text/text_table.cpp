/*
 * Keeps the built-in English texts, reads the other languages' catalogues and serves the texts of
 * the language in force. A key's position in the table is its slot in every per-key vector here,
 * so a name is turned into an index before anything is read. load_translations fills catalogues_
 * through load_one; scr_translate then copies the chosen texts into current_, which get and
 * help_text read. A changed catalogue therefore shows only after scr_translate has run again.
 */
#include "game/text/text_table.h"

#include <cmath>

#include "game/text/text_po_file.h"

namespace game {
namespace {

// A row's position is the stored language index, and kEnglish, kRussian and kChinese name rows 0,
// 1 and 8, so reordering rows would switch players to another language. A row too many fails to
// compile, but a missing one leaves an empty Language at the end.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {"English", "en", "English", "English"},
    {"Russian", "ru", "русский", "русский"},
    {"Spanish", "es", "Español", "Español"},
    {"German", "de", "Deutsch", "Deutsch"},
    {"French", "fr", "Français", "français"},
    {"Italian", "it", "Italiano", "Italiano"},
    {"Portuguese", "pt", "Português", "Português"},
    {"Turkish", "tr", "Türkçe", "Türkçe"},
    {"Chinese", "zh", "中文", "中文"},
    {"Klingon", "tlh", "tlhIngan (Klingon)", "tlhIngan-Klingon"},
}};

// Add a key anywhere in a block of its own subsystem; the table's size follows.
constexpr TextKey kKeyTable[] = {
    {"_YES", "Yes"},
    {"_NO", "No"},
    {"_SOUND", "Sound"},
    {"_MUSIC", "Music"},
    {"_LANGUAGE", "English"},
    {"_SHOW_FPS", "Show FPS"},
    {"_BATTERY_FRIENDLY", "Battery#Friendly"},
    {"_INFO", "Info"},
    {"_RESET_GAME_DATA", "Reset#Game Data"},
    {"_LOG_IN", "Log In"},
    {"_LOG_OUT", "Log Out"},
    {"_ARE_YOU_SURE", "Are You Sure?"},
    {"_PLAY", "Play"},
    {"_OWNED", "Owned"},
    {"_yazi1", "tap anywhere#to move"},
    {"_yazi2", "this rotates you!"},
    {"_yazi3", "this is a station#you can take#a breath here"},
    {"_yazi4", "be careful!"},
    {"_yazi5", "sometimes#you have#to be patient!"},
    {"_yazi6", "and sometimes"},
    {"_yazi7", "you#have#to#be#quick!"},
    {"_yazi8", "stars are#your only friends"},
    {"_yazi9", "so fast!!!"},
    {"_yazi10", "turbo station"},
    {"_yazi11", "turbo station"},
    {"_yazi12", "it throws#you really#fast"},
    {"_yazi13", "collect stars#to unlock#planets"},
    {"_yazi14", "turbo station#throws you#really fast!"},
    {"_yazi15", "<- Tap"},
    {"_yazi16", "Tap ->"},
    {"_LEVELFAILED", "Sector Failed"},
    {"_LEVELCLEARED", "Sector @ Cleared"},
    {"_CONTINUE", "Continue?"},
    {"_BEST", "Best"},
    {"_OR", "OR"},
    // The advert continue button's face: before the advert, and after it to play on.
    {"_WATCH_ADS", "WATCH#ADS"},
    {"_GO", "GO"},
    // The level editor and the exhaust editor.
    {"_LE_SAVE_FIRST", "You must save the level first!"},
    {"_LE_SECONDS", "Seconds for this sector:"},
    {"_LE_CHOOSE_SLOT", "Choose a slot first:#load one or save into one."},
    {"_LE_IMPORT", "Level file to import into slot @:"},
    {"_LE_EXPORT", "Level file to write slot @ to:"},
    {"_LE_NOT_A_LEVEL", "Nothing was changed.#This is not a level file:"},
    {"_LE_EXPORTED", "Slot @ was written to:"},
    {"_PE_NAME", "Exhaust style name:"},
    {"_LE_PROBLEMS", "This level has problems:"},
    {"_LE_MORE_PROBLEMS", "... and @ more"},
    // The toast of a posted achievement.
    {"_ACHIEVEMENT_UNLOCKED", "Achievement unlocked"},
    // The desktop's screenshot key.
    {"_SCREENSHOT_SAVED", "Screenshot saved:"},
    {"_SCREENSHOT_FAILED", "Screenshot failed"},
    // Best-run replays.
    {"_REPLAY", "REPLAY"},
    {"_REPLAY_STOP", "tap to stop"},
    {"_REPLAY_NONE", "No best run kept for this sector"},
    {"_REPLAY_DAMAGED", "The best run could not be read"},
    {"_REPLAY_OUTDATED", "The sector has changed"},
    // The galaxy map: the sign past the last planet, and a bonus node's labels (open, and
    // the sector that opens it).
    {"_COMING_SOON", "Coming soon"},
    {"_BONUS_NODE", "Bonus#@"},
    {"_UNLOCK_AT", "Unlock#Level @"},
    // Notices about the save files (a path follows on its own line).
    {"_SAVE_DAMAGED",
     "Parts of your save file#could not be read. Everything#readable was kept; the#original was "
     "copied to"},
    {"_SAVE_FAILED", "Your progress could not#be saved to"},
    {"_SAVE_FAILED_CHECK", "Check that the folder is#writable and the disk#is not full."},
    {"_ACHIEVEMENTS_DAMAGED", "The achievements file#could not be read.#It was kept as"},
    // A sector's caption, its end panels and the loading screen.
    {"_SECTOR", "Sector - @"},
    {"_BONUS_SECTOR", "Bonus Sector"},
    {"_BONUS_FINISHED", "BONUS @ FINISHED"},
    {"_BONUS_FAILED", "BONUS @ FAILED"},
    {"_NEW_BONUS", "NEW BONUS"},
    {"_USE", "Use"},
    {"_LOADING", "LOADING"},
    // The shop: how else a ship is won (above its buy button), the word on a bought ship's
    // pack, and the boosts' descriptions (ship and boost names stay as written).
    {"_SHOP_UNLOCK", "FINISH SECTOR @#OR"},
    {"_SHOP_TAP", "TAP"},
    {"_BOOST_MAGNET_D", "Attract those shiny stars and coins"},
    {"_BOOST_MAGNET3_D", "3 Attract those shiny stars and coins"},
    {"_BOOST_SPEED_D", "Maximize your speed"},
    // The house advert shown after a lost sector.
    {"_AD_SHOP", "STARLANE SHOP"},
    {"_AD_WAITING", "New ships and fuels are waiting"},
    {"_AD_OPEN_SHOP", "Open the shop#from the map"},
    {"_AD_LABEL", "ADVERTISEMENT"},
    // The titles of the achievements and leaderboards views.
    {"_ACHIEVEMENTS", "ACHIEVEMENTS"},
    {"_LEADERBOARDS", "LEADERBOARDS"},
    // The views' small lines; "@" is a count or a range of sectors, "$" a planet's name.
    {"_ACH_SUMMARY", "@ unlocked"},
    {"_DRAG_TO_SCROLL", "Drag to scroll"},
    {"_LB_SUMMARY", "Your best total per planet"},
    {"_LB_FOOTER", "Milliseconds left on the clock, summed"},
    {"_LB_TITLE", "$ - total time left"},
    {"_LB_SECTORS", "Sectors @"},
    // The achievements' names and how to earn them (the toast shows the names too).
    {"_ACH_ALONE", "Lone Flight"},
    {"_ACH_ALONE_D", "Climb clear of the opening scene on your own."},
    {"_ACH_MARS", "Red Horizon"},
    {"_ACH_JUPITER", "Storm Giant"},
    {"_ACH_SATURN", "Ring Road"},
    {"_ACH_URANUS", "Tilted World"},
    {"_ACH_NEPTUNE", "Deep Blue Yonder"},
    {"_ACH_PLUTO", "The Far Rim"},
    {"_ACH_UNLOCK_D", "Gather enough stars to open the way to $."},
    {"_ACH_KLINGON", "Warrior's Tongue"},
    {"_ACH_KLINGON_D", "Clear six sectors with the game set to Klingon."},
    {"_ACH_UNDYING", "Unbroken Run"},
    {"_ACH_UNDYING_D", "Clear ten sectors in a row without losing your ship."},
    {"_ACH_BRINGITON", "Back for More @"},
    {"_ACH_BRINGITON_D", "Take off again after @ lost ships."},
    {"_ACH_SLIME", "Sticky Situation @"},
    {"_ACH_SLIME_D", "Bump into the giant slime @ times."},
    {"_ACH_MINE", "Demolition Crew @"},
    {"_ACH_MINE_D", "Set off @ mine blasts."},
    {"_ACH_REVERSE", "Rewind"},
    {"_ACH_REVERSE_D", "Spin the menu globe backwards."},
    {"_ACH_SATELLITE", "Station Keeping"},
    {"_ACH_SATELLITE_D", "Give the space station on the main menu a nudge."},
    {"_ACH_METEORS", "Rock Pile"},
    {"_ACH_METEORS_D", "Push three meteors together on the main menu."},
    {"_ACH_MERCURY", "Close to the Sun"},
    {"_ACH_VENUS", "Behind the Clouds"},
    {"_ACH_OPEN_D", "Open the way to $."},
    {"_ACH_EARTH", "Homecoming"},
    {"_ACH_EARTH_D", "Fly all the way back to Earth."},
    {"_ACH_GOLD", "$ in Gold"},
    {"_ACH_GOLD_D", "Earn the gold medal in every sector of $."},
    // The credits (names and licences stay as written).
    {"_CR_MADE_BY", "Made by the Starlane team"},
    {"_CR_TEAM", "Starlane team"},
    {"_CR_DESIGN", "Game design"},
    {"_CR_PROGRAMMING", "Programming"},
    {"_CR_ART", "Art and animation"},
    {"_CR_SOUND", "Music and sound"},
    {"_CR_SECTORS", "Sector design"},
    {"_CR_TRANSLATIONS", "Translations"},
    {"_CR_BUILT_WITH", "Built with"},
    {"_CR_FONTS", "Fonts"},
    {"_CR_TOOLS", "Tools"},
    {"_CR_THANKS", "Thank you for flying with us!"},
    // The button of the message and question dialogs.
    {"_OK", "OK"},
};
constexpr std::span<const TextKey> kKeys{kKeyTable};

constexpr size_t kFirstHint = 14;  // `_yazi1`
constexpr int kHintCount = 16;

// Returns the first match from the top, so a key listed twice answers only with its upper row. An
// unknown key gives -1, which callers must test before using the result as a slot.
constexpr int index_of(std::string_view key) {
  for (size_t i = 0; i < kKeys.size(); ++i) {
    if (kKeys[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

// Worked out while compiling, so scr_translate compares numbers, not strings. Were `_LANGUAGE`
// renamed in the table only, this would become -1, match no slot and quietly drop the key's
// special rule.
constexpr int kLanguageKey = index_of("_LANGUAGE");
constexpr int kArrowLeftKey = index_of("_yazi15");
constexpr int kArrowRightKey = index_of("_yazi16");
// help_text reaches hints by arithmetic, so their sixteen rows must stand together in number
// order. These checks pin the two ends, 14 and 14 + 16 - 1 = 29; the order between them has to be
// kept by hand. A key added above `_yazi1` means raising kFirstHint.
static_assert(index_of("_yazi1") == static_cast<int>(kFirstHint));
static_assert(index_of("_yazi16") == static_cast<int>(kFirstHint) + kHintCount - 1);

// Lookups return references, so a miss needs a string that outlives the call; a temporary would
// dangle.
const std::string& empty_text() {
  static const std::string empty;
  return empty;
}

}  // namespace

const std::array<Language, kLanguageCount>& languages() {
  return kLanguages;
}

int language_index(double language) {
  // Both tests must pass before the cast, because converting NaN or a number too large for int is
  // undefined. So 3 gives 3, while 2.5, -1, 10 and NaN give English.
  if (!std::isfinite(language) || language != std::floor(language)) return kEnglish;
  if (language < 0 || language >= kLanguageCount) return kEnglish;
  return static_cast<int>(language);
}

std::span<const TextKey> text_keys() {
  return kKeys;
}

// Each vector gets one empty string per key before anything indexes it: scr_translate writes
// current_ without a bounds check, and catalogue_text may be called before any catalogue is
// loaded.
TextTable::TextTable() {
  current_.resize(kKeys.size());
  for (Texts& c : catalogues_) c.resize(kKeys.size());
  scr_translate(kEnglish);
}

std::vector<std::string> TextTable::load_translations(const std::filesystem::path& data_dir) {
  std::vector<std::string> problems;
  for (int lang = 0; lang < kLanguageCount; ++lang) {
    if (lang == kEnglish) continue;
    const auto file = data_dir / "text" / (std::string(kLanguages[lang].file_stem) + ".po");
    auto found = load_one(lang, file);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  // current_ holds copies, so the new catalogues stay unseen until the language in force is
  // applied again.
  scr_translate(language_);
  return problems;
}

std::vector<std::string> TextTable::load_one(int lang, const std::filesystem::path& file) {
  std::vector<std::string> problems;
  const std::string where = "text/" + file.filename().string();
  const std::string fallback = std::string(kLanguages[lang].english_name) + " stays English";
  // Emptied before the file is read, so a repeated load that fails falls back to English instead
  // of keeping earlier texts. The slots must exist even then, because scr_translate indexes them.
  catalogues_[lang] = Texts(kKeys.size());
  loaded_[lang] = false;

  PoFile po = read_po_file(file);
  if (!po.ok()) {
    // A message that opens with a line number joins the path directly, as in "text/de.po:12:
    // unterminated string"; others get a space after the colon. front() is allowed because a
    // failed ok() means the error is not empty.
    const char* sep = po.error.front() >= '0' && po.error.front() <= '9' ? ":" : ": ";
    problems.push_back(where + sep + po.error + "; " + fallback);
    return problems;
  }
  for (auto& entry : po.entries) {
    const int key = index_of(entry.msgid);
    const std::string at = where + ":" + std::to_string(entry.line) + ": ";
    if (key < 0) {
      problems.push_back(at + "unknown key " + entry.msgid + " ignored");
    } else if (!entry.fuzzy) {
      // Fuzzy entries do not get here, so their slots normally stay empty and show English. If a
      // key comes twice, the later entry that is not fuzzy wins.
      catalogues_[lang][key] = std::move(entry.msgstr);
    }
  }
  // Set even when some keys were unknown or untranslated: it tells that the file was read, not
  // that it is complete.
  loaded_[lang] = true;
  return problems;
}

// Fills every slot by the first rule that fits, so the fixed keys must be tested before the
// catalogue. Strings are assigned in place and current_ keeps its size after construction, so a
// reference from get() survives a language change and then reads the new text.
double TextTable::scr_translate(double language) {
  const int lang = language_index(language);
  for (size_t i = 0; i < kKeys.size(); ++i) {
    const int key = static_cast<int>(i);
    if (lang == kEnglish) {
      current_[i] = kKeys[i].english;
    } else if (key == kLanguageKey) {
      // German reads "Deutsch" here whatever de.po gives for this key, and even when that file
      // could not be read.
      current_[i] = kLanguages[lang].own_name;
    } else if (key == kArrowLeftKey || key == kArrowRightKey) {
      current_[i] = kKeys[i].english;
    } else if (!catalogues_[lang][i].empty()) {
      // An empty slot means no translation, so a catalogue cannot blank out a text on purpose.
      current_[i] = catalogues_[lang][i];
    } else {
      current_[i] = kKeys[i].english;
    }
  }
  language_ = lang;
  // The argument comes back, not the index applied: 42 shows English and makes language() 0, yet
  // returns 42.
  return language;
}

const std::string& TextTable::get(std::string_view key) const {
  const int i = index_of(key);
  return i < 0 ? empty_text() : current_[i];
}

const std::string& TextTable::help_text(int number) const {
  if (number < 1 || number > kHintCount) return empty_text();
  // Hint 1 reads slot 14 and hint 16 slot 29. Without the range test, 0 would read `_OWNED` and 17
  // `_LEVELFAILED`.
  return current_[kFirstHint + number - 1];
}

bool TextTable::has_catalogue(int language) const {
  if (language == kEnglish) return true;
  return language > 0 && language < kLanguageCount && loaded_[language];
}

const std::string& TextTable::catalogue_text(int language, std::string_view key) const {
  const int i = index_of(key);
  if (i < 0 || language <= 0 || language >= kLanguageCount) return empty_text();
  // The raw catalogue text, without the fallback or the fixed keys, so it can differ from what
  // get() returns for the same key.
  return catalogues_[language][i];
}

// Working byte by byte suits UTF-8, where no byte of a multi-byte character equals an ASCII sign.
// The value is not searched again, so an "@" inside it stays.
std::string fill_in(std::string_view text, std::string_view value) {
  std::string out;
  for (char c : text) {
    if (c == '@')
      out += value;
    else
      out += c;
  }
  return out;
}

// When a text needs both a name and a count, the second call also searches what the first put in:
// a name holding "@" would be altered if fill_in came last.
std::string fill_in_name(std::string_view text, std::string_view name) {
  std::string out;
  for (char c : text) {
    if (c == '$')
      out += name;
    else
      out += c;
  }
  return out;
}

std::string planet_name_as_written(std::string_view text) {
  return std::string(text);
}

}  // namespace game

/*
 * Registers the screens of one table by id and name alone, then hands over to the sector screen's
 * own registration, and starts the game by entering its first screen.
 */
#include "game/frame/screens.h"

#include "game/game.h"
#include "game/sector/sector_screen.h"

namespace game {

namespace {

struct ScreenName {
  int id;
  const char* name;
};

constexpr ScreenName kScreens[] = {
    {kInit, "init"},
    {kMenu, "Menu"},
    {kMap, "Map"},
    {kPref, "Pref"},
    {kInfo, "Info"},
    {kLanguage, "Language"},
    {kGarage, "Garage"},
    {kShop, "Shop"},
    {kReset, "Reset"},
    {kGame, "game"},
    {kParticularEditor, "ParticularEditor"},
    {kLevel0, "Level_0"},
    {kLevel0d, "Level_0_d"},
    {kEditor, "editor"},
    {kLoading, "_loading"},
};

}  // namespace

void register_screens(Game& g) {
  for (const ScreenName& s : kScreens) {
    engine::ScreenDef def;
    def.id = s.id;
    def.name = s.name;
    g.rt.add_screen(def);
  }
  register_sector_screen(g);
}

void start(Game& g, std::optional<int> start_screen) {
  // kInit is entered even when another screen is asked for, so the requested one always follows
  // it.
  g.rt.enter_screen(kInit);
  if (start_screen) g.rt.enter_screen(*start_screen);
}

}  // namespace game

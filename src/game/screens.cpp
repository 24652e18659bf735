/*
 * Ties the object kinds and screens of the game into the runtime and makes the first screen
 * changes. register_screens passes the kind registry, or the whole game where a module takes it,
 * to one module after another, and then has the screens add themselves. start depends on that
 * having run, because it enters screens by id and asks the runtime whether an id has a definition.
 */
#include "game/screens.h"

#include <cstdio>

#include "game/editor/editor_screen.h"
#include "game/exhaust_editor/exhaust_editor.h"
#include "game/frame/achievement_toast.h"
#include "game/frame/back_control.h"
#include "game/frame/fps_meter.h"
#include "game/frame/menu.h"
#include "game/frame/navigation.h"
#include "game/frame/notice.h"
#include "game/frame/services_view.h"
#include "game/frame/startup.h"
#include "game/game.h"
#include "game/garage/garage_screen.h"
#include "game/garage/preview_ship.h"
#include "game/garage/shop.h"
#include "game/intro/intro_screens.h"
#include "game/map/bonus.h"
#include "game/map/map_screen.h"
#include "game/sector/replay.h"
#include "game/sector/sector_screen.h"
#include "game/settings/info_screen.h"
#include "game/settings/language_screen.h"
#include "game/settings/reset_screen.h"
#include "game/settings/settings_button.h"
#include "game/settings/settings_screen.h"
#include "game/ui/key_focus.h"

namespace game {

void register_screens(Game& g) {
  engine::KindRegistry& kinds = g.rt.kinds();
  register_navigation_kinds(kinds);
  register_back_control(g);
  register_startup_kinds(kinds);
  register_fps_meter(kinds);
  register_notice(kinds);
  register_achievement_toast(kinds);
  register_key_focus(kinds);
  register_replay_kinds(kinds);
  register_menu_kinds(kinds);
  register_services_views(kinds);
  register_settings_button(kinds);
  register_language_kinds(kinds);
  register_preview_ship(kinds);
  register_shop_kinds(kinds);
  register_garage_kinds(kinds);
  register_settings_kinds(kinds);
  register_info_kinds(kinds);
  register_reset_kinds(kinds);
  register_intro_kinds(kinds);
  register_editor_kinds(g);
  register_exhaust_editor_kinds(kinds);
  register_map_kinds(kinds);

  register_loading_screen(g);
  register_init_screen(g);
  register_menu_screen(g);
  register_language_screen(g);
  register_settings_screen(g);
  register_info_screen(g);
  register_reset_screen(g);
  register_intro_screens(g);
  register_sector_screen(g);
  register_shop_screen(g);
  register_garage_screen(g);
  register_editor_screen(g);
  register_exhaust_editor_screen(g);
  register_map_screen(g);
}

bool start(Game& g, std::optional<int> start_screen, std::optional<int> start_bonus) {
  g.rt.enter_screen(kInit);
  // A start bonus takes precedence: when both are given, start_screen is not looked at. An empty
  // `why` means that the sector started; any other text is printed and becomes a false result.
  if (start_bonus) {
    std::string why = start_bonus_from_map(g, *start_bonus);
    if (!why.empty()) std::fprintf(stderr, "starlane: %s\n", why.c_str());
    return why.empty();
  }
  if (!start_screen) return true;
  // An id without a screen definition is not a failure: the start-up screen entered above stays
  // and the result is still true. kLoading is turned down the same way although it is registered.
  if (*start_screen == kLoading || !g.rt.screen_def(*start_screen)) {
    std::fprintf(stderr, "starlane: there is no screen %d; starting from the start-up screen\n",
                 *start_screen);
    return true;
  }
  g.rt.enter_screen(*start_screen);
  return true;
}

}  // namespace game

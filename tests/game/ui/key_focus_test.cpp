// The menus work from the keyboard alone: Tab and the arrows move a visible focus, Enter
// or Space press the focused button as a tap would, and in flight Space still thrusts.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct Outcome {
  int code = -1;
  nlohmann::json dump;
};

// Runs the game headless from the menu with an input script; returns the state dump.
Outcome run_menu(const std::string& name, const std::string& script, int frames,
                 int start_screen = 1) {
  auto dir = std::filesystem::path(::testing::TempDir()) / "starlane_focus" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "input.txt") << script;
  std::string cmd = std::string(STARLANE_BINARY) + " --headless --frames " +
                    std::to_string(frames) + " --save-dir " + (dir / "save").string() +
                    " --start-screen " + std::to_string(start_screen) + " --input " +
                    (dir / "input.txt").string() + " --dump-state " + (dir / "dump.json").string() +
                    " >/dev/null 2>&1";
  Outcome r;
  int status = std::system(cmd.c_str());
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(dir / "dump.json");
  if (in) r.dump = nlohmann::json::parse(in, nullptr, false);
  return r;
}

std::string keys(int frame, const std::string& key) {
  return std::to_string(frame) + " key " + key + " down\n" + std::to_string(frame + 1) + " key " +
         key + " up\n";
}

const nlohmann::json* focus_entity(const nlohmann::json& dump) {
  for (const auto& e : dump["entities"])
    if (e["kind"] == "o_key_focus") return &e;
  return nullptr;
}

TEST(KeyFocus, TabsAndEnterOpenTheMapFromTheMenu) {
  // The Play button first, then the bottom row from the left: settings, achievements, map.
  std::string script =
      keys(10, "Tab") + keys(14, "Tab") + keys(18, "Tab") + keys(22, "Tab") + keys(30, "Return");
  Outcome r = run_menu("map", script, 45);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(r.dump["screen"]["id"], 2) << "the map";
}

TEST(KeyFocus, ArrowsMoveTheWayTheyPointAndSpacePresses) {
  // Down from Play reaches the bottom row; Right from there steps along it; Left comes back.
  std::string script = keys(10, "Tab") + keys(14, "Down") + keys(18, "Right") + keys(22, "Right") +
                       keys(26, "Left") + keys(30, "Right") + keys(40, "Space");
  Outcome r = run_menu("arrows", script, 60);
  ASSERT_EQ(r.code, 0);
  EXPECT_NE(r.dump["screen"]["id"], 1) << "Space pressed a button and left the menu";
}

TEST(KeyFocus, TheFocusHidesAtATouchAndNothingIsPressedWithoutIt) {
  Outcome shown = run_menu("shown", keys(10, "Tab"), 20);
  ASSERT_NE(focus_entity(shown.dump), nullptr);
  EXPECT_TRUE((*focus_entity(shown.dump))["vars"]["shown"]);

  Outcome hidden = run_menu("hidden", keys(10, "Tab") + "14 down 5 5\n15 up\n", 20);
  ASSERT_NE(focus_entity(hidden.dump), nullptr);
  EXPECT_FALSE((*focus_entity(hidden.dump))["vars"]["shown"]);
  EXPECT_EQ(hidden.dump["screen"]["id"], 1);
}

TEST(KeyFocus, SpaceStillThrustsInFlight) {
  // Sector 1 from the sector screen: Tab shows the focus, then Space is held for a second.
  std::string script = keys(20, "Tab") + "30 key Space down\n90 key Space up\n";
  Outcome flown = run_menu("flight", script, 95, 9);
  Outcome still = run_menu("still", keys(20, "Tab"), 95, 9);
  ASSERT_EQ(flown.code, 0);
  auto hero_y = [](const nlohmann::json& dump) {
    for (const auto& e : dump["entities"])
      if (e["kind"] == "o_Hero_v2") return e["y"].get<double>();
    return 0.0;
  };
  EXPECT_EQ(flown.dump["screen"]["id"], 9);
  EXPECT_LT(hero_y(flown.dump), hero_y(still.dump) - 100) << "the rocket climbed";
}

}  // namespace

namespace {

int screen_of(const Outcome& r) {
  return r.dump["screen"]["id"].get<int>();
}

double hudmenu_of(const Outcome& r) {
  return r.dump["state"]["hudmenu"].get<double>();
}

}  // namespace

// The focus rests only on what is drawn and in reach: in a sector's first seconds the back
// control and the boosts are not drawn yet, and under the pause menu's veil only the menu
// is in reach. Enter on the first stop shows where the focus went.
TEST(KeyFocus, TheFocusStopsOnlyOnButtonsThatAreDrawnAndInReach) {
  // Sector 1's first seconds: the pause button is the only stop, so Enter pauses.
  Outcome early = run_menu("early", keys(5, "Tab") + keys(10, "Return"), 20, 9);
  ASSERT_EQ(early.code, 0);
  EXPECT_EQ(screen_of(early), 9) << "the focus was on the back control";
  EXPECT_EQ(hudmenu_of(early), 1) << "the pause button was pressed";
  // Three more Tabs come back to the same button: nothing hidden lies between.
  Outcome round = run_menu(
      "round",
      keys(5, "Tab") + keys(9, "Tab") + keys(13, "Tab") + keys(17, "Tab") + keys(22, "Return"), 30,
      9);
  EXPECT_EQ(hudmenu_of(round), 1);

  // Paused: the first stop is the pause button above the veil, not the back control
  // beneath it, so Enter plays on.
  Outcome paused = run_menu(
      "paused", "100 down 505 50\n102 up\n" + keys(110, "Tab") + keys(115, "Return"), 125, 9);
  ASSERT_EQ(paused.code, 0);
  EXPECT_EQ(screen_of(paused), 9) << "the focus was under the veil";
  EXPECT_EQ(hudmenu_of(paused), 0) << "the pause button resumed play";
}

TEST(KeyFocus, ShiftTabWithNothingFocusedStartsFromTheLastButton) {
  // On the menu the last button in reading order is the shop's, at the bottom right.
  std::string script =
      "5 key Left Shift down\n" + keys(10, "Tab") + "14 key Left Shift up\n" + keys(20, "Return");
  Outcome r = run_menu("shift_tab", script, 40);
  ASSERT_EQ(r.code, 0);
  EXPECT_EQ(screen_of(r), 7) << "the shop";
}

// In flight Escape opens the pause menu, as a desktop player expects; a second Escape, or
// the phone's back key at once, leaves for the map.
TEST(KeyFocus, EscapeInFlightPausesAndASecondEscapeLeaves) {
  Outcome once = run_menu("escape_once", keys(60, "Escape"), 80, 9);
  ASSERT_EQ(once.code, 0);
  EXPECT_EQ(screen_of(once), 9);
  EXPECT_EQ(hudmenu_of(once), 1);
  Outcome twice = run_menu("escape_twice", keys(60, "Escape") + keys(80, "Escape"), 100, 9);
  EXPECT_EQ(screen_of(twice), 2);
  Outcome backspace = run_menu("backspace", keys(60, "Backspace"), 80, 9);
  EXPECT_EQ(screen_of(backspace), 2);
}

#include <gtest/gtest.h>

#include <tuple>

#include "editor_fixture.h"
#include "engine/dialogs.h"
#include "game/sector/hero.h"
#include "game/store/save_file.h"

namespace test {
namespace {

using game::kEditor;
using game::kGame;

// What the designer placed, field by field.
using Placed = std::tuple<std::string, double, double, std::string, double, double, double>;
// Copies the values out of the records, so the snapshot outlives the pieces when the editor is
// rebuilt. The vector comparison is exact and also depends on the order of the pieces.
std::vector<Placed> placed(ToolGame& t) {
  std::vector<Placed> out;
  for (auto* p : t.pieces()) {
    const auto& r = p->record;
    out.emplace_back(r.kind, r.x, r.y, r.path, r.path_hiz, r.rotasyon_hiz, r.pos);
  }
  return out;
}

// Finds a cell through its dumped variables. It gives nullptr while no chooser is open, and also
// before the chooser has laid out its cells, so callers step one frame after opening it.
engine::Entity* slot_cell(ToolGame& t, int slot) {
  for (engine::Entity* e : t.rt->all(game::kind::o_save_cell)) {
    nlohmann::json vars;
    e->dump_vars(vars);
    if (vars["slot"] == slot) return e;
  }
  return nullptr;
}

TEST(LevelEditor, SavedSlotIsMarkedFilledAndLoadsTheSameObjects) {
  ToolGame t;
  ASSERT_EQ(t.rt->screen_width(), 1800);
  ASSERT_EQ(t.rt->screen_height(), 950);
  // A rock on path 5 at speed 4 (X: halfway along it), a ring, a station, start and exit.
  t.hold_key("Right Ctrl", true);
  t.key("Keypad 5");
  t.hold_key("Right Ctrl", false);
  t.key("Keypad 3");
  t.key("7");
  t.hold_key("X", true);
  // Placement snaps to the nearest multiple of 64: 330 becomes 5 × 64 = 320 and 500 becomes 8 × 64
  // = 512, the position checked below. X has to be down during the click for the piece to start at
  // 0.5.
  t.click(330, 500);
  t.hold_key("X", false);
  t.place("1", 900, 700);
  t.place("F5", 640, 512);
  t.place("H", 320, 832);
  t.place("E", 704, 256);
  const std::vector<Placed> before = placed(t);
  ASSERT_EQ(before.size(), 6u);  // the ring is its two pieces
  EXPECT_EQ(before[0], Placed("o_3", 320, 512, "5", 4, 2, 0.5));
  EXPECT_EQ(std::get<0>(before[1]), "o_081");
  EXPECT_EQ(std::get<5>(before[1]), 4);  // ring pieces spin at the selected speed

  t.key("S");
  ASSERT_NE(t.rt->first(game::kind::o_level_cell_uretme), nullptr);
  t.choose_slot(12);
  EXPECT_EQ(t.g->state.yuklenen_level, 12);
  EXPECT_FALSE(t.g->save.level_slot(12).empty());
  // The neighbouring slot must stay empty, which would expose a slot number that is off by one.
  EXPECT_TRUE(t.g->save.level_slot(11).empty());
  EXPECT_EQ(placed(t), before);  // the rebuilt editor loaded it again

  // Emptying the editor first makes the later load meaningful: the pieces can then only come from
  // the slot. The loaded slot number also falls back to 0, meaning that none is loaded.
  game::editor_command(*t.g, game::kCmdNew);
  t.step();
  EXPECT_TRUE(t.pieces().empty());
  EXPECT_EQ(t.g->state.yuklenen_level, 0);

  t.key("L");
  t.step();
  nlohmann::json cell;
  ASSERT_NE(slot_cell(t, 12), nullptr);
  slot_cell(t, 12)->dump_vars(cell);
  EXPECT_EQ(cell["filled"], true);
  slot_cell(t, 11)->dump_vars(cell);
  EXPECT_EQ(cell["filled"], false);
  // The cell of slot 12, found as choose_slot() does it: index 11 in the first row gives x = 70 +
  // 70 × 11 = 840.
  t.click(70 + 70 * 11, 120);
  t.step();
  EXPECT_EQ(placed(t), before);
  // Escape closes the chooser without choosing.
  t.key("L");
  t.step();
  t.key("Escape");
  EXPECT_EQ(t.rt->first(game::kind::o_level_cell_uretme), nullptr);
  EXPECT_EQ(t.rt->screen_id(), kEditor);
}

TEST(LevelEditor, OneStartOneObjectPerPointAndTestPlayNeedsStartExitAndSlot) {
  ToolGame t;
  t.place("H", 320, 320);
  t.place("H", 640, 320);
  ASSERT_EQ(t.pieces("o_20").size(), 1u);
  EXPECT_EQ(t.pieces("o_20")[0]->record.x, 640);
  t.place("Y", 645, 322);  // on the start: nothing
  EXPECT_TRUE(t.pieces("o_19").empty());
  t.place("Y", 640, 122);  // in the palette band: nothing
  EXPECT_TRUE(t.pieces("o_19").empty());

  EXPECT_FALSE(game::editor_can_test_play(*t.rt));
  t.key("R");
  EXPECT_EQ(t.rt->screen_id(), kEditor);
  t.place("E", 640, 640);
  EXPECT_TRUE(game::editor_can_test_play(*t.rt));
  t.key("R");  // not saved into a slot yet: a message, and the editor stays
  EXPECT_TRUE(t.rt->dialogs().open());
  t.answer("");
  t.step(2);
  EXPECT_EQ(t.rt->screen_id(), kEditor);

  t.key("S");
  t.choose_slot(3);
  t.key("R");
  ASSERT_TRUE(t.until_screen(kGame));
  t.step(3);
  game::Hero* hero = game::find_hero(*t.rt);
  ASSERT_NE(hero, nullptr);
  EXPECT_NEAR(hero->x, 640, 1);
  EXPECT_NEAR(hero->y, 320, 1);
  EXPECT_EQ(t.g->profile.Get_From_Room(), "14");

  engine::Entity* pause = t.rt->first("o_minik_pref");
  ASSERT_NE(pause, nullptr);
  t.click(pause->x, pause->y);
  ASSERT_TRUE(t.until_screen(kEditor));
  t.step();
  EXPECT_EQ(t.pieces().size(), 2u);  // the slot is loaded again
  EXPECT_EQ(t.g->state.hudmenu, 0);

  game::editor_command(*t.g, game::kCmdExit);
  ASSERT_TRUE(t.until_screen(game::kMenu));
  EXPECT_EQ(t.g->profile.Get_From_Room(), "1");
  EXPECT_EQ(t.rt->screen_width(), 540);

  // An origin left at the editor by a run that ended in a test-play sends no later sector
  // there: the pause button pauses.
  t.g->profile.Set_From_Room("14");
  t.g->write_profile();
  t.g->state.editoraktif = 0;
  t.rt->enter_screen(kGame);
  t.step(3);
  pause = t.rt->first("o_minik_pref");
  ASSERT_NE(pause, nullptr);
  t.click(pause->x, pause->y);
  t.step(3);
  EXPECT_EQ(t.rt->screen_id(), kGame);
  EXPECT_EQ(t.g->state.hudmenu, 1);
}

// A test flight used to count as clearing the player's current sector: "Sector 13 Cleared",
// a score under sector 13 and sector 14 opened unplayed. Now neither its exit nor a death
// stores anything of the player's; both lead back to the editor.
TEST(LevelEditor, ATestFlightStoresNothingOfThePlayersAndEndsInTheEditor) {
  struct Case {
    const char* what;
    bool rock;  // a rock between the start and the exit above it
  } cases[] = {{"the exit reached", false}, {"a crash", true}};
  for (const Case& c : cases) {
    ToolGame t;
    game::Profile& p = t.g->profile;
    p.Set_Hero_Current_Level(13);
    p.Set_Hero_Last_Level(13);
    p.Set_Coin(100);
    p.Set_Stars(7);
    t.g->write_profile();
    t.place("H", 640, 704);
    t.place("C", 960, 576);
    t.place("Y", 960, 512);
    if (c.rock) t.place("1", 640, 448);
    t.place("E", 640, 320);
    t.key("S");
    t.choose_slot(5);
    t.key("R");
    ASSERT_TRUE(t.until_screen(kGame)) << c.what;
    t.step(5);
    // The coin and the star are taken at once: the flight counts them, the player keeps
    // none of them.
    game::Hero* hero = game::find_hero(*t.rt);
    ASSERT_NE(hero, nullptr);
    for (const char* k : {"o_30", "o_19"}) {
      engine::Entity* e = t.rt->first(k);
      ASSERT_NE(e, nullptr) << k;
      hero->on_contact(*e);
    }
    EXPECT_EQ(t.g->state.oyunicicoin, 1) << c.what;
    EXPECT_EQ(t.g->state.staryeniden, 1) << c.what;
    t.push(engine::InputEvent::Type::Down, 270, 600);
    bool ended = false;
    for (int f = 0; f < 900 && t.rt->screen_id() != kEditor; ++f) {
      t.step();
      ended = ended || t.rt->count(c.rock ? "o_failed" : "o_complete") > 0;
    }
    t.push(engine::InputEvent::Type::Up);
    t.step(2);
    ASSERT_EQ(t.rt->screen_id(), kEditor) << c.what;
    EXPECT_TRUE(ended) << c.what;
    EXPECT_EQ(t.pieces("o_20").size(), 1u) << c.what << ": the slot is loaded again";

    t.g->read_profile();
    EXPECT_EQ(p.Get_Hero_Current_Level(), 13) << c.what;
    EXPECT_EQ(p.Get_Hero_Last_Level(), 13) << c.what;
    EXPECT_EQ(p.Get_Coin(), 100) << c.what;
    EXPECT_EQ(p.Get_Stars(), 7) << c.what;
    for (auto section :
         {game::save::kLevelPuan, game::save::kLevelYildiz, game::save::kLevelPlaket})
      EXPECT_EQ(t.g->save.read_text(section, "13", "none"), "none") << c.what << " " << section;
    EXPECT_EQ(t.g->save.counter("to_carp_say"), 0) << c.what;
    EXPECT_TRUE(t.g->posted().empty()) << c.what;
    EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "replays")) << c.what;
  }
}

TEST(LevelEditor, TimeLimitIsAtLeastTwentySeconds) {
  struct Case {
    const char* answer;  // nullptr: cancelled
    double stored;
  } cases[] = {{"5", 20}, {"15", 20}, {"19.5", 20}, {"45", 45}, {"20", 20}, {nullptr, 20}};
  ToolGame t;
  for (const Case& c : cases) {
    t.key("T");
    ASSERT_TRUE(t.rt->dialogs().open());
    if (c.answer)
      t.answer(c.answer);
    else
      t.key("Escape");
    EXPECT_EQ(t.g->state.level_sure, c.stored) << (c.answer ? c.answer : "cancel");
  }
}

TEST(LevelEditor, ZoomStopsAtItsExactLimitsAndMapsThePointer) {
  ToolGame t;
  for (int i = 0; i < 14; ++i) t.wheel(-1);
  // Six times the unzoomed 1800 × 950. The comparison is exact, so rounding left over from
  // repeated zoom steps would fail here, as it would on the way back in.
  EXPECT_EQ(t.rt->view.w, 10800);
  EXPECT_EQ(t.rt->view.h, 5700);
  // Zoomed out, a click lands on the world point under it.
  t.key("H");
  t.click(300, 600);
  ASSERT_EQ(t.pieces("o_20").size(), 1u);
  EXPECT_EQ(t.pieces("o_20")[0]->record.x, 1792);  // 300 × 6 snapped to 64
  // 600 × 6 = 3600, and the nearest multiple of 64 is 56 × 64 = 3584.
  EXPECT_EQ(t.pieces("o_20")[0]->record.y, 3584);
  for (int i = 0; i < 14; ++i) t.wheel(1);
  EXPECT_EQ(t.rt->view.w, 1800);
  EXPECT_EQ(t.rt->view.h, 950);
}

TEST(LevelEditor, RightButtonErasesAndTheShiftMovesTheWholeLevel) {
  ToolGame t;
  t.place("7", 640, 640);
  t.place("F5", 768, 640);
  t.place("C", 896, 640);
  // The event carries its own position, so no pointer move is needed first. The middle piece is
  // the target, which leaves the first and third as indices 0 and 1 below.
  t.push(engine::InputEvent::Type::RightDown, 768, 640);
  t.step();
  t.push(engine::InputEvent::Type::RightUp);
  t.step();
  ASSERT_EQ(t.pieces().size(), 2u);
  EXPECT_TRUE(t.pieces("o_15").empty());

  // Holding Shift reverses the direction on either axis. The cases cancel out in pairs, but each
  // is measured from the position just before it.
  struct Case {
    bool shift, ctrl;
    int command;
    double dx, dy;
  } cases[] = {{false, false, game::kCmdShiftX, 64, 0},
               {true, false, game::kCmdShiftX, -64, 0},
               {true, true, game::kCmdShiftY, 0, -16},
               {false, true, game::kCmdShiftY, 0, 16}};
  for (const Case& c : cases) {
    if (c.shift) t.hold_key("Left Shift", true);
    if (c.ctrl) t.hold_key("Left Ctrl", true);
    double x = t.pieces()[0]->record.x, y = t.pieces()[0]->record.y;
    // A piece's body position is stored apart from its own x and has to travel with it, or the two
    // would drift apart when the level is shifted.
    double bx = t.pieces()[1]->record.body_x;
    game::editor_command(*t.g, c.command);
    EXPECT_EQ(t.pieces()[0]->record.x, x + c.dx);
    EXPECT_EQ(t.pieces()[0]->record.y, y + c.dy);
    EXPECT_EQ(t.pieces()[1]->record.body_x, bx + c.dx);
    if (c.shift) t.hold_key("Left Shift", false);
    if (c.ctrl) t.hold_key("Left Ctrl", false);
  }
}

}  // namespace
}  // namespace test

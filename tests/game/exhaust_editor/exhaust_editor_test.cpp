/*
 * Tests the exhaust style editor from its plain functions up to the running screen. The first two
 * tests call the stepping, formatting and naming functions directly. The others start a game on
 * the editor screen, answer the name dialog that opens on entry, then press keys and click
 * controls. They check the style file on disk, the current name in the game state and the
 * variables the rocket dumps.
 */
#include <gtest/gtest.h>

#include "../editor/editor_fixture.h"
#include "engine/dialogs.h"
#include "engine/ini_store.h"
#include "game/exhaust_editor/exhaust_editor.h"

namespace test {
namespace {

using game::ExhaustParams;

// The last argument of step_parameter is the direction: false raises the value, true lowers it.
TEST(ExhaustEditor, KeysStepTheirParameterAndOnlyIndicesAreClamped) {
  ExhaustParams p;
  for (int i = 0; i < 14; ++i) game::step_parameter(p, "Q", false);
  EXPECT_EQ(p.shape, 13);
  game::step_parameter(p, "W", true);
  EXPECT_EQ(p.colour1, 0);
  // More presses than there are colours, so the index has to stop at 18 and not wrap round.
  for (int i = 0; i < 25; ++i) game::step_parameter(p, "R", false);
  EXPECT_EQ(p.colour3, 18);
  for (int i = 0; i < 3; ++i) game::step_parameter(p, "T", false);
  // Compared exactly on purpose: adding 0.2 three times in doubles gives 0.6000000000000001, so
  // the step has to round its result.
  EXPECT_EQ(p.size1, 0.6);  // no float dust from 0.2 steps
  game::step_parameter(p, "O", true);
  EXPECT_EQ(p.gravity, -0.2);  // not clamped
  game::step_parameter(p, "K", false);
  game::step_parameter(p, "L", false);
  EXPECT_EQ(p.life1, 1);
  EXPECT_EQ(p.life2, 0.5);
  // A key without a parameter is reported by the return value.
  EXPECT_FALSE(game::step_parameter(p, "Z", false));
}

TEST(ExhaustEditor, StyleTextAndNames) {
  ExhaustParams p;
  p.shape = 8;     // smoke, stored as 12
  p.colour1 = 12;  // 255, 160, 64
  p.colour2 = 2;   // 0, 0, 255
  p.colour3 = 17;
  p.size1 = 1.5;
  p.size2 = 2;
  p.scale1 = 1;
  p.scale2 = 0.8;
  p.gravity = 0.2;
  p.life1 = 3;
  p.life2 = 6.5;
  // Colours are packed with red in the lowest byte: 255 + 160 * 256 + 64 * 65536 = 4235519. Whole
  // numbers are written bare and others with two decimals, while the lives are stored times ten,
  // 6.5 becoming 65.
  EXPECT_EQ(game::style_value(p),
            " {k1:12;k2:4235519;k3:16711680;k4:16777215;k5:1.50;k6:2;k7:1;k8:0.80;k9:0.20;"
            "k10:30;k11:65;}");
  EXPECT_EQ(game::style_key("512.44"), "if (n::'512.44')");

  // A numeric name goes up by one and keeps its decimals. Other names count up their trailing
  // digits, keeping leading zeros, or get a "2" if they have none. "nan" has to be taken as text,
  // although common number parsers accept it.
  const std::pair<const char*, const char*> next[] = {
      {"512.44", "513.44"},  {"7", "8"},     {"-1", "0"},     {"flame", "flame2"},
      {"flame9", "flame10"}, {"a07", "a08"}, {"nan", "nan2"}, {"x 99", "x 100"}};
  for (auto [name, want] : next) EXPECT_EQ(game::next_style_name(name), want) << name;
  // The name ends up between quotes in an INI key, so characters with a meaning there become '_'.
  // Outer blanks are cut, a name of blanks alone becomes "0", and letters outside ASCII stay.
  const std::pair<const char*, const char*> safe[] = {
      {"fire=1", "fire_1"},       {"[YAZ]", "_YAZ_"}, {"it's", "it_s"},     {"  ", "0"},
      {" blue jet ", "blue jet"}, {"пламя", "пламя"}, {"a\nb;c#", "a_b_c_"}};
  for (auto [name, want] : safe) EXPECT_EQ(game::safe_style_name(name), want) << name;
}

TEST(ExhaustEditor, NameAskedOnEntryAndTwoSavesStepTheName) {
  ToolGame t(game::kParticularEditor);
  ASSERT_TRUE(t.rt->dialogs().open());
  t.answer("512.44");
  EXPECT_EQ(t.g->state.parsavne, "512.44");
  // Each save writes under the current name and then steps it, so two presses store 512.44 and
  // 513.44 and leave 514.44 current but unwritten.
  t.key("S");
  t.key("S");
  EXPECT_EQ(t.g->state.parsavne, "514.44");
  engine::IniStore ini;
  ASSERT_TRUE(ini.open(game::style_file(*t.g)));
  EXPECT_TRUE(ini.has("YAZ", "if (n::'512.44')"));
  EXPECT_TRUE(ini.has("YAZ", "if (n::'513.44')"));
  EXPECT_FALSE(ini.has("YAZ", "if (n::'514.44')"));
  const std::string value = ini.read("YAZ", "if (n::'513.44')", "");
  EXPECT_NE(value.find("{k1:"), std::string::npos) << value;
  EXPECT_TRUE(value.ends_with(";}")) << value;
  ini.close();
  // The save file is not where styles go.
  EXPECT_EQ(read_file(t.dir / "savedata.ini").find("512.44"), std::string::npos);
}

// The second save wrote the first style back without the blank its value starts with, and a
// save under a stored name replaced that style.
TEST(ExhaustEditor, ASaveKeepsEveryStoredStyleAsWritten) {
  ToolGame t(game::kParticularEditor);
  ASSERT_TRUE(t.rt->dialogs().open());
  t.answer("flame");
  t.key("S");
  const std::filesystem::path file = game::style_file(*t.g);
  const std::string first = read_file(file);
  ASSERT_NE(first.find("if (n::'flame')= {k1:"), std::string::npos) << first;
  t.g->state.parsavne = "flame";  // the same name again, as a designer would type it
  // "flame" is taken, so this save goes to "flame2" and the next to "flame3".
  t.key("S");
  t.key("S");
  const std::string after = read_file(file);
  // The old bytes have to remain as an exact prefix, with new styles added after them.
  EXPECT_TRUE(after.starts_with(first)) << after;
  engine::IniStore ini;
  ASSERT_TRUE(ini.open(file));
  for (const char* name : {"flame", "flame2", "flame3"})
    EXPECT_TRUE(ini.read("YAZ", std::string("if (n::'") + name + "')", "").starts_with(" {k1:"))
        << name;
  EXPECT_EQ(t.g->state.parsavne, "flame4");
}

TEST(ExhaustEditor, PresetsSpaceAndTheBackButton) {
  ToolGame t(game::kParticularEditor);
  t.answer("jet");
  // Looks the rocket up on each call, because Space replaces the entity and a kept pointer would
  // go stale.
  auto rocket_params = [&t] {
    nlohmann::json v;
    t.rt->first(game::kind::o_hero_pe)->dump_vars(v);
    return v;
  };
  // The preset of the right column's third row holds exhaust style 14.
  engine::Entity* preset = nullptr;
  for (engine::Entity* e : t.rt->all(game::kind::pe_cikar)) {
    nlohmann::json v;
    e->dump_vars(v);
    // Rows and columns count from 0, so the third row is 2 and the right column is 1.
    if (v["column"] == 1 && v["row"] == 2) preset = e;
  }
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->x, 128);
  EXPECT_EQ(preset->y, 288);
  t.click(preset->x, preset->y);
  const ExhaustParams want = game::preset_params(14);
  nlohmann::json got = rocket_params();
  EXPECT_EQ(got["shape"], want.shape);
  EXPECT_EQ(got["size1"], want.size1);
  EXPECT_EQ(got["life2"], want.life2);

  // Space rolls a new rocket in the same place; it does not thrust.
  t.key("Space");
  // Exactly one, so the old rocket has to be gone once the new one is there.
  EXPECT_EQ(t.rt->count(game::kind::o_hero_pe), 1u);
  EXPECT_NE(rocket_params(), got);
  EXPECT_EQ(t.rt->first(game::kind::o_hero_pe)->x, 300);
  EXPECT_FALSE(t.rt->touch_held());

  engine::Entity* back = t.rt->first(game::kind::pe_geri);
  ASSERT_NE(back, nullptr);
  t.click(back->x, back->y);
  ASSERT_TRUE(t.until_screen(game::kMenu));
  EXPECT_EQ(t.rt->touch_keys.count("Space"), 1u);  // thrust is Space's again
}

}  // namespace
}  // namespace test

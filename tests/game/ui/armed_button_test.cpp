#include <gtest/gtest.h>

#include "../frame/frame_fixture.h"
#include "engine/kinds.h"
#include "game/ui/armed_button.h"

namespace {

constexpr int kButtonScreen = 900;
constexpr double kX = 270, kY = 480;  // the button's centre; its picture is 100 × 60

// A button that counts what the base asks of it.
class CountingButton : public game::ArmedButton {
 public:
  game::ArmedButton::Options& options() { return button; }
  bool usable = true;
  int acts = 0, unarmed_releases = 0, look_changes = 0;

 protected:
  bool may_arm() const override { return usable; }
  void act() override { ++acts; }
  void released_unarmed() override { ++unarmed_releases; }
  void on_armed_changed() override { ++look_changes; }
};

class ArmedButtonTest : public ::testing::Test {
 protected:
  ArmedButtonTest() : fg(dir.path(), 0, 0, game::kMenu) {
    SDL_Texture* tex = SDL_CreateTexture(fg.rt->renderer()->sdl(), SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STATIC, 200, 60);
    fg.rt->sprites().add("t_button", tex, 100, 60, 2, 50, 30);
    fg.rt->kinds().add<CountingButton>("t_button");
    engine::ScreenDef def;
    def.id = kButtonScreen;
    def.name = "button_test";
    fg.rt->add_screen(def);
    fg.rt->goto_screen(kButtonScreen);
    fg.step();
  }
  // A fresh button with the given options, resting at the centre.
  CountingButton& make(const game::ArmedButton::Options& o) {
    auto* b = fg.rt->create_as<CountingButton>("t_button", kX, kY);
    b->sprite = "t_button";
    b->image_speed = 0;
    b->ui = true;
    b->options() = o;
    return *b;
  }
  test::TempDir dir;
  test::FrameGame fg;
};

// Where the finger goes down, where it moves before letting go, and what follows.
struct Gesture {
  const char* name;
  bool start_on;    // pressed on the button
  bool leave;       // slides off after the press
  bool come_back;   // and back on before the release
  bool keep_armed;  // the kind keeps the button armed when the finger slides off
  int acts, unarmed_releases;
};

TEST_F(ArmedButtonTest, ActsOnlyOnAReleaseOfATouchThatBeganOnIt) {
  const Gesture gestures[] = {
      {"tap", true, false, false, false, 1, 0},
      {"slid off and released off", true, true, false, false, 0, 0},
      {"slid off and back", true, true, true, false, 0, 1},
      {"slid off and back, kept armed", true, true, true, true, 1, 0},
      {"slid off, kept armed, released off", true, true, false, true, 0, 0},
      {"began elsewhere, released on it", false, false, true, false, 0, 1},
  };
  for (const Gesture& g : gestures) {
    game::ArmedButton::Options o;
    o.keep_armed_on_leave = g.keep_armed;
    CountingButton& b = make(o);
    fg.down(g.start_on ? kX : 20, g.start_on ? kY : 20);
    fg.step();
    EXPECT_EQ(b.armed(), g.start_on) << g.name;
    if (g.leave) {
      fg.move(20, 20);
      fg.step();
      EXPECT_EQ(b.armed(), g.keep_armed) << g.name;
      EXPECT_FALSE(b.pressed()) << g.name;
    }
    if (g.come_back) {
      fg.move(kX + 10, kY);
      fg.step();
    }
    fg.up();
    fg.step();
    EXPECT_EQ(b.acts, g.acts) << g.name;
    EXPECT_EQ(b.unarmed_releases, g.unarmed_releases) << g.name;
    // A kept button released off stays armed until the next touch disarms it.
    EXPECT_EQ(b.armed(), g.keep_armed && !g.come_back) << g.name;
    b.destroy();
    fg.step();
  }
}

TEST_F(ArmedButtonTest, ANewTouchFindsAButtonLeftArmedDisarmed) {
  game::ArmedButton::Options o;
  o.keep_armed_on_leave = true;
  CountingButton& b = make(o);
  fg.down(kX, kY);
  fg.step();
  fg.move(20, 20);
  fg.step();
  fg.up();
  fg.step();
  ASSERT_TRUE(b.armed()) << "released off the button, which the kind keeps armed";
  // The next touch begins elsewhere and ends on the button: it must not act.
  fg.down(20, 20);
  fg.step();
  EXPECT_FALSE(b.armed());
  fg.move(kX, kY);
  fg.step();
  fg.up();
  fg.step();
  EXPECT_EQ(b.acts, 0);
  EXPECT_EQ(b.unarmed_releases, 1);
}

TEST_F(ArmedButtonTest, AnUnusableButtonNeitherArmsNorActs) {
  CountingButton& b = make({});
  b.usable = false;
  fg.tap(kX, kY);
  EXPECT_EQ(b.acts, 0);
  EXPECT_EQ(b.look_changes, 0);
  // The kind still hears of the release (some act on any release and check for
  // themselves).
  EXPECT_EQ(b.unarmed_releases, 1);
  // Armed while usable, then made unusable before the release (a view opened over it).
  b.usable = true;
  fg.down(kX, kY);
  fg.step();
  ASSERT_TRUE(b.armed());
  b.usable = false;
  fg.up();
  fg.step();
  EXPECT_EQ(b.acts, 0);
  EXPECT_EQ(b.unarmed_releases, 1);
  EXPECT_FALSE(b.armed());
}

TEST_F(ArmedButtonTest, ThePressedLookFollowsTheFingerAndReturnsToRest) {
  game::ArmedButton::Options o;
  o.pressed_frame = true;
  o.press_dx = -1;
  o.press_dy = 1;
  o.keep_armed_on_leave = true;
  CountingButton& b = make(o);
  b.rest_at(kX, kY);
  fg.down(kX, kY);
  fg.step();
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(b.image_index, 1);
  EXPECT_DOUBLE_EQ(b.x, kX - 1);
  EXPECT_DOUBLE_EQ(b.y, kY + 1);
  // Moving the rest while pressed keeps the offset from the new rest.
  b.rest_at(kX + 2, kY);
  EXPECT_DOUBLE_EQ(b.x, kX + 1);
  b.rest_at(kX, kY);
  fg.move(20, 20);
  fg.step();
  EXPECT_TRUE(b.armed());
  EXPECT_EQ(b.image_index, 0);
  EXPECT_DOUBLE_EQ(b.x, kX);
  EXPECT_DOUBLE_EQ(b.y, kY);
  fg.move(kX, kY);
  fg.step();
  fg.up();
  fg.step();
  EXPECT_EQ(b.acts, 1);
  EXPECT_EQ(b.image_index, 0);
  EXPECT_DOUBLE_EQ(b.x, kX);
  EXPECT_DOUBLE_EQ(b.y, kY);
}

}  // namespace

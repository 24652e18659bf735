/*
 * Pins down the order in which the runtime does things within a frame and across screen changes.
 * Most tests use a fixture whose entities write each reaction to one shared log; a test pushes
 * input, steps frame by frame and then looks at the log or at the runtime's state. The later tests
 * build their own runtime and use small entities that count or time a single kind of reaction.
 * They cover drawing near the view, touch keys and timers set from inside other reactions.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include <filesystem>
#include <string>
#include <vector>

#include "demo_screen.h"
#include "engine/input.h"
#include "engine/kinds.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"

namespace {

// Records the reactions it sees, so tests can check their order.
std::vector<std::string>* g_log = nullptr;

// One class serves several kinds: entries start with the registered kind name, so "probe" and
// "other" can be told apart. All instances write to the same list, which is what makes their
// relative order visible.
class Probe : public engine::Entity {
 public:
  void log(const std::string& what) {
    if (g_log) g_log->push_back(kind_name() + ":" + what);
  }
  void on_create() override {
    sprite = "box";
    log("create");
  }
  void on_timer(int i) override { log("timer" + std::to_string(i)); }
  void on_step() override { log("step"); }
  void on_touch_pressed(const engine::Touch&) override { log("pressed_anywhere"); }
  void on_touch_held(const engine::Touch&) override { log("held_anywhere"); }
  void on_touch_released(const engine::Touch&) override { log("released_anywhere"); }
  void on_pressed(const engine::Touch&) override { log("pressed_on"); }
  void on_released(const engine::Touch&) override { log("released_on"); }
  void on_leave(const engine::Touch&) override { log("leave"); }
  void on_back() override { log("back"); }
  void on_key(const std::string& k, bool down) override {
    log("key " + k + (down ? " down" : " up"));
  }
  void on_contact(engine::Entity& other) override { log("contact " + other.kind_name()); }
  void on_end_step() override { log("end_step"); }
  void on_outside_world() override { log("outside"); }
  void on_destroy() override { log("destroy"); }
};

// A Probe with a 32 x 32 body, the same size as its picture. Rotation is fixed so that the box
// stays upright and the gaps worked out in the tests hold.
class Mover : public Probe {
 public:
  void on_create() override {
    // Called first so that the sprite is set and "create" is logged as for any Probe.
    Probe::on_create();
    engine::BodyDef def;
    engine::ShapeDef s;
    s.w = s.h = 32;
    def.shapes.push_back(s);
    def.fixed_rotation = true;
    body = rt().physics().create_body(*this, def, x, y);
  }
};

// Gives each test a fresh runtime and log, with three screens known but none entered. Screen 1 has
// a probe, an "other" and a setup function, screen 2 a single "other", and screen 3 is empty for
// tests that create their own entities.
class FrameModel : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log = &log;
    engine::RuntimeConfig cfg;
    rt = std::make_unique<engine::Runtime>(cfg);
    rt->init_video();
    demo::add_generated_picture(*rt, "box", 32, 32, 4, engine::kWhite);
    rt->kinds().add_family("FAMILY");
    rt->kinds().add<Probe>("probe", "FAMILY");
    rt->kinds().add<Probe>("other");
    rt->kinds().add<Mover>("mover");
    engine::ScreenDef a{
        1, "a", 540, 960, {{"probe", 100, 100}, {"other", 400, 400}}, [this](engine::Runtime&) {
          log.push_back("setup a");
        }};
    engine::ScreenDef b{2, "b", 540, 960, {{"other", 10, 10}}, {}};
    engine::ScreenDef c{3, "c", 540, 960, {}, {}};
    rt->add_screen(a);
    rt->add_screen(b);
    rt->add_screen(c);
  }
  // Runs before the members are destroyed, so any reaction during the runtime's destruction finds
  // no log and writes nothing.
  void TearDown() override { g_log = nullptr; }
  void frame(std::vector<engine::InputEvent> input = {}) {
    for (auto& e : input) rt->push_input(e);
    rt->step();
  }
  std::vector<std::string> log;
  // Declared after log and so destroyed before it; screen 1's setup function writes to log through
  // the fixture.
  std::unique_ptr<engine::Runtime> rt;
};

engine::InputEvent event(engine::InputEvent::Type t, double x = 0, double y = 0) {
  engine::InputEvent e;
  e.type = t;
  e.x = x;
  e.y = y;
  return e;
}
engine::InputEvent down(double x, double y) {
  return event(engine::InputEvent::Type::Down, x, y);
}
// Carries the position 0, 0, which lies on none of screen 1's entities.
engine::InputEvent up() {
  return event(engine::InputEvent::Type::Up);
}
engine::InputEvent move(double x, double y) {
  return event(engine::InputEvent::Type::Move, x, y);
}
engine::InputEvent key(const std::string& k, bool d) {
  engine::InputEvent e =
      event(d ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp);
  e.text = k;
  return e;
}

TEST_F(FrameModel, EnteringCreatesPlacedEntitiesInOrderThenRunsSetup) {
  rt->enter_screen(1);
  EXPECT_EQ(log, (std::vector<std::string>{"probe:create", "other:create", "setup a"}));
  // A family name counts the entities of its member kinds: "probe" belongs to it, "other" does not
  // yet.
  EXPECT_EQ(rt->count("FAMILY"), 1u);
  EXPECT_EQ(rt->count("probe"), 1u);
  EXPECT_EQ(rt->count("other"), 1u);
}

// first() remembers its answers; whatever changes the entities or the kinds must never
// leave it answering with an entity that is gone, or missing one that came.
TEST_F(FrameModel, FirstOfAFamilyFollowsEveryChange) {
  rt->enter_screen(1);
  engine::Entity* a = rt->first("FAMILY");
  ASSERT_NE(a, nullptr);
  // Asked before any mover exists so that the answer "none" is remembered; the create below must
  // undo it.
  EXPECT_EQ(rt->first("mover"), nullptr);
  engine::Entity* m = rt->create("mover", 0, 0);  // came after a miss
  EXPECT_EQ(rt->first("mover"), m);
  engine::Entity* b = rt->create("probe", 0, 0);
  EXPECT_EQ(rt->first("FAMILY"), a);  // still the first in screen order
  a->destroy();
  EXPECT_EQ(rt->first("FAMILY"), b);  // destroyed, not yet removed: skipped at once
  frame();
  EXPECT_EQ(rt->first("FAMILY"), b);
  // A kind that joins the family later counts from then on.
  EXPECT_EQ(rt->first("probe"), b);
  // Registers the existing kind again, this time in the family, so remembered family answers have
  // to be dropped as well.
  rt->kinds().add<Probe>("other", "FAMILY");
  rt->enter_screen(2);
  EXPECT_NE(rt->first("FAMILY"), nullptr);
  EXPECT_EQ(rt->first("FAMILY")->kind_name(), "other");
  EXPECT_EQ(rt->first("probe"), nullptr);  // left with its screen
  rt->enter_screen(3);
  EXPECT_EQ(rt->first("FAMILY"), nullptr);
}

// An entity remembers its picture; a new sprite name, a mask, or a picture added under a name
// it already asked for are seen at once.
TEST_F(FrameModel, AnEntitysPictureFollowsItsNameAndTheBank) {
  rt->enter_screen(3);
  engine::Entity* e = rt->create("other", 100, 100);
  EXPECT_EQ(e->bounds().width(), 32);
  // No picture has this name yet, so the entity has no picture and an empty box until the bank
  // gains one.
  e->sprite = "later";
  EXPECT_EQ(e->picture(), nullptr);
  EXPECT_EQ(e->bounds().width(), 0);
  demo::add_generated_picture(*rt, "later", 64, 16, 2, engine::kWhite);
  ASSERT_NE(e->picture(), nullptr);
  EXPECT_EQ(e->bounds().width(), 64);
  EXPECT_EQ(e->frame_count(), 2);
  // The mask replaces the sprite for the bounds only: the width goes from 64 to 32 while the frame
  // count stays at 2, though "box" has 4.
  e->mask = "box";
  EXPECT_EQ(e->bounds().width(), 32);
  EXPECT_EQ(e->frame_count(), 2);  // frames stay the sprite's
  e->mask.clear();
  e->sprite = "box";
  EXPECT_EQ(e->bounds().width(), 32);
  EXPECT_EQ(e->frame_count(), 4);
}

TEST_F(FrameModel, TimersCountFramesAndFireBeforeTheStep) {
  rt->enter_screen(3);
  auto* p = rt->create("probe", 0, 0);
  // With a count of 3, two frames pass without the timer and the third fires it, before that
  // frame's step. It then reads -1, meaning not set.
  p->alarm[2] = 3;
  log.clear();
  frame();
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"probe:step", "probe:end_step", "probe:step",
                                           "probe:end_step"}));
  log.clear();
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"probe:timer2", "probe:step", "probe:end_step"}));
  EXPECT_EQ(p->alarm[2], -1);
}

TEST_F(FrameModel, GotoTakesEffectAtEndOfFrameAndLastRequestWins) {
  rt->enter_screen(1);
  // Unlike enter_screen, which acts at once, goto_screen only notes a request, and a second one
  // replaces the first.
  rt->goto_screen(2);
  rt->goto_screen(3);
  EXPECT_EQ(rt->screen_id(), 1);
  frame();
  EXPECT_EQ(rt->screen_id(), 3);
  EXPECT_EQ(rt->entities().size(), 0u);
}

TEST_F(FrameModel, RestartRebuildsFromScratchAndPersistentEntitiesSurvive) {
  rt->enter_screen(1);
  auto* keep = rt->create("other", 5, 5);
  keep->persistent = true;
  Probe* p = dynamic_cast<Probe*>(rt->first("probe"));
  p->x = 300;
  rt->restart_screen();
  frame();
  ASSERT_EQ(rt->count("probe"), 1u);
  // The moved probe was at 300; 100 shows that a new one was made from the placement. p no longer
  // points to a live entity here, hence the fresh lookup.
  EXPECT_EQ(rt->first("probe")->x, 100);
  EXPECT_EQ(rt->count("other"), 2u);  // the persistent one and the placed one
  rt->goto_screen(3);
  frame();
  // Screen 3 places nothing, so the one left is the persistent entity.
  EXPECT_EQ(rt->count("other"), 1u);
}

// A screen change takes the bodies of what it removes, whether the world goes whole (no
// persistent body) or body by body (a persistent one keeps its own and its collisions).
TEST_F(FrameModel, ScreenChangesTakeTheBodiesOfWhatTheyRemove) {
  for (bool keep_one : {false, true}) {
    SCOPED_TRACE(keep_one ? "a persistent body stays" : "every body goes");
    rt->enter_screen(3);
    engine::Entity* kept = nullptr;
    if (keep_one) {
      kept = rt->create("mover", 100, 100);
      kept->persistent = true;
    }
    // At 40 apart and 32 wide these boxes do not touch each other, and x from 284 up keeps them
    // clear of the column at x = 100.
    for (int i = 0; i < 5; ++i) rt->create("mover", 300 + 40.0 * i, 600);
    rt->enter_screen(3);
    EXPECT_EQ(rt->physics().body_count(), keep_one ? 1u : 0u);
    // Starts 300 below the kept box. Less half of each box, that leaves 300 - 32 = 268 to cover
    // within the 40 frames.
    auto* a = rt->create("mover", 100, 400);
    a->body->set_velocity(0, -10);
    log.clear();
    for (int f = 0; f < 40; ++f) frame();
    bool hit = std::find(log.begin(), log.end(), "mover:contact mover") != log.end();
    EXPECT_EQ(hit, keep_one);  // only the kept body lies in its way
    if (kept) {
      EXPECT_EQ(kept->body->owner(), kept);
      // Lets the box go with the next screen change, so it cannot disturb a further pass if the
      // loop is reordered or extended.
      kept->persistent = false;
    }
  }
}

TEST_F(FrameModel, TouchesReachEntitiesUnderThePointAndLeaveFires) {
  rt->enter_screen(1);
  log.clear();
  // The probe covers 84..116 on both axes and "other" 384..416, so the point hits only the first.
  // The reactions named "anywhere" go to both.
  frame({down(100, 100)});  // on the probe, not on "other"
  auto has = [this](const std::string& s) {
    return std::find(log.begin(), log.end(), s) != log.end();
  };
  EXPECT_TRUE(has("probe:pressed_on"));
  EXPECT_TRUE(has("probe:pressed_anywhere"));
  EXPECT_TRUE(has("other:pressed_anywhere"));
  EXPECT_FALSE(has("other:pressed_on"));
  // The frame of the press already counts as held.
  EXPECT_TRUE(has("probe:held_anywhere"));
  log.clear();
  // Leaves the probe without lifting, so the later release is seen anywhere but not on it.
  frame({move(300, 300)});
  EXPECT_TRUE(has("probe:leave"));
  log.clear();
  frame({up()});
  EXPECT_TRUE(has("probe:released_anywhere"));
  EXPECT_FALSE(has("probe:released_on"));
  // The frame of the release no longer counts as held.
  EXPECT_FALSE(has("probe:held_anywhere"));
}

TEST_F(FrameModel, BackKeyAnswersOnReleaseOfAnyBackKey) {
  rt->enter_screen(1);
  rt->back_keys = {"Backspace", "Escape"};
  log.clear();
  frame({key("Escape", true)});
  EXPECT_EQ(std::count(log.begin(), log.end(), "probe:back"), 0);
  frame({key("Escape", false)});
  EXPECT_EQ(std::count(log.begin(), log.end(), "probe:back"), 1);
  // "E" is the start of "Escape" but not a back key: names must match as a whole. It still arrives
  // as an ordinary key.
  frame({key("E", false)});
  EXPECT_EQ(std::count(log.begin(), log.end(), "probe:back"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "probe:key E up"), 1);
}

TEST_F(FrameModel, DestroyedEntitiesGetNoMoreReactionsAndLeaveAtFrameEnd) {
  rt->enter_screen(1);
  Probe* p = dynamic_cast<Probe*>(rt->first("probe"));
  log.clear();
  p->destroy();
  // on_destroy runs inside destroy(), and count() leaves the entity out from then on, before the
  // frame has removed it.
  EXPECT_EQ(log, (std::vector<std::string>{"probe:destroy"}));
  EXPECT_EQ(rt->count("probe"), 0u);
  frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "probe:step"), 0);
}

TEST_F(FrameModel, ContactBeginFiresOncePerNewContactAfterThePhysicsStep) {
  rt->enter_screen(3);
  auto* a = rt->create("mover", 100, 100);
  auto* b = rt->create("mover", 200, 100);
  a->body->set_velocity(3, 0);
  log.clear();
  // The boxes start 100 - 32 = 68 apart; 60 frames leave time to meet and to stay in touch, so a
  // contact reported again each frame would push the count above 2.
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "mover:contact mover"), 2);  // once each side
  // The contact comes after both steps of its frame.
  auto first_contact = std::find(log.begin(), log.end(), "mover:contact mover");
  ASSERT_NE(first_contact, log.end());
  // The log has no end_step between the last step and the contact, which places physics between
  // the two.
  EXPECT_EQ(*(first_contact - 1), "mover:step");
  (void)b;
}

TEST_F(FrameModel, LeavingTheWorldIsReported) {
  rt->enter_screen(3);
  auto* p = rt->create("probe", 500, 100);
  // From 500, three frames of 20 bring x to 560. The left edge is then at 560 - 16 = 544, past the
  // width of 540, while after two frames it was at 524 and still inside.
  p->hspeed = 20;
  log.clear();
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(std::count(log.begin(), log.end(), "probe:outside"), 1);
}

TEST_F(FrameModel, UnknownKindIsSkipped) {
  rt->enter_screen(3);
  EXPECT_EQ(rt->create("no_such_kind", 0, 0), nullptr);
}

}  // namespace

namespace {

// Pictures loaded before the logical size changes (the game applies its screen geometry
// after loading) must still draw afterwards.
TEST(Renderer, PicturesSurviveAChangeOfLogicalSize) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  ASSERT_TRUE(rt.init_video());
  demo::add_generated_picture(rt, "box", 32, 32, 1, engine::Colour{255, 0, 0});
  // Must follow the loading of the picture: the test is about a texture that already exists when
  // the size changes.
  rt.set_screen_size(540, 1170);
  engine::Renderer& r = *rt.renderer();
  r.clear(engine::kBlack);
  r.draw_picture(*rt.sprites().find("box"), 0, 270, 1150);
  auto file = std::filesystem::path(::testing::TempDir()) / "resized.png";
  ASSERT_TRUE(r.save_png(file));
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 540);
  EXPECT_EQ(shot->h, 1170);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  // This is the middle of the picture, outside the notch. Red there is about 255 * 0.98 = 250,
  // whereas the notch's 0.4 would give 102 and fail the check below.
  Uint32 px = static_cast<Uint32*>(rgba->pixels)[1150 * (rgba->pitch / 4) + 270];
  EXPECT_GT((px >> 16) & 0xFF, 200u) << "the picture drawn near the new bottom edge";
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

}  // namespace

namespace {

// Replaces the normal drawing with a counter; the sprite is still set so that the entity has a
// size to compare with the view.
class DrawCounter : public engine::Entity {
 public:
  void on_create() override { sprite = "box"; }
  void on_draw(engine::Renderer& r) override { ++draws; }
  int draws = 0;
};

// Only entities near the view are drawn; the view's move brings the far one in.
TEST(Renderer, EntitiesFarOutsideTheViewAreNotDrawn) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  ASSERT_TRUE(rt.init_video());
  demo::add_generated_picture(rt, "box", 32, 32, 1, engine::kWhite);
  rt.kinds().add<DrawCounter>("counter");
  rt.add_screen({1, "world", 540, 20000, {}, {}});
  rt.enter_screen(1);
  auto* near = static_cast<DrawCounter*>(rt.create("counter", 270, 1100));  // in the margin
  auto* far = static_cast<DrawCounter*>(rt.create("counter", 270, 9000));
  rt.draw();
  EXPECT_EQ(near->draws, 1);
  EXPECT_EQ(far->draws, 0);
  // Puts the far entity 500 below the top of the view. No step is needed, as draw() reads the view
  // each time.
  rt.view.y = 8500;
  rt.draw();
  EXPECT_EQ(far->draws, 1);
}

}  // namespace

namespace {

class TouchLog : public engine::Entity {
 public:
  void on_create() override { sprite = "box"; }
  void on_touch_pressed(const engine::Touch&) override { ++pressed; }
  void on_touch_held(const engine::Touch&) override { ++held; }
  void on_touch_released(const engine::Touch&) override { ++released; }
  void on_pressed(const engine::Touch&) override { ++pressed_on; }
  int pressed = 0, held = 0, released = 0, pressed_on = 0;
};

// A touch key is a touch anywhere while it is held, and presses nothing under it.
TEST(TouchKeys, SpaceActsAsAHeldTouchThatPressesNoEntity) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  ASSERT_TRUE(rt.init_video());
  // Centred at 270, 480 it reaches from -30 to 570 and from -20 to 980, so a real press anywhere
  // on the screen would land on the entity. That gives the zero for pressed_on its meaning.
  demo::add_generated_picture(rt, "box", 600, 1000, 1, engine::kWhite);  // covers the screen
  rt.kinds().add<TouchLog>("log");
  rt.add_screen({1, "s", 540, 960, {{"log", 270, 480}}, {}});
  rt.enter_screen(1);
  rt.touch_keys = {"Space"};
  auto* log = static_cast<TouchLog*>(rt.first("log"));
  auto key = [&rt](const char* name, bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp;
    e.text = name;
    rt.push_input(e);
    rt.step();
  };
  // Each key() call also runs a frame. The press frame and the plain step count as held and the
  // release frame does not, which gives 2.
  key("Space", true);
  rt.step();
  EXPECT_TRUE(rt.touch_held());
  key("Space", false);
  EXPECT_FALSE(rt.touch_held());
  EXPECT_EQ(log->pressed, 1);
  EXPECT_EQ(log->held, 2);
  EXPECT_EQ(log->released, 1);
  EXPECT_EQ(log->pressed_on, 0);
  key("E", true);
  EXPECT_FALSE(rt.touch_held());
}

}  // namespace

namespace {

// Timer 5 fires in the first frame and sets one timer on either side of its own index. If the
// runtime counted down a timer in the frame that set it, the two would fire in different frames.
class Chain : public engine::Entity {
 public:
  void on_create() override { alarm[5] = 1; }
  void on_timer(int i) override {
    fired.push_back({i, rt().frame()});
    if (i == 5) {
      alarm[9] = 3;  // a higher index than the one firing
      alarm[2] = 3;  // and a lower one
    }
  }
  std::vector<std::pair<int, std::int64_t>> fired;
};

// A timer set from another timer's reaction waits its full count, whatever its index.
TEST(Timers, ATimerSetByAnotherWaitsItsFullCountWhateverItsIndex) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  rt.kinds().add<Chain>("chain");
  rt.add_screen({1, "s", 540, 960, {{"chain", 0, 0}}, {}});
  rt.enter_screen(1);
  for (int i = 0; i < 6; ++i) rt.step();
  auto* c = static_cast<Chain*>(rt.first("chain"));
  using Fired = std::vector<std::pair<int, std::int64_t>>;
  // Pairs of index and frame: 5 fires in frame 0, and both counts of 3 end in frame 3, the lower
  // index first.
  EXPECT_EQ(c->fired, (Fired{{5, 0}, {2, 3}, {9, 3}}));
}

// Sets a timer from its touch reactions and notes the frames of pressing and firing.
class TouchTimer : public engine::Entity {
 public:
  void on_touch_pressed(const engine::Touch&) override { set(0); }
  void on_touch_held(const engine::Touch&) override { set(1); }
  // The array has two places, so only timers 0 and 1 may be set here.
  void on_timer(int i) override { fired[static_cast<std::size_t>(i)] = rt().frame(); }
  void set(int i) {
    alarm[static_cast<std::size_t>(i)] = 3;
    set_at[static_cast<std::size_t>(i)] = rt().frame();
  }
  std::array<std::int64_t, 2> set_at{-1, -1}, fired{-1, -1};
};

// A timer set in a touch reaction, pressed or held, counts from the next frame on, as one
// set in any other reaction does.
TEST(Timers, ATimerSetInATouchReactionWaitsItsFullCount) {
  engine::Runtime rt{engine::RuntimeConfig{}};
  rt.kinds().add<TouchTimer>("touch");
  rt.add_screen({1, "s", 540, 960, {{"touch", 0, 0}}, {}});
  rt.enter_screen(1);
  // An empty frame first, so the press falls in frame 1. Both timers are set there and fire in
  // frame 4.
  rt.step();
  engine::InputEvent press;
  press.type = engine::InputEvent::Type::Down;
  press.x = press.y = 100;
  rt.push_input(press);
  rt.step();
  engine::InputEvent lift;
  lift.type = engine::InputEvent::Type::Up;
  // Lifted in the very next frame, so on_touch_held runs just once; another run would restart
  // timer 1 and move set_at with it.
  rt.push_input(lift);
  for (int i = 0; i < 6; ++i) rt.step();
  auto* t = static_cast<TouchTimer*>(rt.first("touch"));
  for (std::size_t i : {0u, 1u}) {
    // -1 would mean that the reaction never ran, leaving the difference below without meaning.
    ASSERT_GE(t->set_at[i], 0) << i;
    EXPECT_EQ(t->fired[i] - t->set_at[i], 3) << (i == 0 ? "pressed" : "held");
  }
}

}  // namespace

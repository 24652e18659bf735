/*
 * Plays the two intro screens and leads into the first sector. On the first, the caption counts
 * its steps and uses that count to fade, change and finally drop the storyboard picture, then goes
 * to the second. There the rocket climbs by itself; the sky reads its height each step, sets the
 * scales and the veil from it and starts the sector, while the mountain watches the same height.
 * The objects find each other by kind through the runtime, so the lookups allow for a missing one.
 * Each screen's setup suits the placed objects to the screen height and sets the drifters' speeds.
 */
#include "game/intro/intro_screens.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/kinds.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/sprites.h"
#include "engine/text.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/screens.h"

namespace game {

namespace {

constexpr engine::Colour kPaper{255, 244, 226};
constexpr const char* kTypingClick = "snd_click_skin_select_01";
constexpr int kTypingPriority = 10;

// Second screen: where the climb starts and where the sky stops widening and the veil
// turns (all in world units; the view shows 0 to boy).
constexpr double kRocketStartY = 1010;
constexpr double kMountainGoneY = 1000;
constexpr double kSkyGrowsBelowY = 930;
// The rocket climbs 2.5 a step, so from 750 to the hand-over at 500 it takes 100 steps, just what
// the veil needs at 0.01 a step to go from clear to black. Change one of these and the others must
// follow.
constexpr double kVeilFallsFromY = 750;
constexpr double kSkyGrowth = 0.0007;
constexpr double kRocketGrowth = 0.0014;
constexpr double kRocketStartScale = 0.72;

// The storyboard picture while it exists, else the sky.
double scene_alpha(const engine::Runtime& rt) {
  if (const engine::Entity* board = rt.first(kind::o_level_0)) return board->image_alpha;
  if (const engine::Entity* sky = rt.first(kind::o_level0_dev_gok)) return sky->image_alpha;
  return 1;
}

// The storyboard picture and the fliers: pictures without behaviour of their own.
class StillPicture final : public GameEntity {
 public:
  void on_create() override {
    // The picture carries the name of its kind, so this one class serves the storyboard and all
    // three fliers.
    sprite = kind_name();
    image_speed = 0;
    touchable = false;
  }
};

// The mountain: gone once the rocket has climbed above it.
class Mountain final : public GameEntity {
 public:
  void on_create() override {
    sprite = kind::o_dag;
    image_speed = 0;
    touchable = false;
    depth = -10;
  }
  void on_step() override {
    const engine::Entity* rocket = rt().first(kind::o_hero_level0);
    if (rocket && rocket->y < kMountainGoneY) destroy();
  }
};

// The black veil over the whole second screen.
class Veil final : public GameEntity {
 public:
  void on_create() override {
    touchable = false;
    image_blend = engine::kBlack;
    image_alpha = 1;
    depth = -1000;
  }
  void on_draw(engine::Renderer& r) override {
    if (image_alpha <= 0) return;
    const engine::View& v = rt().view;
    r.fill_rect(v.x, v.y, v.x + v.w, v.y + v.h, engine::kBlack, image_alpha);
  }
};

}  // namespace

// ---------------------------------------------------------------- caption and storyboard

void IntroCaption::on_create() {
  visible = true;
  touchable = false;
  alarm[0] = kFirstLetter;
  alarm[1] = kBlinkEvery;
}

void IntroCaption::on_timer(int index) {
  if (index == 0) {
    int all = static_cast<int>(std::string(kWord).size());
    if (letters_ < all) {
      ++letters_;
      // Four clicks for five letters: the last one lands silently, and the timer is not set again
      // after it.
      if (letters_ < all) game().sound.play_direct(kTypingClick, kTypingPriority);
    }
    if (letters_ < all) alarm[0] = kLetterEvery;
  } else if (index == 1) {
    blink_ = (blink_ + 1) % 3;
    alarm[1] = kBlinkEvery;
  }
}

std::string IntroCaption::shown() const {
  // The cycle "_", "_", "" every half second.
  return std::string(kWord).substr(0, static_cast<size_t>(letters_)) + (blink_ < 2 ? "_" : "");
}

double IntroCaption::alpha() const {
  // wait_ starts at 200 and loses one a step while the storyboard runs: full strength for 100
  // steps, 0.5 at step 150, gone from step 200. It goes on below zero, hence the max.
  if (wait_ >= kFadeStart) return 1;
  return std::max(0, wait_) / static_cast<double>(kFadeStart);
}

void IntroCaption::on_step() {
  ++st_;
  storyboard();
}

void IntroCaption::storyboard() {
  engine::Entity* board = rt().first(kind::o_level_0);
  if (!board || left_) return;
  --wait_;
  if (st_ >= 1 && st_ <= 99) {
    board->image_alpha = st_ / 100.0;
  } else if (st_ >= 100 && st_ <= 699) {
    board->image_alpha = 1;
  }
  auto drifters_shown = [&](int on) {
    for (engine::Entity* e : rt().all(kind::o_hareket))
      if (auto* d = dynamic_cast<IntroDrifter*>(e)) d->shown = on;
  };
  switch (st_) {
    case 300:
      board->image_index = 1;
      break;
    case 400:
      board->image_index = 2;
      drifters_shown(0);
      break;
    case 580:
      board->image_index = 1;
      drifters_shown(1);
      break;
    case 650:
      board->image_index = 3;
      break;
    case 700:
      // The paper turns black one step before the picture starts to fade, so it fades into black,
      // the colour the second screen opens with.
      rt().backdrop().colour = engine::kBlack;
      break;
    default:
      break;
  }
  // The fade runs from step 701; at step 796 the alpha is 0.04, the first value under 0.05, and
  // the screen is left. left_ is set so that steps still to come neither do this again nor let a
  // tap restart the screen.
  if (st_ > 700) {
    board->image_alpha = std::max(0.0, 1 - (st_ - 700) / 100.0);
    if (board->image_alpha < 0.05) {
      left_ = true;
      for (const char* k : {kind::o_ucan1, kind::o_ucan2, kind::o_ucan3}) rt().destroy_all(k);
      board->destroy();
      Goto(game(), kLevel0d);
    }
  }
}

bool IntroCaption::over_caption(const engine::Touch& t) const {
  engine::FontBank& fonts = rt().fonts();
  // Measured on the whole word, not on the letters typed so far, so the area stays the same while
  // typing. With the caption at (50, 50) it covers at least 30 to 190 across and 30 to 110 down,
  // in screen units.
  double w = std::max(fonts.text_width("fnt_Pixel32", std::string(kWord) + "_"), 120);
  double h = std::max(fonts.line_height("fnt_Pixel32"), 40);
  // A little room round the letters, for a finger.
  return t.screen_x >= x - 20 && t.screen_x <= x + w + 20 && t.screen_y >= y - 20 &&
         t.screen_y <= y + h + 20;
}

void IntroCaption::on_touch_pressed(const engine::Touch& t) {
  pressed_on_ = over_caption(t);
}

void IntroCaption::on_touch_released(const engine::Touch& t) {
  bool restart = pressed_on_ && over_caption(t);
  pressed_on_ = false;
  if (restart && !left_) rt().restart_screen();
}

void IntroCaption::on_draw_overlay(engine::Renderer& r) {
  double a = alpha();
  if (a <= 0) return;
  r.draw_text(rt().fonts(), "fnt_Pixel32", shown(), x, y, engine::HAlign::Left, engine::VAlign::Top,
              engine::kBlack, a);
}

void IntroCaption::dump_vars(nlohmann::json& vars) const {
  vars["shown"] = shown();
  vars["st"] = st_;
  vars["wait"] = wait_;
}

// ---------------------------------------------------------------- drifting decorations

void IntroDrifter::on_create() {
  sprite = kind::o_hareket;
  image_speed = 0;
  touchable = false;
  depth = 20;
  // Each of a screen's three shows its own picture.
  image_index = static_cast<double>((rt().count(kind::o_hareket) - 1) % 3);
}

void IntroDrifter::on_step() {
  image_alpha = shown == 0 ? 0 : scene_alpha(rt());
  x += speed;
  // Only the side it drifts towards is tested, and it comes back in at the other, 580 or -100,
  // both outside the 540-wide design.
  if (speed > 0 && x > 580) x = -100;
  if (speed < 0 && x < -100) x = 580;
}

void IntroDrifter::dump_vars(nlohmann::json& vars) const {
  vars["speed"] = speed;
  vars["shown"] = shown;
}

// ---------------------------------------------------------------- second screen

void IntroRocket::on_create() {
  sprite = kind::o_hero_level0;
  image_speed = 0.25;
  touchable = false;
  image_xscale = image_yscale = kRocketStartScale;
  // No smoke for the first 45 steps, by when the rocket is at about y 900; after that on_timer
  // sets itself again every 3.
  alarm[0] = 45;
  smoke_ = &rt().particles().create_system(-500);
}

// The smoke system lives in the runtime's particles, not in the rocket, so it has to be given back
// here; the null pointer then stops a late timer from puffing into it.
void IntroRocket::on_destroy() {
  if (smoke_) rt().particles().destroy_system(smoke_);
  smoke_ = nullptr;
}

void IntroRocket::on_timer(int index) {
  if (index != 0 || !smoke_) return;
  static const engine::ParticleStyle kSmoke = [] {
    engine::ParticleStyle s;
    s.shape = engine::ParticleShape::Smoke;
    s.size_min = s.size_max = 1 / 1.5;
    s.size_change = -0.01;
    s.gravity = 0.3;
    s.gravity_direction = 270;
    s.life_min = 45;
    s.life_max = 50;
    s.alphas = {0.9, 0.6, 0};
    return s;
  }();
  smoke_->burst(kSmoke, x, y + 20, 1, rt().random());
  alarm[0] = 3;
}

void IntroRocket::on_step() {
  y -= kClimb;
  if (const engine::Entity* sky = rt().first(kind::o_level0_dev_gok))
    image_alpha = sky->image_alpha;
}

void IntroSky::on_create() {
  sprite = kind::o_level0_dev_gok;
  image_speed = 0;
  touchable = false;
  image_alpha = 1;
  depth = 100;
}

void IntroSky::on_step() {
  engine::Entity* rocket = rt().first(kind::o_hero_level0);
  if (!rocket || handed_over_) return;
  // From a start of 0.88 the sky needs 172 steps of 0.0007 to reach 1, and the rocket grows with
  // it from 0.72 to about 0.96. The rocket's growth hangs on the sky's: if the sky starts at full
  // size, the rocket keeps its first scale.
  if (image_xscale < 1 && rocket->y < kSkyGrowsBelowY) {
    image_xscale = image_yscale = image_xscale + kSkyGrowth;
    if (rocket->image_xscale < 1)
      rocket->image_xscale = rocket->image_yscale = rocket->image_xscale + kRocketGrowth;
  }
  // The veil clears from black in 34 steps, stays clear, then darkens again from the rocket's
  // 105th climb on.
  if (engine::Entity* veil = rt().first(kind::o_siyahlik)) {
    if (rocket->y < kVeilFallsFromY)
      veil->image_alpha = std::min(1.0, veil->image_alpha + 0.01);
    else if (veil->image_alpha > 0)
      veil->image_alpha = std::max(0.0, veil->image_alpha - 0.03);
  }
  if (rocket->y < kHandOverY) {
    // Set first, as the rocket stays past this height and a further step would hand over again.
    handed_over_ = true;
    Game& g = game();
    g.post_achievement("achievementSoAlone");
    g.sound.stop_all();
    // The profile is read before the hero is dressed, so that the dressing works from the stored
    // one; dress_hero is an optional hook and may be empty.
    g.read_profile();
    if (g.dress_hero) g.dress_hero(g);
    // The first sector starts fresh: no snapshot, no continue point.
    g.state.bonus_level = 0;
    g.state.bolum_save.clear();
    g.state.son_ss_x = 0;
    g.state.son_ss_y = 0;
    Goto(g, kGame);
  }
}

void IntroSky::dump_vars(nlohmann::json& vars) const {
  vars["scale"] = image_xscale;
  vars["handed_over"] = handed_over_;
}

// ---------------------------------------------------------------- cursor

void IntroCursor::on_create() {
  ui = true;
  touchable = false;
  alarm[0] = 30;
}

void IntroCursor::on_timer(int) {
  blink_ = (blink_ + 1) % 3;
  alarm[0] = 30;
}

void IntroCursor::on_outside_world() {
  caption.clear();
  blink_ = 0;
}

void IntroCursor::on_draw_overlay(engine::Renderer& r) {
  constexpr engine::Colour kGreen{0, 255, 0};
  r.draw_text(rt().fonts(), "fnt_con_ufak", caption + (blink_ < 2 ? "_" : ""), x, y,
              engine::HAlign::Left, engine::VAlign::Top, kGreen);
  // The two lines cross 5 units up and left of the text: with the cursor at (34, 40) that is (29,
  // 35).
  r.draw_line(x - 25, y - 5, x + 60, y - 5, kGreen, 0.1);
  r.draw_line(x - 5, y - 25, x - 5, y + 60, kGreen, 0.1);
}

// ---------------------------------------------------------------- screens

void register_intro_kinds(engine::KindRegistry& kinds) {
  kinds.add<IntroCaption>(kind::o_level_0_engine);
  kinds.add<StillPicture>(kind::o_level_0);
  kinds.add<StillPicture>(kind::o_ucan1);
  kinds.add<StillPicture>(kind::o_ucan2);
  kinds.add<StillPicture>(kind::o_ucan3);
  kinds.add<IntroDrifter>(kind::o_hareket);
  kinds.add<IntroSky>(kind::o_level0_dev_gok);
  kinds.add<IntroRocket>(kind::o_hero_level0);
  kinds.add<Mountain>(kind::o_dag);
  kinds.add<Veil>(kind::o_siyahlik);
  kinds.add<IntroCursor>(kind::o_cursor);
}

namespace {

// Speeds go out in the order all() gives the drifters. With more drifters than speeds, the rest
// keep 0 and stand still.
void set_speeds(engine::Runtime& rt, std::initializer_list<double> speeds) {
  auto it = speeds.begin();
  for (engine::Entity* e : rt.all(kind::o_hareket)) {
    if (it == speeds.end()) break;
    if (auto* d = dynamic_cast<IntroDrifter*>(e)) d->speed = *it;
    ++it;
  }
}

}  // namespace

void register_intro_screens(Game& g) {
  engine::ScreenDef first;
  first.id = kLevel0;
  first.name = "Level_0";
  first.placements = {{kind::o_hareket, 120, 150}, {kind::o_hareket, 420, 820},
                      {kind::o_hareket, 60, 880},  {kind::o_level_0, 270, 480},
                      {kind::o_ucan1, 444, 168},   {kind::o_ucan2, 92, 790},
                      {kind::o_ucan3, 470, 760},   {kind::o_level_0_engine, 50, 50}};
  first.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    rt.backdrop().reset();
    rt.backdrop().colour = kPaper;
    // The scene stays centred on taller screens; the caption keeps its corner.
    double shift = (g.state.boy - kDesignHeight) / 2;
    // On a screen 1100 high the shift is (1100 - 960) / 2 = 70, which takes the storyboard from
    // 480 to 550. ystart moves along, so that the rest place still matches.
    for (const char* k :
         {kind::o_hareket, kind::o_level_0, kind::o_ucan1, kind::o_ucan2, kind::o_ucan3}) {
      for (engine::Entity* e : rt.all(k)) {
        e->y += shift;
        e->ystart += shift;
      }
    }
    if (engine::Entity* board = rt.first(kind::o_level_0)) {
      // Invisible until the caption's first step gives it 0.01; depth 10 puts it in front of the
      // drifters at 20.
      board->image_alpha = 0;
      board->depth = 10;
    }
    set_speeds(rt, {-0.2, 0.1, -0.05});
    g.sound.music_for_screen("Level_0");
  };
  g.rt.add_screen(std::move(first));

  engine::ScreenDef second;
  second.id = kLevel0d;
  second.name = "Level_0_d";
  second.placements = {{kind::o_level0_dev_gok, 270, 480},
                       {kind::o_hareket, 140, 260},
                       {kind::o_hareket, 380, 560},
                       {kind::o_hareket, 90, 700},
                       {kind::o_dag, 270, 960},
                       {kind::o_hero_level0, 270, kRocketStartY},
                       {kind::o_siyahlik, 0, 0},
                       {kind::o_cursor, 34, 40}};
  second.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    rt.backdrop().reset();
    rt.backdrop().colour = engine::kBlack;
    double boy = g.state.boy;
    if (engine::Entity* sky = rt.first(kind::o_level0_dev_gok)) {
      sky->y = boy / 2;
      // Wide enough to cover the screen from the start; it widens toward full size.
      const engine::Picture* p = rt.sprites().find(sky->sprite);
      double start = 0.88;
      // For a picture 1200 high on a screen 1100 high, 1104 / 1200 = 0.92 wins over 0.88, if the
      // width asks for less. The larger start reaches 1 sooner, after 115 steps, and so ends the
      // rocket's growth sooner too.
      if (p) start = std::max({start, (g.state.en + 4) / p->w, (boy + 4) / p->h});
      sky->image_xscale = sky->image_yscale = std::min(1.0, start);
    }
    if (engine::Entity* hill = rt.first(kind::o_dag)) hill->y = boy;
    double shift = (boy - kDesignHeight) / 2;
    for (engine::Entity* e : rt.all(kind::o_hareket)) e->y += shift;
    set_speeds(rt, {-0.3, 0.2, -0.1});
  };
  g.rt.add_screen(std::move(second));
}

}  // namespace game

/*
 * Builds the settings screen and the pieces that other screens borrow from it: the meteors, the
 * backdrop, the centred layout and the second back button. Each card reads its state from the
 * profile or a service in refresh(), so a release handler only changes that state and the picture
 * follows on the next step. Preferences set here directly stay in memory until leave_settings
 * writes the profile. The setup sizes and places everything, since most placements start at 0, 0.
 */
#include "game/settings/settings_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/backdrop.h"
#include "engine/kinds.h"
#include "engine/render.h"
#include "game/frame/fps_meter.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/screens.h"
#include "game/settings/language_screen.h"
#include "game/settings/settings_kinds.h"
#include "game/text/fonts.h"

namespace game {

namespace {

// Widest a card's caption may run before it is drawn smaller: the card's lower plate.
constexpr double kCardRoom = 100;

// The 540 × 960 layout.
constexpr PrefLayout::Point kDesignCentre{270, 480};
constexpr PrefLayout::Point kHeader{270, 112};
// The order is shared with the kind list in register_settings_screen: the card at index i there
// takes the spot at index i here. Change both together.
constexpr PrefLayout::Point kCards[] = {
    {100, 292}, {270, 292}, {440, 292},  // sound, music, battery
    {100, 472}, {270, 472}, {440, 472},  // frame rate, language, info
    {185, 652}, {355, 652},              // log-in, reset
};
// The third is drawn at the small size by place_meteors.
constexpr PrefLayout::Point kMeteors[] = {{470, 120}, {474, 800}, {64, 150}};

// The frame rate the backdrop mover reads; the settings screens run at the full rate.
constexpr double kFrameRate = 60;

// Exactly 1 counts as on; any other stored value reads as off, and the next release then turns it
// on.
bool on(double pref) {
  return pref == 1;
}

// Quiet decorations of the settings screens: the menu's three meteors, turning slowly in
// place, each showing its own look.
class PrefMeteor final : public GameEntity {
 public:
  void on_create() override {
    sprite = kind::o_menu_goktasi;
    image_speed = 0;
    touchable = false;
    depth = 50;
    // Counts itself, so the three meteors get 0, 1 and 2. That gives frames 0, 1, 2, spins 0.15,
    // -0.22, 0.15 and phases 0, 2.1, 4.2, which keeps them from bobbing in step.
    int n = static_cast<int>(rt().count(kind::o_pref_goktasi)) - 1;
    image_index = std::clamp(n, 0, 2);
    spin_ = n % 2 == 0 ? 0.15 : -0.22;
    phase_ = n * 2.1;
  }
  void on_step() override {
    image_angle += spin_;
    phase_ += 0.02;
    // Swings 4 units either way around ystart. At 0.02 a step, one full swing takes about 314
    // steps. Moving a meteor means setting ystart too, or the next step pulls it back.
    y = ystart + std::sin(phase_) * 4;
  }

 private:
  double spin_ = 0.15;
  double phase_ = 0;
};

// Sets the two dust layers drifting right and down with the frame rate.
class PrefBackdropMover final : public GameEntity {
 public:
  void on_create() override {
    visible = false;
    touchable = false;
    // Sets the speeds at creation as well, so the dust does not wait for the first step.
    on_step();
  }
  void on_step() override {
    engine::Backdrop& b = rt().backdrop();
    // Gives layer 2 a drift of 0.6 right and 0.4 down, and layer 1 exactly twice that, 1.2 and
    // 0.8, so layer 1 looks nearer.
    b.layer(2).hspeed = kFrameRate / 100;
    b.layer(2).vspeed = kFrameRate / 150;
    b.layer(1).hspeed = kFrameRate / 50;
    b.layer(1).vspeed = kFrameRate / 75;
  }
};

// "Coming soon", white, centred on its position.
class ComingSoon final : public GameEntity {
 public:
  void on_create() override {
    ui = true;
    touchable = false;
  }
  void on_draw(engine::Renderer& r) override {
    r.draw_text(rt().fonts(), std::string(FontSet(profile().Get_Pref_Language())),
                game().text.get("_COMING_SOON"), x, y, engine::HAlign::Center,
                engine::VAlign::Middle, engine::kWhite);
  }
};

// A screen's header picture, on the overlay.
class PrefHeader final : public GameEntity {
 public:
  void on_create() override {
    ui = true;
    touchable = false;
    image_speed = 0;
  }
};

}  // namespace

// ---------------------------------------------------------------- layout

PrefLayout pref_layout(double en, double boy) {
  PrefLayout out;
  out.scale = std::min(1.0, boy / kDesignHeight);
  double cx = kDesignCentre.x, cy = kDesignCentre.y;
  lock_point(en, boy, cx, cy, "center", "middle");
  auto at = [&](PrefLayout::Point p) {
    return PrefLayout::Point{cx + (p.x - kDesignCentre.x) * out.scale,
                             cy + (p.y - kDesignCentre.y) * out.scale};
  };
  out.header = at(kHeader);
  for (size_t i = 0; i < out.cards.size(); ++i) out.cards[i] = at(kCards[i]);
  // The meteors keep to the corners of taller screens.
  for (size_t i = 0; i < out.meteors.size(); ++i) {
    double mx = kMeteors[i].x, my = kMeteors[i].y;
    // The empty horizontal anchor asks for no side. Of the three, only the meteor at y 800 lies
    // below the centre line of 480 and is tied to the bottom.
    lock_point(en, boy, mx, my, "", my > kDesignCentre.y ? "bottom" : "top");
    out.meteors[i] = {mx, my};
  }
  return out;
}

// Pairs meteors with spots in the order rt.all gives them and ignores any beyond the layout's
// number. Both the position and the start position are set, because PrefMeteor bobs around ystart.
void place_meteors(engine::Runtime& rt, const PrefLayout& layout, double large, double small) {
  size_t m = 0;
  for (engine::Entity* e : rt.all(kind::o_pref_goktasi)) {
    if (m >= layout.meteors.size()) break;
    e->x = e->xstart = layout.meteors[m].x;
    e->y = e->ystart = layout.meteors[m].y;
    e->image_xscale = e->image_yscale = (m == 2 ? small : large) * layout.scale;
    ++m;
  }
}

// Gives the same scale and centre as pref_layout, for screens that have their own design positions
// to convert.
CentredLayout centred_layout(const Game& g) {
  CentredLayout out;
  out.scale = std::min(1.0, g.state.boy / kDesignHeight);
  lock_point(g.state.en, g.state.boy, out.cx, out.cy, "center", "middle");
  return out;
}

// ---------------------------------------------------------------- cards

void PrefSound::on_create() {
  SettingsButton::on_create();
  caption_room = kCardRoom;
  refresh();
}
void PrefSound::refresh() {
  sprite = kind::o_pref_sound;
  image_index = on(profile().Get_Pref_Sound()) ? 1 : 0;
  caption_ = game().text.get("_SOUND");
}
void PrefSound::released() {
  Game& g = game();
  bool now_on = !on(g.profile.Get_Pref_Sound());
  g.sound.set_effects_pref(now_on);
  // The click is asked for after the preference is set and only when effects were just turned on,
  // so turning them off stays silent.
  if (now_on) g.sound.play_sound(kSoundClick);
}

void PrefMusic::on_create() {
  SettingsButton::on_create();
  caption_room = kCardRoom;
  refresh();
}
void PrefMusic::refresh() {
  sprite = kind::o_pref_music;
  image_index = on(profile().Get_Pref_Music()) ? 1 : 0;
  caption_ = game().text.get("_MUSIC");
}
void PrefMusic::released() {
  Game& g = game();
  g.sound.set_music_pref(!on(g.profile.Get_Pref_Music()));
  // Clicks in both directions, since this card switches the music and not the effects.
  g.sound.play_sound(kSoundClick);
}

void PrefBattery::on_create() {
  SettingsButton::on_create();
  caption_room = kCardRoom;
  refresh();
}
void PrefBattery::refresh() {
  sprite = kind::o_pref_pil;
  image_index = on(profile().Get_Pref_Battery_Friendly()) ? 1 : 0;
  caption_ = game().text.get("_BATTERY_FRIENDLY");
}
void PrefBattery::released() {
  Game& g = game();
  g.profile.Set_Pref_Battery_Friendly(on(g.profile.Get_Pref_Battery_Friendly()) ? 0 : 1);
  // Applied at once, so the change does not have to wait for the next screen setup, where
  // settings_backdrop applies the same rule.
  apply_battery_rule(g);
  g.sound.play_sound(kSoundClick);
}

void FpsButton::on_create() {
  SettingsButton::on_create();
  caption_room = kCardRoom;
  refresh();
}
void FpsButton::refresh() {
  sprite = kind::o_fps_button;
  // A stored mode out of range still shows a valid frame: 7 shows frame 4 and -2 shows frame 0.
  image_index = std::clamp(static_cast<int>(profile().Get_Pref_FPS()), 0, 4);
  caption_ = game().text.get("_SHOW_FPS");
}
void FpsButton::released() {
  Game& g = game();
  g.sound.play_sound(kSoundClick);
  int mode = static_cast<int>(g.profile.Get_Pref_FPS());
  // A stored mode outside 0 to 4 starts the cycle again.
  g.profile.Set_Pref_FPS(mode >= 0 && mode < 4 ? mode + 1 : 0);
}

void PrefInfo::on_create() {
  SettingsButton::on_create();
  caption_room = kCardRoom;
  refresh();
}
void PrefInfo::refresh() {
  sprite = kind::o_pref_info;
  image_index = 0;
  caption_ = game().text.get("_INFO");
}
void PrefInfo::released() {
  // The same card stands on the info screen, where a release must not open that screen again;
  // there it only clicks.
  if (rt().screen_id() != kInfo) Goto(game(), kInfo);
  game().sound.play_sound(kSoundClick);
}
void PrefResetData::on_create() {
  SettingsButton::on_create();
  caption_room = kCardRoom;
  refresh();
}
void PrefResetData::refresh() {
  sprite = kind::o_pref_reset_data;
  image_index = 0;
  caption_ = game().text.get("_RESET_GAME_DATA");
}
void PrefResetData::released() {
  game().sound.play_sound(kSoundClick);
  // The check matters because the reset screen shows this card as its header.
  if (rt().screen_id() == kPref) rt().goto_screen(kReset);
}

void PrefSocial::on_create() {
  SettingsButton::on_create();
  caption_room = kCardRoom;
  refresh();
}
void PrefSocial::refresh() {
  sprite = kind::o_pref_facebook;
  // Asked on every step, so a log-in or log-out that finishes later changes the card without any
  // callback. on_create already comes through here, so game().social must be set before the card
  // is created.
  bool in = game().social->status() == platform::SocialNetwork::kAuthorised;
  image_index = in ? 1 : 0;
  caption_ = game().text.get(in ? "_LOG_OUT" : "_LOG_IN");
}
void PrefSocial::released() {
  Game& g = game();
  // Any status other than authorised, a log-in still under way included, leads to log_in().
  if (g.social->status() == platform::SocialNetwork::kAuthorised)
    g.social->log_out();
  else
    g.social->log_in();
  g.sound.play_sound(kSoundClick);
}

// ---------------------------------------------------------------- second back button

void PrefBack::on_create() {
  sprite = kind::o_pref_back;
  image_speed = 0;
  ui = true;
  depth = -10;
  button.press_dx = -1;
  button.press_dy = 1;
  // Locks to the corner first and then rests there; the other way round, a released button would
  // return to its unlocked place.
  lock(game(), *this, "left", "bottom");
  rest_at(x, y);
}

// One control serves several screens, so the way back depends on where it stands. Only the
// settings screen and the garage write the profile on the way out; info and reset return to the
// settings screen, which writes it later. On a screen not listed the button just clicks.
void PrefBack::act() {
  Game& g = game();
  g.sound.play_sound(kSoundClick);
  switch (rt().screen_id()) {
    case kPref:
    case kGarage:
      leave_settings(g);
      break;
    case kInfo:
    case kReset:
      Goto(g, kPref);
      break;
    case kGame:
      Goto(g, kMap);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- the screen

void leave_settings(Game& g) {
  g.write_profile();
  Goto(g, kMenu);
}

void settings_backdrop(Game& g, const char* sky_picture) {
  engine::Backdrop& back = g.rt.backdrop();
  back.colour = engine::Colour{8, 10, 30};
  engine::BackdropLayer& sky = back.layer(0);
  sky.picture = sky_picture;
  sky.visible = true;
  // Never below 1, so a short screen crops the sky instead of leaving a gap. The x below centres
  // the extra width.
  sky.xscale = sky.yscale = std::max(1.0, g.state.boy / kDesignHeight);
  sky.x = (kDesignWidth - kDesignWidth * sky.xscale) / 2;
  // Dust drifting over the sky: layer 1 near and quick, layer 2 far and slow.
  for (int i : {1, 2}) {
    // Picture, tiling and alpha are set here, but the drift comes from PrefBackdropMover, so a
    // screen that wants moving dust must also place o_pref_back1.
    engine::BackdropLayer& dust = back.layer(i);
    dust.picture = i == 1 ? "s_backdrop_03" : "s_backdrop_02";
    dust.visible = true;
    dust.tile_x = dust.tile_y = true;
    dust.alpha = i == 1 ? 0.55 : 0.8;
  }
  for (int i : {4, 5}) {
    back.layer(i).picture = i == 4 ? "s_backdrop_04" : "s_backdrop_05";
    back.layer(i).tile_x = back.layer(i).tile_y = true;
  }
  back.layer(4).xscale = back.layer(4).yscale = 3.2;
  back.layer(5).xscale = back.layer(5).yscale = 3.1;
  // Comes last, when all the layers have their pictures and scales.
  apply_battery_rule(g);
}

// The language card o_language_sec is placed on the settings screen too, but is added by
// register_language_kinds, so both functions must run.
void register_settings_kinds(engine::KindRegistry& kinds) {
  kinds.add<PrefSound>(kind::o_pref_sound, kSettingsButtonFamily);
  kinds.add<PrefMusic>(kind::o_pref_music, kSettingsButtonFamily);
  kinds.add<PrefBattery>(kind::o_pref_pil, kSettingsButtonFamily);
  kinds.add<FpsButton>(kind::o_fps_button, kSettingsButtonFamily);
  kinds.add<PrefInfo>(kind::o_pref_info, kSettingsButtonFamily);
  kinds.add<PrefResetData>(kind::o_pref_reset_data, kSettingsButtonFamily);
  kinds.add<PrefSocial>(kind::o_pref_facebook, kSettingsButtonFamily);
  kinds.add<PrefBack>(kind::o_pref_back);
  kinds.add<PrefBackdropMover>(kind::o_pref_back1);
  kinds.add<PrefMeteor>(kind::o_pref_goktasi);
  kinds.add<ComingSoon>(kind::o_coming_soon);
  kinds.add<PrefHeader>(kind::o_pref_header);
}

void register_settings_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kPref;
  def.name = "Pref";
  // The back control comes first: the info card after it answers the back key last, so its
  // way (the main menu, the profile written) is the one taken.
  def.placements = {
      {kind::o_geri, 44, 56},        {kind::o_pref_back1, 0, 0},      {kind::o_pref_goktasi, 0, 0},
      {kind::o_pref_goktasi, 0, 0},  {kind::o_pref_goktasi, 0, 0},    {kind::o_pref_header, 0, 0},
      {kind::o_pref_sound, 0, 0},    {kind::o_pref_music, 0, 0},      {kind::o_pref_pil, 0, 0},
      {kind::o_fps_button, 0, 0},    {kind::o_language_sec, 0, 0},    {kind::o_pref_info, 0, 0},
      {kind::o_pref_facebook, 0, 0}, {kind::o_pref_reset_data, 0, 0}, {kind::o_pref_back, 44, 916}};
  // Holds g by reference, so the Game must outlive the screen. It runs with the placed entities
  // already there, since it looks them up by kind.
  def.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    PrefLayout layout = pref_layout(g.state.en, g.state.boy);
    // Listed in the order of kCards, which differs from the placement order above: there, log-in
    // and reset also come last, but the back control and decorations stand in front.
    const char* order[] = {kind::o_pref_sound,    kind::o_pref_music,     kind::o_pref_pil,
                           kind::o_fps_button,    kind::o_language_sec,   kind::o_pref_info,
                           kind::o_pref_facebook, kind::o_pref_reset_data};
    for (size_t i = 0; i < layout.cards.size(); ++i) {
      auto* b = dynamic_cast<SettingsButton*>(rt.first(order[i]));
      // A kind that is absent or not a SettingsButton leaves its slot empty; the others keep their
      // places.
      if (!b) continue;
      b->place(layout.cards[i].x, layout.cards[i].y);
      b->set_scale(layout.scale);
    }
    place_meteors(rt, layout, 0.8, 0.55);
    if (engine::Entity* header = rt.first(kind::o_pref_header)) {
      // PrefHeader sets no sprite of its own, so the screen that places it must choose one.
      header->sprite = "s_pref_header";
      header->x = layout.header.x;
      header->y = layout.header.y;
      header->image_xscale = header->image_yscale = layout.scale;
    }
    g.sound.set_menu_music_layer(1);
    settings_backdrop(g, "s_backdrop_07");
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game

/*
 * Runs the menu's Play button and the big ship above it, which together start a sector. A release
 * sets both animations going and resets the retry state; the ship then asks for the sector once
 * its animation is far enough along. The two hold no pointers to each other: each looks the other
 * up by kind when needed, so either may be absent.
 */
#include "game/frame/play_button.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render.h"
#include "engine/sprites.h"
#include "game/frame/frame_kinds.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/frame/pressed_button.h"
#include "game/screens.h"
#include "game/text/text_table.h"

namespace game {

std::string play_label(Game& g) {
  auto sector = static_cast<long long>(g.profile.Get_Hero_Current_Level());
  return g.text.get("_PLAY") + " " + std::to_string(sector);
}

namespace {

constexpr engine::Colour kLabelColour{152, 50, 127};

class PlayButton final : public PressedButton {
 public:
  void on_create() override {
    PressedButton::on_create();
    sprite = kind::o_play_idle;
    image_speed = 0.25;
    anchor("center", "middle");
  }

 protected:
  void on_armed_changed() override {
    if (pressed()) {
      sprite = kind::o_play_basildi;
    } else {
      // The speed is restored along with the picture, because launch raises it to 0.5.
      image_speed = 0.25;
      sprite = kind::o_play_idle;
    }
  }

  // Released on the button, armed or not: the music stops and the big ship takes off; an
  // armed release opens the sector at once, otherwise the ship opens it when it has left.
  void act() override { launch(true); }
  void released_unarmed() override {
    if (!blocked()) launch(false);
  }

 public:
  void on_key(const std::string& key, bool down) override {
    // Keys act when let go, so holding one down does not open an editor over and over.
    if (down || blocked()) return;
    if (key == "P") Goto(game(), kParticularEditor);
    if (key == "E") Goto(game(), kEditor);
  }

  void on_draw(engine::Renderer& r) override {
    const engine::Picture* p = rt().sprites().find(sprite);
    int frame = static_cast<int>(image_index);
    // A pressed button moves 2 units towards its shadow, which stays at 8, so the gap shrinks to 6
    // and the button looks pushed in.
    double off = pressed() ? 2 : 0;
    if (p) {
      r.draw_picture(*p, frame, x + 8, y + 8, 1, 1, 0, engine::kBlack, 0.3);
      r.draw_picture(*p, frame, x + off, y + off);
    }
    Game& g = game();
    std::string label = play_label(g);
    // Russian and Chinese captions need their own faces.
    int language = language_index(g.profile.Get_Pref_Language());
    std::string font = language == kRussian   ? "fnt_def_rus"
                       : language == kChinese ? "fnt_def_chn"
                                              : "fnt_def24";
    double scale = pressed() ? 0.9 : 1;
    engine::FontBank& fonts = rt().fonts();
    // The outline is the caption drawn 36 times in white, at offsets from -3 to 2 both ways. The
    // coloured caption has to come after it, or the white would cover it.
    for (int dx = -3; dx <= 2; ++dx)
      for (int dy = -3; dy <= 2; ++dy)
        r.draw_text(fonts, font, label, x + off + dx, y + off + dy, engine::HAlign::Center,
                    engine::VAlign::Middle, engine::kWhite, 1, scale, scale);
    r.draw_text(fonts, font, label, x + off, y + off, engine::HAlign::Center,
                engine::VAlign::Middle, kLabelColour, 1, scale, scale);
  }

 private:
  void launch(bool armed) {
    Game& g = game();
    // Silence comes before the click; the other way round, the click would be cut off too.
    g.sound.stop_all();
    g.sound.play_sound(kSoundClick);
    if (armed) PressedButton::act();
    image_speed = 0.5;
    // The ship waits at speed 0 from its creation, and this is what sets it moving.
    for (engine::Entity* ship : rt().all(kind::o_Buyuk_Ship)) ship->image_speed = 0.5;
    sprite = kind::o_play_play;
    GameState& s = state();
    s.bolum_save.clear();
    s.sec_miknatis = 0;
    s.sec_hizlanma = 0;
    // The opposite of the 1 that clear_sector_state writes: an entry from the Play button does not
    // count as a retry.
    s.sindi_retry = 0;
  }
};

class BigShip final : public GameEntity {
 public:
  static constexpr double kAbovePlay = 131;
  static constexpr int kLaunchFrame = 11;

  void on_create() override {
    sprite = kind::o_Buyuk_Ship;
    image_speed = 0;
    ui = true;
    touchable = false;
    // Behind the Play button.
    depth = 10;
    follow_play();
  }

  void on_step() override {
    follow_play();
    // From the launch frame on, this asks again at each step until the screen changes. The repeats
    // do no harm, since they name the same target.
    if (std::floor(image_index) >= kLaunchFrame) Goto(game(), kGame);
  }

  // Once launched it stays on its last frame until the sector opens; a shorter
  // animation launches when it ends.
  void on_animation_end() override {
    image_index = frame_count() - 1;
    image_speed = 0;
    // With 11 frames the last index is 10, so the test in on_step can never pass and the sector is
    // opened from here. With 12 the last index is 11 and on_step does it.
    if (frame_count() <= kLaunchFrame) Goto(game(), kGame);
  }

  void dump_vars(nlohmann::json& vars) const override { vars["image_speed"] = image_speed; }

 private:
  // Called at each step so that the ship keeps its distance if the button moves: with Play at 480
  // it sits at 349. Without a button it stays where it is.
  void follow_play() {
    engine::Entity* play = rt().first(kind::o_play_button);
    if (!play) return;
    x = play->x;
    y = play->y - kAbovePlay;
  }
};

}  // namespace

void register_play_button(engine::KindRegistry& kinds) {
  kinds.add<PlayButton>(kind::o_play_button, kind::o_button_bas_cek);
  kinds.add<BigShip>(kind::o_Buyuk_Ship);
}

}  // namespace game

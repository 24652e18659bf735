// The software renderer's shortcuts (pictures kept at their drawn size, composed, scaled
// and turned on the CPU, empty blocks skipped, pictures cut to the screen, the clear left
// out under an opaque backdrop, the shake's channel copies made on the surface) draw what SDL draws
// without them: the same frame drawn both ways, on the screens that lean on them most, at three
// display shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/runtime.h"
#include "game/frame/geometry.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/sector/camera.h"
#include "game/sector/hero.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/hud/pause_menu.h"
#include "game/sector/sector_kinds.h"
#include "game/store/profile_io.h"
#include "game/store/temp_dir.h"

namespace {

// A game with its real content, drawn by the software renderer.
struct Drawn {
  Drawn(int display_w, int display_h) {
    engine::RuntimeConfig rc;
    rc.seed = 7;
    rc.manual_clock_second = 1000;
    rc.height = static_cast<int>(std::lround(game::logical_height(display_w, display_h)));
    rt = std::make_unique<engine::Runtime>(rc);
    rt->init_video();
    game::GameConfig cfg;
    cfg.data_dir = STARLANE_BUILD_DATA_DIR;
    cfg.save_dir = dir.path();
    cfg.display_w = display_w;
    cfg.display_h = display_h;
    g = std::make_unique<game::Game>(*rt, cfg);
    g->load_content();
    game::register_screens(*g);
  }
  void sector(int n) {
    g->profile.Set_Hero_Current_Level(n);
    g->profile.Set_Hero_Last_Level(n);
    game::write_profile(g->save, g->profile);
    // A fresh attempt: no continue point left by a station of the sector before.
    game::forget_attempt(*g);
    rt->enter_screen(game::kGame);
    step(10);
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) rt->step();
  }
  void touch(bool down) {
    engine::InputEvent e;
    e.type = down ? engine::InputEvent::Type::Down : engine::InputEvent::Type::Up;
    e.x = 270;
    e.y = 700;
    rt->push_input(e);
  }
  bool step_until(const char* kind, int limit) {
    for (int i = 0; i < limit && !rt->first(kind); ++i) rt->step();
    return rt->first(kind) != nullptr;
  }

  test::TempDir dir;
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
};

struct Difference {
  double mean = 0;  // per channel, in 255ths
  // The worst channel difference of a pixel from the nearest match among the other
  // picture's pixels up to kReach away: nearest-neighbour scaling may move an edge a
  // little, nothing may change colour.
  int worst_near = 0;
  int worst_x = 0, worst_y = 0;
  double off_share = 0;  // of pixels more than 16 from every one of those
};

// How far an edge may move: SDL clips a scaled picture at the screen's edge by scaling
// the part that shows on its own, which moves its source pixels by up to one of them (a
// few screen pixels for a backdrop scaled 2.8 times); the shortcuts keep the whole
// picture's proportion.
constexpr int kReach = 2;

int channel_gap(Uint32 a, Uint32 b) {
  int m = 0;
  for (int s = 0; s < 24; s += 8)
    m = std::max(m, std::abs(static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255)));
  return m;
}

Difference compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b, int w, int h) {
  Difference d;
  double sum = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint32 p = a[static_cast<std::size_t>(y * w + x)];
      Uint32 q = b[static_cast<std::size_t>(y * w + x)];
      for (int s = 0; s < 24; s += 8)
        sum += std::abs(static_cast<int>((p >> s) & 255) - static_cast<int>((q >> s) & 255));
      if (((p ^ q) & 0xFFFFFF) == 0) continue;
      int best = 255;
      for (int dy = -kReach; dy <= kReach && best > 0; ++dy)
        for (int dx = -kReach; dx <= kReach && best > 0; ++dx) {
          int nx = std::clamp(x + dx, 0, w - 1), ny = std::clamp(y + dy, 0, h - 1);
          best = std::min(best, channel_gap(p, b[static_cast<std::size_t>(ny * w + nx)]));
        }
      if (best > 16) d.off_share += 1;
      if (best > d.worst_near) {
        d.worst_near = best;
        d.worst_x = x;
        d.worst_y = y;
      }
    }
  d.mean = sum / (3.0 * w * h);
  d.off_share /= static_cast<double>(w) * h;
  return d;
}

// Draws the frame as it stands with the shortcuts, then again without them.
Difference fast_against_exact(Drawn& s) {
  engine::Renderer& r = *s.rt->renderer();
  // A few frames first, as in play: a picture is kept once it is drawn the same way twice.
  for (int i = 0; i < 3; ++i) {
    s.rt->step();
    s.rt->draw();
  }
  r.set_exact(false);
  s.rt->draw();
  std::vector<Uint32> fast = r.read_pixels();
  r.set_exact(true);
  s.rt->draw();
  std::vector<Uint32> exact = r.read_pixels();
  r.set_exact(false);
  EXPECT_EQ(fast.size(), static_cast<std::size_t>(r.width() * r.height()));
  if (fast.size() != exact.size() || fast.empty()) return {255, 255};
  return compare(fast, exact, r.width(), r.height());
}

// One of the shipped sectors with the most objects, and one full of turning pictures.
constexpr int kBusySector = 35;
constexpr int kTurningSector = 9;

struct Display {
  int w, h;
};
constexpr Display kDisplays[] = {{540, 960}, {1080, 2340}, {1536, 2048}};

struct Stage {
  const char* name;
  // Brings the game to the frame; false if it could not.
  bool (*reach)(Drawn&);
  // The worst pixel allowed: the shake's turned copies meet the screen's edges a pixel
  // apart from SDL's, where a copy's channel is there in one and black in the other.
  int worst_near;
};

// The stages follow on in one game, each from where the one before left it.
bool turning_sector(Drawn& s) {
  s.sector(kTurningSector);
  return game::find_hero(*s.rt) != nullptr;
}

bool busy_sector(Drawn& s) {
  s.sector(kBusySector);
  // In flight, the rocket's exhaust behind it.
  s.touch(true);
  s.step(60);
  return game::find_hero(*s.rt) != nullptr;
}

bool shaking(Drawn& s) {
  game::Hero* h = game::find_hero(*s.rt);
  if (!h) return false;
  h->burn();
  s.rt->step();
  engine::Entity* shake = s.rt->first(game::kind::o_Shake);
  if (!shake) return false;
  // Held on: the comparison steps a few frames more.
  shake->alarm[0] = 20;
  s.step(4);
  return true;
}

bool failed(Drawn& s) {
  if (engine::Entity* shake = s.rt->first(game::kind::o_Shake)) shake->alarm[0] = 1;
  if (!s.step_until(game::kind::o_level_failed, 300)) return false;
  s.step(30);
  return true;
}

bool cleared_mid_warp(Drawn& s) {
  s.touch(false);
  s.sector(1);
  s.touch(true);
  if (!s.step_until(game::kind::o_level_kac_saniye, 900)) return false;
  s.touch(false);
  s.step(90);
  return true;
}

bool map(Drawn& s) {
  s.g->profile.Set_Hero_Last_Level(40);
  s.g->profile.Set_Hero_Current_Level(40);
  game::write_profile(s.g->save, s.g->profile);
  s.rt->enter_screen(game::kMap);
  s.step(3);
  return true;
}

constexpr Stage kStages[] = {{"turning pictures", turning_sector, 24},
                             {"sector in flight", busy_sector, 24},
                             {"death shake", shaking, 96},
                             {"failed screen", failed, 24},
                             {"cleared screen mid-warp", cleared_mid_warp, 24},
                             {"galaxy map", map, 24}};

TEST(SoftwareDraw, ShortcutsDrawWhatSdlDraws) {
  for (const Display& d : kDisplays) {
    Drawn s(d.w, d.h);
    for (const Stage& stage : kStages) {
      SCOPED_TRACE(std::string(stage.name) + " at " + std::to_string(d.w) + "x" +
                   std::to_string(d.h));
      ASSERT_TRUE(stage.reach(s));
      Difference diff = fast_against_exact(s);
      EXPECT_LE(diff.mean, 1.5);
      EXPECT_LE(diff.worst_near, stage.worst_near) << "at " << diff.worst_x << ", " << diff.worst_y;
      EXPECT_LE(diff.off_share, 0.0005);
    }
  }
}

}  // namespace

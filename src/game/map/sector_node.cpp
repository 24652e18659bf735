/*
 * Runs the numbered sector nodes, from saved results to the start of a sector. The cache reads the
 * results when it is created; a node takes its own by timer, works out its look on a second timer
 * and then creates its path marker, which turns toward the next node on a timer of its own. These
 * delays matter because nodes and markers get their numbers after their creation code has run.
 * Taps are ignored until the look is known.
 */
#include "game/map/sector_node.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "engine/kinds.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/navigation.h"
#include "game/map/map_kinds.h"
#include "game/map/planets.h"
#include "game/screens.h"
#include "game/sector/hero_skins.h"

namespace game {

namespace {

enum NodeTimers { kTakeResults = 0, kComputeState = 1 };
enum MarkerTimers { kAim = 0 };

constexpr engine::Colour kOpenInk{56, 42, 68};
constexpr engine::Colour kPerfectInk{168, 68, 0};
constexpr engine::Colour kPerfectGlow{255, 98, 36};

std::string key_of(int k) {
  return std::to_string(k);
}

bool battery_friendly(const Game& g) {
  return g.profile.Get_Pref_Battery_Friendly() == 1;
}

}  // namespace

// ---------------------------------------------------------------- results cache

void ResultsCache::on_create() {
  visible = false;
  touchable = false;
  game().save.access([this](SaveAccess& a) {
    // One access covers all sectors. Sector k is stored at index k, so slot 0 is not filled.
    for (int k = 1; k <= kSectors; ++k) {
      stars_[static_cast<size_t>(k)] = a.read_number(save::kLevelYildiz, key_of(k), 0);
      medals_[static_cast<size_t>(k)] = a.read_number(save::kLevelPlaket, key_of(k), 0);
    }
  });
}

double ResultsCache::stars(double sector) const {
  // The range is tested before the cast to an index; a sector outside it counts as having no
  // stars.
  if (sector < 1 || sector > kSectors) return 0;
  return stars_[static_cast<size_t>(sector)];
}

double ResultsCache::medal(double sector) const {
  if (sector < 1 || sector > kSectors) return 0;
  return medals_[static_cast<size_t>(sector)];
}

// ---------------------------------------------------------------- node

int node_state(double sector, double last_reached, double stars, double medal) {
  // With sector 12 reached, 13 gives 0 (locked), 12 with 3 stars and medal 2 gives 1 (open), and
  // with both at 3 it gives 2 (perfect).
  if (sector > last_reached) return 0;
  return stars == 3 && medal == 3 ? 2 : 1;
}

void start_sector_from_map(Game& g, double sector) {
  g.sound.play_sound(13 + rounded_pick(g.rt.random(), 2));
  g.profile.Set_Hero_Current_Level(sector);
  GameState& st = g.state;
  // These fields outlive a sector, so they are reset before the screen changes; otherwise the new
  // sector would begin with the values of the one before.
  st.son_ss_x = st.son_ss_y = 0;
  st.staryeniden = 0;
  st.bolum_save.clear();
  st.toplam_level_sure = 0;
  st.sec_miknatis = st.sec_hizlanma = 0;
  st.sindi_retry = 0;
  st.bonus_level = 0;
  g.sound.stop_menu_music();
  Goto(g, kGame);
}

void SectorNode::on_create() {
  sprite = kind::o_gezegen;
  image_speed = 0;
  image_index = 0;
  depth = 20;
  alarm[kTakeResults] = 1;
}

void SectorNode::on_timer(int index) {
  Game& g = game();
  if (index == kTakeResults) {
    // Without a cache the node keeps the results it has and still goes on to work out its look.
    if (auto* cache = dynamic_cast<ResultsCache*>(rt().first(kind::o_gez0))) {
      yi = cache->stars(b);
      pl = cache->medal(b);
    }
    alarm[kComputeState] = 1;
  } else if (index == kComputeState) {
    node_look = static_cast<int>(
        apply_planet_lock(g, b, node_state(b, g.profile.Get_Hero_Last_Level(), yi, pl)));
    image_index = node_look;
    // Set last, once the look is final, so an early tap cannot start a sector that the lock is
    // about to close.
    ready = true;
    if (!battery_friendly(g))
      if (auto* m = rt().create_as<PathMarker>(kind::o_map_noktalar, x, y)) m->b = b;
  }
}

void SectorNode::on_step() {
  ++arrow_frames;
}

void SectorNode::tapped(bool still) {
  if (!still || !ready) return;
  // A locked node answers with a sound and leaves the profile and game state alone.
  if (node_look == 0) {
    game().sound.play_sound(66 + rounded_pick(rt().random(), 2));
    return;
  }
  start_sector_from_map(game(), b);
}

void SectorNode::on_draw(engine::Renderer& r) {
  engine::Runtime& run = rt();
  engine::SpriteBank& bank = run.sprites();
  if (node_look == 2)
    if (const engine::Picture* glow = bank.find("spr_turbo_parlaklik"))
      r.draw_picture(*glow, 0, x, y, 5, 5, 0, kPerfectGlow, 0.7);
  if (const engine::Picture* p = bank.find(sprite)) {
    // An open node grows by 5% while armed; a locked one does not react.
    double k = armed() && node_look != 0 ? 1.05 : 1;
    r.draw_picture(*p, std::min(node_look, p->frame_count() - 1), x, y, k, k);
  }
  auto row = [&](const char* name, double value, double dy) {
    const engine::Picture* p = bank.find(name);
    if (!p) return;
    // A faint underlay of frame 3, or the last there is, with the earned frame over it: a value of
    // 2 shows frame 2, and values out of range are clamped.
    r.draw_picture(*p, std::min(3, p->frame_count() - 1), x, y - dy, 1, 1, 0, engine::kWhite, 0.15);
    int f = std::clamp(static_cast<int>(value), 0, p->frame_count() - 1);
    r.draw_picture(*p, f, x, y - dy);
  };
  row("s_yildizlar", yi, 1);
  row("s_saatalt", pl, 2);
  if (b == profile().Get_Hero_Current_Level()) {
    if (const engine::Picture* arrow = bank.find("s_map_ok")) {
      auto swing = [this](int ahead) {
        // One swing takes 60 frames. The right arrow runs 32 frames ahead, a little over half, so
        // the two move almost oppositely: at frame 15 the left is 4 to the right and the right
        // about 3.9 to the left, both toward the node.
        return 4 * std::sin(2 * std::numbers::pi * (arrow_frames + ahead) / 60.0);
      };
      double lx = x - 38 + swing(0), rx = x + 38 + swing(32);
      // The shadows come first so that they lie under both arrows; a scale of -1 mirrors the right
      // one.
      r.draw_picture(*arrow, 0, lx + 6, y + 6, 1, 1, 0, engine::kBlack, 0.3);
      r.draw_picture(*arrow, 0, rx + 6, y + 6, -1, 1, 0, engine::kBlack, 0.3);
      r.draw_picture(*arrow, 0, lx, y);
      r.draw_picture(*arrow, 0, rx, y, -1, 1);
    }
  }
  if (node_look != 0)
    r.draw_text(run.fonts(), "fnt_def", std::to_string(static_cast<long long>(b)), x - 2, y - 4,
                engine::HAlign::Center, engine::VAlign::Middle,
                node_look == 2 ? kPerfectInk : kOpenInk);
}

void SectorNode::dump_vars(nlohmann::json& vars) const {
  TapNode::dump_vars(vars);
  vars["b"] = b;
  vars["durum"] = node_look;
  vars["yi"] = yi;
  vars["pl"] = pl;
}

// ---------------------------------------------------------------- path marker

void PathMarker::on_create() {
  sprite = kind::o_map_noktalar;
  image_speed = 0;
  touchable = false;
  depth = 30;
  image_alpha = 0.8;
  alarm[kAim] = 1;
}

void PathMarker::on_timer(int index) {
  if (index != kAim) return;
  for (engine::Entity* e : rt().all(kind::o_gezegen)) {
    auto* n = dynamic_cast<SectorNode*>(e);
    if (!n || n->b != b + 1) continue;
    // Screen y grows downward, hence the minus. The picture points up at angle 0, so 90 is taken
    // off: a next node straight above gives 0, one to the right -90. The last node finds no next
    // one, and its marker keeps its angle.
    double dir = std::atan2(-(n->y - y), n->x - x) * 180 / std::numbers::pi;
    image_angle = dir - 90;
    break;
  }
}

void PathMarker::on_draw(engine::Renderer& r) {
  // With sector 5 as the last reached, markers 1 to 4 show. Marker 5 would lead to a sector not
  // yet reached, so it stays hidden.
  if (b < profile().Get_Hero_Last_Level()) draw_self(r);
}

void register_sector_node_kinds(engine::KindRegistry& kinds) {
  kinds.add<ResultsCache>(kind::o_gez0);
  kinds.add<SectorNode>(kind::o_gezegen);
  kinds.add<PathMarker>(kind::o_map_noktalar);
}

}  // namespace game

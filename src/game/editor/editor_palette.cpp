/*
 * Builds the cells across the top of the editor window and turns a press on one into a change of
 * the shared GameState or a call of editor_command. Three layout entities create the cells; a
 * selection cell then writes its choice (object, path or speed) into the state, where the editor's
 * controller reads it for the preview and for placing. Selection cells act on the press, command
 * cells on the release. Key shortcuts come in through kind_for_key, select_object and select_cell,
 * which end in the same select() as a press, so the marked cell and the state change together.
 */
#include "game/editor/editor_palette.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/render.h"
#include "engine/sprites.h"
#include "game/editor/editor_kinds.h"
#include "game/editor/editor_screen.h"
#include "game/game.h"
#include "game/sector/level_record.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/sector_kinds.h"
#include "game/ui/armed_button.h"

namespace game {

namespace {

constexpr double kCell = 32;
// Two units wider than a cell, which leaves a gap between neighbours: cells at 16 and 50 cover 16
// to 48 and 50 to 82.
constexpr double kPitch = 34;
constexpr engine::Colour kRed{255, 0, 0};
constexpr engine::Colour kPanel{27, 31, 75};
constexpr engine::Colour kPanelEdge{58, 46, 110};
constexpr engine::Colour kInk{20, 18, 43};
constexpr engine::Colour kLabel{244, 246, 255};

// The keys that pick object cells: key, with left Shift, kind.
struct KeyPick {
  const char* key;
  bool shift;
  const char* kind;
};
// A key may stand here twice as long as the shift flag differs, as F1 to F8 do. The search stops
// at the first match, so a repeated pair of key and flag would never be reached.
constexpr KeyPick kKeyPicks[] = {
    {"H", false, kind::hero_start},
    {"E", false, kind::exit_marker},
    {"Y", false, kind::star},
    {"C", false, kind::coin},
    // Turn arrows: right, left, down, up.
    {"F1", false, kind::arrow_right},
    {"F2", false, kind::arrow_left},
    {"F3", false, kind::arrow_down},
    {"F4", false, kind::arrow_up},
    // Boosters.
    {"F1", true, kind::booster_up},
    {"F2", true, kind::booster_right},
    {"F3", true, kind::booster_down},
    {"F4", true, kind::booster_left},
    // Stations: right, up, left, down.
    {"F5", false, kind::station_right},
    {"F6", false, kind::station_up},
    {"F7", false, kind::station_left},
    {"F8", false, kind::station_down},
    // Turbo stations: right, left, up, down.
    {"F5", true, kind::turbo_station_right},
    {"F6", true, kind::turbo_station_left},
    {"F7", true, kind::turbo_station_up},
    {"F8", true, kind::turbo_station_down},
    // Rocks and the rings.
    {"1", false, kind::o_1},
    {"2", false, kind::o_2},
    {"3", false, kind::o_4},
    {"4", false, kind::o_5},
    {"5", false, kind::o_6},
    {"6", false, kind::o_8},
    {"7", false, kind::o_3},
    {"8", false, kind::o_7},
    {"9", false, kind::o_9},
    {"0", false, kind::o_10},
    // The rotating arrows: left-right and up-down.
    {"F9", false, kind::o_200},
    {"F10", false, kind::o_201},
};

// The position in this list becomes the cell's index: o_1 has 0, o_30 has 29, and the two rotating
// arrows have 30 and 31.
std::vector<std::string> first_row() {
  std::vector<std::string> out;
  for (int i = 1; i <= 30; ++i) out.push_back(kind::o_ + std::to_string(i));
  out.emplace_back(kind::o_200);
  out.emplace_back(kind::o_201);
  return out;
}

// 43 kinds, o_100 to o_142. Their cells are numbered on from the first row.
std::vector<std::string> second_row() {
  std::vector<std::string> out;
  for (int i = 100; i <= 142; ++i) out.push_back(kind::o_ + std::to_string(i));
  return out;
}

// What every palette cell has: its place on the window, its frame and its look.
class CellBase {
 public:
  // The fixed place on the window. The cells' on_step copies it into x and y again and again, so
  // moving a cell means changing these two, not x and y.
  double sx = 0, sy = 0;
  int index = 0;
  bool selected = false;
};

// The mark of a selected cell is two nested outlines, one on the cell's edge and one a unit
// outside it. They ignore `alpha`, so a dimmed cell still shows its mark at full strength.
void draw_square(engine::Renderer& r, double x, double y, engine::Colour fill, bool selected,
                 double alpha = 1) {
  r.fill_rect(x, y, x + kCell, y + kCell, fill, alpha);
  r.draw_rect(x, y, x + kCell, y + kCell, kInk, alpha);
  if (selected)
    for (int i = 0; i < 2; ++i) r.draw_rect(x - i, y - i, x + kCell + i, y + kCell + i, kRed);
}

// A picture drawn to fit a 32 × 32 cell at (x, y), centred.
void draw_fitted(engine::Renderer& r, const engine::Picture* pic, int frame, double x, double y,
                 double alpha = 1) {
  // A missing picture leaves the bare square. The size test also keeps the division below away
  // from zero.
  if (!pic || pic->w <= 0 || pic->h <= 0) return;
  // Shrinks but never enlarges: a 64 × 20 picture gets k = 0.5, a 16 × 16 one stays at 1.
  double k = std::max(pic->w, pic->h) > kCell ? kCell / std::max(pic->w, pic->h) : 1;
  // The picture is placed by its origin, so the origin's offset from the middle is added back,
  // scaled. A 64-wide picture with origin 0 in a cell at x = 16 gives 16 + 16 - 32 * 0.5 = 16, the
  // cell's left edge.
  double cx = x + kCell / 2 + (pic->origin_x - pic->w / 2.0) * k;
  double cy = y + kCell / 2 + (pic->origin_y - pic->h / 2.0) * k;
  r.draw_picture(*pic, frame, cx, cy, k, k, 0, engine::kWhite, alpha);
}

void hover_label(engine::Runtime& rt, engine::Renderer& r, double x, double y,
                 const std::string& text) {
  engine::Touch t = rt.touch();
  if (t.screen_x < x || t.screen_x >= x + kCell || t.screen_y < y || t.screen_y >= y + kCell)
    return;
  // The box width is an estimate of 8 units a character plus 4 at either side, not a measurement:
  // "path 3" gets 8 + 48 = 56.
  double w = 8 + 8.0 * static_cast<double>(text.size());
  double ly = y + kCell + 6;
  r.fill_rect(x, ly, x + w, ly + 20, kInk, 0.9);
  r.draw_text(rt.fonts(), "fnt_console", text, x + 4, ly + 10, engine::HAlign::Left,
              engine::VAlign::Middle, kLabel);
}

// A selection cell: objects, paths and speeds. Selecting acts on the press.
class SelectCell : public GameEntity, public CellBase {
 public:
  void on_create() override {
    ui = true;
    mask = "s_le_cell";
    image_speed = 0;
    depth = -10;
  }
  void on_step() override {
    x = sx;
    y = sy;
  }
  void on_pressed(const engine::Touch& t) override {
    // Presses at or below the band belong to the level, not to the palette.
    if (t.screen_y >= band()) return;
    // The chooser's first row lies over the second object row.
    if (rt().first(kind::o_level_cell_uretme)) return;
    select();
  }
  // Clears the mark on the cells of the same kind before setting its own. Both object rows share
  // one kind, so a choice in one clears the other, while paths and speeds keep their own marks.
  // Key shortcuts call this directly and so skip the band and chooser tests of on_pressed.
  void select() {
    for (engine::Entity* e : rt().all(kind_name()))
      if (auto* c = dynamic_cast<SelectCell*>(e)) c->selected = false;
    selected = true;
    apply();
  }
  void dump_vars(nlohmann::json& vars) const override {
    vars["index"] = index;
    vars["selected"] = selected;
  }

 protected:
  virtual double band() const { return kCommandBand; }
  virtual void apply() = 0;
};

class ObjectCell final : public SelectCell {
 public:
  std::string object;
  void on_draw(engine::Renderer& r) override {
    draw_square(r, sx, sy, engine::kBlack, selected);
    draw_fitted(r, rt().sprites().find(object), 0, sx, sy);
    hover_label(rt(), r, sx, sy, object);
  }
  void dump_vars(nlohmann::json& vars) const override {
    SelectCell::dump_vars(vars);
    vars["object"] = object;
  }

 protected:
  // The second object row starts at y = 84, lower than the path and command rows at 50, so object
  // cells answer down to the palette band.
  double band() const override { return kPaletteBand; }
  void apply() override {
    state().secili_obje = object;
    state().secili_sprite = object;
  }
};

class PathCell final : public SelectCell {
 public:
  void on_draw(engine::Renderer& r) override {
    draw_square(r, sx, sy, engine::kWhite, selected);
    draw_fitted(r, rt().sprites().find("s_le_path"), index, sx, sy);
    hover_label(rt(), r, sx, sy, "path " + std::to_string(index));
  }

 protected:
  // Stored one higher than the cell's frame: cell 0 stores 1. Readers subtract 1 to get back to
  // the path's number, so both sides must change together.
  void apply() override { state().secili_path = index + 1; }
};

class SpeedCell final : public SelectCell {
 public:
  void on_draw(engine::Renderer& r) override {
    draw_square(r, sx, sy, engine::kWhite, selected);
    draw_fitted(r, rt().sprites().find("s_le_hiz"), index, sx, sy);
    r.draw_text(rt().fonts(), "fnt_mini", format_record_number(editor_speed(index)), sx + kCell / 2,
                sy + kCell - 1, engine::HAlign::Center, engine::VAlign::Bottom, kInk);
    hover_label(rt(), r, sx, sy, "speed " + format_record_number(editor_speed(index)));
  }

 protected:
  // The state holds the speed itself, not the cell number: cell 9 stores 15.
  void apply() override { state().secili_hiz = editor_speed(index); }
};

// A command cell: a button acting on release.
class CommandCell final : public ArmedButton, public CellBase {
 public:
  void on_create() override {
    ui = true;
    mask = "s_le_cell";
    image_speed = 0;
    depth = -10;
  }
  void on_step() override {
    x = sx;
    y = sy;
  }
  void on_draw(engine::Renderer& r) override {
    // Uses the same test as the command itself, so the cell is dim exactly while test-play would
    // do nothing for want of a start or an exit.
    double alpha = index == kCmdTestPlay && !editor_can_test_play(rt()) ? 0.5 : 1;
    draw_square(r, sx, sy, engine::kWhite, armed(), alpha);
    draw_fitted(r, rt().sprites().find("s_le_komut"), index, sx, sy, alpha);
    const GameState& s = state();
    std::string under;
    // Slot 0 means that no slot is chosen, and then no number is drawn under the load cell.
    if (index == kCmdLoad && s.yuklenen_level != 0)
      under = std::to_string(static_cast<long long>(s.yuklenen_level));
    if (index == kCmdTime) under = format_record_number(s.level_sure);
    if (!under.empty())
      r.draw_text(rt().fonts(), "fnt_console", under, sx + kCell / 2, sy + kCell + 4,
                  engine::HAlign::Center, engine::VAlign::Top, kLabel);
    // Looked up by the cell's index, so the order must follow the numbering of the commands. A new
    // command needs its name at the matching place.
    static constexpr const char* kNames[kCommandCount] = {"new",
                                                          "import",
                                                          "load L",
                                                          "save S",
                                                          "test-play R",
                                                          "shift x (Shift, Ctrl)",
                                                          "shift y (Shift, Ctrl)",
                                                          "export",
                                                          "zoom 1:1",
                                                          "exit",
                                                          "time T"};
    hover_label(rt(), r, std::min(sx, kEditorWidth - 8.0 - 8.0 * 24), sy, kNames[index]);
  }
  void dump_vars(nlohmann::json& vars) const override {
    ArmedButton::dump_vars(vars);
    vars["index"] = index;
  }

 protected:
  // While the slot chooser is open no command can be armed, so a press meant for the chooser
  // cannot also start one.
  bool may_arm() const override {
    return rt().touch().screen_y < kCommandBand && !rt().first(kind::o_level_cell_uretme);
  }
  void act() override { editor_command(game(), index); }
};

// `Cell` must be the type that register_palette_kinds binds to `kind`. The result may be nullptr,
// so callers test it before they set fields of their own.
template <class Cell>
Cell* make_cell(engine::Runtime& rt, const char* kind, double x, double y, int index) {
  auto* c = rt.create_as<Cell>(kind, x, y);
  if (!c) return nullptr;
  c->sx = x;
  c->sy = y;
  c->index = index;
  return c;
}

// Lays out the two object rows.
class ObjectRows final : public GameEntity {
 public:
  void on_create() override {
    visible = false;
    touchable = false;
    // Counts on even when a cell could not be made, so indices stay tied to the lists: the second
    // row starts at 32 with o_100.
    int i = 0;
    for (const std::string& k : first_row()) {
      if (auto* c = make_cell<ObjectCell>(rt(), kind::o_obje, 16 + kPitch * i, 16, i))
        c->object = k;
      ++i;
    }
    int j = 0;
    for (const std::string& k : second_row()) {
      if (auto* c = make_cell<ObjectCell>(rt(), kind::o_obje, 16 + kPitch * j, 84, i + j))
        c->object = k;
      ++j;
    }
  }
};

// Lays out the path and the speed palettes, with path 0 and speed 1 selected.
class PathSpeedRows final : public GameEntity {
 public:
  void on_create() override {
    visible = false;
    touchable = false;
    // Sets the mark without calling apply(). For the paths this agrees with the set-up entity,
    // which stores 1, the value of cell 0.
    for (int i = 0; i < kPathCount; ++i)
      if (auto* c = make_cell<PathCell>(rt(), kind::o_obje_2, 16 + kPitch * i, 50, i))
        c->selected = i == 0;
    for (int i = 0; i < kSpeedCount; ++i)
      if (auto* c = make_cell<SpeedCell>(rt(), kind::o_obje_3, 1395 + kPitch * i, 16, i))
        c->selected = i == 1;
  }
};

// Lays out the commands and draws the band the palettes sit on.
class CommandRow final : public GameEntity {
 public:
  void on_create() override {
    touchable = false;
    depth = 1000;
    for (int i = 0; i < kCommandCount; ++i)
      make_cell<CommandCell>(rt(), kind::o_obje_4, 1395 + kPitch * i, 50, i);
  }
  // Nothing is drawn in the world; the band goes on the overlay and so stays put when the view
  // moves or zooms.
  void on_draw(engine::Renderer&) override {}
  void on_draw_overlay(engine::Renderer& r) override {
    r.fill_rect(0, 0, kEditorWidth, kPaletteBand, kPanel, 0.92);
    r.fill_rect(0, kPaletteBand - 3, kEditorWidth, kPaletteBand, kPanelEdge);
    // Divides the first object row and the paths on the left from the speeds and commands, which
    // start at x = 1395.
    r.fill_rect(1380, 8, 1382, 92, kPanelEdge);
  }
};

}  // namespace

void register_palette_kinds(engine::KindRegistry& kinds) {
  kinds.add<ObjectRows>(kind::o_LE_buyukler);
  kinds.add<PathSpeedRows>(kind::o_LE_orta_buttonlar);
  kinds.add<CommandRow>(kind::o_LE_buttons);
  kinds.add<ObjectCell>(kind::o_obje);
  kinds.add<PathCell>(kind::o_obje_2);
  kinds.add<SpeedCell>(kind::o_obje_3);
  kinds.add<CommandCell>(kind::o_obje_4);
}

// Stops at the first cell with that index. With no match nothing changes, so a key combination
// that names a frame beyond the palette keeps the old selection.
void select_cell(engine::Runtime& rt, const std::string& cell_kind, int frame) {
  for (engine::Entity* e : rt.all(cell_kind))
    if (auto* c = dynamic_cast<SelectCell*>(e); c && c->index == frame) return c->select();
}

void select_object(engine::Runtime& rt, const std::string& k) {
  for (engine::Entity* e : rt.all(kind::o_obje))
    if (auto* c = dynamic_cast<ObjectCell*>(e); c && c->object == k) return c->select();
}

// The shift state must match exactly: F5 gives a station and F5 with shift a turbo station, but H
// with shift gives "" and selects nothing.
std::string kind_for_key(const std::string& key, bool shift) {
  for (const KeyPick& p : kKeyPicks)
    if (key == p.key && shift == p.shift) return p.kind;
  return {};
}

}  // namespace game

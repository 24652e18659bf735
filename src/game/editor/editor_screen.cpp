/*
 * Runs the level editor's screen: the set-up resets window and selection, the controller turns
 * pointer and keys into pieces, view moves and commands, and the grid and ruler give measure.
 * Placed objects are EditorPiece entities, and they are the level itself; saving, shifting and the
 * start-and-exit test all walk them. The palette writes the selection into GameState, which the
 * controller reads for its preview and for placing. Command cells and shortcut keys meet in
 * editor_command, which needs a live controller for the phone frame and the held keys. Importing
 * or starting anew works by restarting the screen, whose setup loads the chosen slot.
 */
#include "game/editor/editor_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/dialogs.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/editor/editor_kinds.h"
#include "game/editor/editor_level.h"
#include "game/editor/editor_palette.h"
#include "game/editor/editor_slots.h"
#include "game/editor/level_file.h"
#include "game/frame/navigation.h"
#include "game/frame/pause.h"
#include "game/screens.h"
#include "game/sector/level_table.h"
#include "game/sector/objects/kind_table.h"
#include "game/sector/objects/object_kinds.h"
#include "game/sector/objects/paths.h"
#include "game/sector/sector_content.h"
#include "game/sector/sector_kinds.h"
#include "game/text/fonts.h"
#include "game/text/text_table.h"

namespace game {

namespace {

constexpr engine::Colour kGrey{128, 128, 128};
constexpr engine::Colour kRed{255, 0, 0};
constexpr engine::Colour kFrameColour{74, 227, 255};  // cyan: the phone frame
constexpr engine::Colour kPanel{27, 31, 75};

// Puts a number into a prompt at the first '@' and drops its fraction, so 3.9 shows as 3. A text
// without '@' comes back unchanged.
std::string fill_number(std::string text, double n) {
  auto at = text.find('@');
  if (at != std::string::npos) text.replace(at, 1, std::to_string(static_cast<long long>(n)));
  return text;
}

// Path followers show the selected path's shape in the preview.
bool follows_path(const std::string& k) {
  if (is_plain_rock(k) || k == kind::star || k == kind::coin) return true;
  // Five characters means the prefix and three more, which keeps out short names such as o_10.
  // o_200 passes the length test but fails the range test.
  if (k.size() == 5 && k.starts_with(kind::o_) && k != kind::o_103) {
    int n = std::atoi(k.c_str() + 2);
    return n >= 100 && n <= 142;
  }
  return false;
}

// Accepts the prefix followed by a plain number without a leading zero. For 22 to 25, "o_24"
// passes, while "o_", "o_024" and "o_24x" are refused before the range is looked at.
bool in_range(const std::string& k, int first, int last) {
  if (!k.starts_with(kind::o_)) return false;
  const char* digits = k.c_str() + 2;
  if (!*digits || *digits == '0') return false;
  for (const char* c = digits; *c; ++c)
    if (*c < '0' || *c > '9') return false;
  int n = std::atoi(digits);
  return n >= first && n <= last;
}

// ---------------------------------------------------------------- set-up

// Sets the window and the overlay to 1800 × 950 and clears the selection.
class EditorSetup final : public GameEntity {
 public:
  void on_create() override {
    visible = false;
    touchable = false;
    GameState& s = state();
    rt().frame_copy.on = false;
    rt().set_screen_size(kEditorWidth, kEditorHeight);
    // View and window have the same size here, so the editor opens at 1:1 with the level's origin
    // in the corner.
    rt().view = {0, 0, kEditorWidth, kEditorHeight};
    s.en = kEditorWidth;
    s.boy = kEditorHeight;
    s.secili_obje.clear();
    s.secili_sprite.clear();
    // One higher than the path's number, so this selects path 0, the cell the palette marks at the
    // start.
    s.secili_path = 1;
    s.secili_hiz = 1;
    s.editoraktif = 1;
    set_paused(game(), false);
  }
};

// ---------------------------------------------------------------- grid and ruler

class EditorGrid final : public GameEntity {
 public:
  double aralik = kEditorGrid;
  void on_create() override {
    depth = 100000;
    touchable = false;
  }
  void on_draw(engine::Renderer& r) override {
    const engine::View& v = rt().view;
    // Starts at the last grid line at or before the view's edge, so lines stay fixed to the level
    // while the view scrolls. With a spacing of 32 and a view at 70, the first line is at 64.
    double x0 = std::floor(v.x / aralik) * aralik, y0 = std::floor(v.y / aralik) * aralik;
    for (double gx = x0; gx <= v.x + v.w; gx += aralik)
      r.draw_line(gx, v.y, gx, v.y + v.h, kRed, 0.1);
    for (double gy = y0; gy <= v.y + v.h; gy += aralik)
      r.draw_line(v.x, gy, v.x + v.w, gy, kRed, 0.1);
    // The sector's own origin, where every built-in sector starts.
    r.draw_line(0, v.y, 0, v.y + v.h, kRed, 0.5);
    r.draw_line(v.x, 0, v.x + v.w, 0, kRed, 0.5);
  }
  void dump_vars(nlohmann::json& vars) const override { vars["aralik"] = aralik; }
};

// Screen coordinates from 0 to 1600: a line every 5 units, every 25 labelled.
class Ruler final : public GameEntity {
 public:
  void on_create() override {
    touchable = false;
    depth = -20000;
  }
  void on_draw(engine::Renderer&) override {}
  void on_draw_overlay(engine::Renderer& r) override {
    auto& fonts = rt().fonts();
    // Drawn on the overlay, so it measures the window and does not follow scrolling or zoom.
    for (int c = 0; c <= 1600; c += 5) {
      bool major = c % 25 == 0;
      engine::Colour col = major ? engine::kBlack : kGrey;
      r.draw_line(0, c, 1600, c, col, 0.2);
      r.draw_line(c, 0, c, 1600, col, 0.2);
      if (!major) continue;
      r.draw_text(fonts, "fnt_mini", std::to_string(c), 5, c, engine::HAlign::Left,
                  engine::VAlign::Bottom, kRed, 1, 0.75, 0.75);
      // Upright digits stacked down the line read as a turned label at this size.
      std::string turned;
      // '#' breaks lines in drawn text, so 125 becomes "1#2#5", one digit under the other.
      for (char d : std::to_string(c)) {
        if (!turned.empty()) turned += '#';
        turned += d;
      }
      r.draw_text(fonts, "fnt_mini", turned, c + 2, 5, engine::HAlign::Left, engine::VAlign::Top,
                  kRed, 0.6, 0.75, 0.75);
    }
  }
};

// ---------------------------------------------------------------- controller

class EditorController final : public GameEntity {
 public:
  explicit EditorController(std::shared_ptr<SectorContent> content)
      : content_(std::move(content)) {}
  // Hands back what the controller changed outside itself. Each step hangs on its own flag, so
  // nothing is restored that was not taken.
  ~EditorController() override {
    // Space thrusts again on the other screens, under the usual cursor.
    if (took_space_) rt().touch_keys.insert("Space");
    if (hand_) rt().set_cursor(SDL_SYSTEM_CURSOR_ARROW);
    if (erasing_ && rt().window()) SDL_ShowCursor(SDL_ENABLE);
  }

  EditorFrame frame;

  void on_create() override {
    depth = -10000;
    touchable = false;
    frame = EditorFrame{};
    // erase() reports whether Space was there at all; the destructor puts it back just in that
    // case. Without the removal, Space would count as a touch while it is meant to drag the view.
    if (rt().touch_keys.erase("Space") > 0) took_space_ = true;
  }

  bool held(const std::string& key) const { return keys_.count(key) > 0; }

  // A press is merely remembered; shortcuts run on the release. Modifiers are therefore read at
  // the moment the main key comes up: letting go of Left Shift before F5 picks the plain station,
  // not the turbo one.
  void on_key(const std::string& key, bool down) override {
    if (down) {
      keys_.insert(key);
      return;
    }
    keys_.erase(key);
    // The right button arrives as a key as well. Its work is done in on_step while it is held, so
    // its release has no shortcut to run.
    if (key == "Right Button") return;
    // G is the phone frame and F11 the window's fullscreen; U shows the ruler.
    if (key == "U") {
      if (engine::Entity* ruler = rt().first(kind::o_ruler))
        ruler->destroy();
      else
        rt().create(kind::o_ruler, 0, 0);
      return;
    }
    if (chooser_open()) return;  // the chooser takes Escape; nothing else acts under it
    if (key == "Home") return look_at_start();
    if (key == "L") return editor_command(game(), kCmdLoad);
    if (key == "S") return editor_command(game(), kCmdSave);
    if (key == "R") return editor_command(game(), kCmdTestPlay);
    if (key == "T") return editor_command(game(), kCmdTime);
    // Exactly one digit may follow "Keypad ", so "Keypad Enter" does not get in.
    if (key.starts_with("Keypad ") && key.size() == 8 && std::isdigit(key[7])) {
      int n = key[7] - '0';
      bool ctrl = held("Right Ctrl"), alt = held("Right Alt");
      if (ctrl || alt) {
        // Digit 3 with Right Ctrl picks path 3, with Right Alt path 13, and with both 3 + 10 + 10
        // = 23. Without either it picks speed cell 3, whose speed is 4.
        select_cell(rt(), kind::o_obje_2, n + (alt ? 10 : 0) + (ctrl && alt ? 10 : 0));
      } else {
        select_cell(rt(), kind::o_obje_3, n);
      }
      return;
    }
    std::string k = kind_for_key(key, held("Left Shift"));
    if (!k.empty()) select_object(rt(), k);
  }

  // One step scales the view by 1.2, so 1800 × 950 grows to 2160 × 1140. When either side reaches
  // a limit both are set to it, which stops rounding errors from piling up there. The lower limit
  // is the window's size, so zooming in ends at 1:1. The view's top left corner stays where it is.
  void on_wheel(int steps) override {
    engine::View& v = rt().view;
    for (int i = 0; i < std::abs(steps); ++i) {
      if (steps < 0) {  // towards the player: see more
        v.w *= 1.2;
        v.h *= 1.2;
        if (v.w >= kEditorMaxViewW || v.h >= kEditorMaxViewH) {
          v.w = kEditorMaxViewW;
          v.h = kEditorMaxViewH;
        }
      } else {
        v.w /= 1.2;
        v.h /= 1.2;
        if (v.w <= kEditorWidth || v.h <= kEditorHeight) {
          v.w = kEditorWidth;
          v.h = kEditorHeight;
        }
      }
    }
  }

  void on_touch_pressed(const engine::Touch& t) override {
    // Remembered before any early return, so that a drag with Space measures from where the press
    // landed and the view does not jump.
    last_sx_ = t.screen_x;
    last_sy_ = t.screen_y;
    if (chooser_open() || held("Space")) return;
    if (t.screen_y <= kPaletteBand) return;
    GameState& s = state();
    if (s.secili_obje.empty()) return;
    for (engine::Entity* e : rt().at_point(t.x, t.y, false))
      if (e->kind_name() == kind::o_LE_parca) return;  // one object per point
    place(s.secili_obje, snap(t.x), snap(t.y));
  }

  void on_step() override {
    engine::Runtime& r = rt();
    engine::Touch t = r.touch();
    engine::View& v = r.view;
    // Erasing repeats on every step while the button is held, so moving the pointer rubs out the
    // pieces along its way.
    if (held("Right Button") && !chooser_open() && t.screen_y > kPaletteBand) {
      for (engine::Entity* e : r.at_point(t.x, t.y, false))
        if (e->kind_name() == kind::o_LE_parca) e->destroy();
    }
    if (held("Space") && r.touch_held()) {
      // Pointer movement is in window units, so it is divided by the zoom: at 0.5, 10 units of
      // pointer move the view by 20. Subtracting makes the level follow the pointer.
      double k = r.view_zoom();
      v.x -= (t.screen_x - last_sx_) / k;
      v.y -= (t.screen_y - last_sy_) / k;
    }
    // Must come after the drag, which needs the previous step's position. It runs without Space
    // too, so a drag begun later starts from a fresh position.
    last_sx_ = t.screen_x;
    last_sy_ = t.screen_y;
    // hand_ holds the state last shown, so the cursor is set just when Space changes.
    if (held("Space") != hand_) {
      hand_ = held("Space");
      r.set_cursor(hand_ ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    }
    // Erasing shows the preview at the pointer itself, in place of the cursor.
    if (held("Right Button") != erasing_) {
      erasing_ = held("Right Button");
      if (r.window()) SDL_ShowCursor(erasing_ ? SDL_DISABLE : SDL_ENABLE);
    }
    if (held("Left")) v.x -= 50;
    if (held("Up")) v.y -= 50;
    // The inner maximum covers a view wider than the room: the limit would be negative, so it
    // becomes 0 and the view stays at the left edge.
    if (held("Right")) v.x = std::min(v.x + 50, std::max(0.0, kEditorRoomW - v.w));
    if (held("Down")) v.y = std::min(v.y + 50, std::max(0.0, kEditorRoomH - v.h));
    // Centres the 540 × 960 phone frame on the pointer. A pointer at (302, 512) gives (32, 32),
    // the frame's default place. Saving reads this same frame.
    if (held("G")) {
      frame.karex = t.x - 270;
      frame.karey = t.y - 480;
    }
    // Comes last, because both the drag and the Left and Up keys can push the view below zero.
    v.x = std::max(0.0, v.x);
    v.y = std::max(0.0, v.y);
  }

  // Cross-hair, phone frame and the preview, in the world.
  void on_draw(engine::Renderer& r) override {
    engine::Runtime& run = rt();
    engine::Touch t = run.touch();
    const engine::View& v = run.view;
    double sx = snap(t.x), sy = snap(t.y);
    r.draw_line(sx, v.y, sx, v.y + v.h, kGrey, 0.5);
    r.draw_line(v.x, sy, v.x + v.w, sy, kGrey, 0.5);
    // Two nested outlines make a line that stays visible against the grid and the pieces.
    for (int i = 0; i < 2; ++i)
      r.draw_rect(frame.karex - i, frame.karey - i, frame.karex + 540 + i, frame.karey + 960 + i,
                  kFrameColour, 0.9);
    const GameState& s = state();
    bool below_band = t.screen_y > kPaletteBand;
    if (s.secili_obje.empty() || held("Space") || !below_band || chooser_open()) return;
    const engine::Picture* pic = run.sprites().find(s.secili_obje);
    bool raw = held("Right Button");
    double px = raw ? t.x : sx, py = raw ? t.y : sy;
    // The same B rule as in place(), so the preview shows the ice that a press would put down.
    int fr = held("B") && is_plain_rock(s.secili_obje) ? 1 : 0;
    // Overrides the frame chosen by B. A fixed frame from the kind table, looked up in the loop,
    // in turn overrides this one.
    if (in_range(s.secili_obje, 22, 25)) fr = 8;
    std::vector<std::string> pieces = composite_pieces(s.secili_obje);
    // A kind without pieces becomes a list of one, so rings and single objects share the loop.
    if (pieces.empty()) pieces.push_back(s.secili_obje);
    for (const std::string& piece : pieces) {
      const engine::Picture* pp = run.sprites().find(piece);
      if (!pp) continue;
      const KindInfo* info = find_kind(piece);
      // A negative fixed_frame means that the kind has none.
      int f = info && info->fixed_frame >= 0 ? info->fixed_frame : fr;
      r.draw_picture(*pp, f, px, py, 1, 1, 0, engine::kWhite, 0.7);
    }
    // Lays frame 1 in red over the picture already drawn, as a second layer for these four kinds.
    if (pic && in_range(s.secili_obje, 26, 29)) r.draw_picture(*pic, 1, px, py, 1, 1, 0, kRed, 0.6);
    if (follows_path(s.secili_obje)) draw_path(r, px, py);
  }

  // The pointer's coordinates and the status line, on the overlay.
  void on_draw_overlay(engine::Renderer& r) override {
    engine::Touch t = rt().touch();
    auto& fonts = rt().fonts();
    if (t.screen_y > kPaletteBand)
      r.draw_text(fonts, "fnt_mini",
                  std::to_string(static_cast<long long>(std::lround(t.x))) + " " +
                      std::to_string(static_cast<long long>(std::lround(t.y))),
                  t.screen_x + 25, t.screen_y - 25, engine::HAlign::Left, engine::VAlign::Bottom,
                  kGrey);
    const GameState& s = state();
    const engine::View& v = rt().view;
    std::string slot = s.yuklenen_level == 0
                           ? std::string("-")
                           : std::to_string(static_cast<long long>(s.yuklenen_level));
    // snprintf cuts the text at 199 characters, so a long kind name can shorten the line but not
    // overrun the buffer.
    char line[200];
    // The path is shown by its own number, one less than the stored value. The percentage is
    // window width over view width, so a view 2160 wide reads 83%. The last figure is the number
    // of pieces in the level.
    std::snprintf(line, sizeof line, "slot %s   %s   path %d   speed %s   %.0f s   %d%%   %zu",
                  slot.c_str(), s.secili_obje.empty() ? "-" : s.secili_obje.c_str(),
                  static_cast<int>(s.secili_path) - 1, format_record_number(s.secili_hiz).c_str(),
                  s.level_sure, static_cast<int>(std::lround(100.0 * kEditorWidth / v.w)),
                  editor_pieces(rt()).size());
    r.fill_rect(kEditorWidth - 620, kEditorHeight - 30, kEditorWidth, kEditorHeight, kPanel, 0.85);
    r.draw_text(fonts, "fnt_console", line, kEditorWidth - 10, kEditorHeight - 15,
                engine::HAlign::Right, engine::VAlign::Middle, engine::Colour{244, 246, 255});
  }

  void dump_vars(nlohmann::json& vars) const override {
    vars["karex"] = frame.karex;
    vars["karey"] = frame.karey;
  }

  bool chooser_open() const { return rt().first(kind::o_level_cell_uretme) != nullptr; }

 private:
  // Nearest grid point, with halves going away from zero: on a grid of 32, 47 goes to 32 and 48 to
  // 64.
  static double snap(double v) { return std::round(v / kEditorGrid) * kEditorGrid; }

  // Puts the hero start (or the first object) low in the view, as sectors climb from it.
  void look_at_start() {
    std::vector<EditorPiece*> pieces = editor_pieces(rt());
    if (pieces.empty()) return;
    EditorPiece* target = pieces.front();
    // No break, so the last hero start would win; place() keeps the level to one by removing the
    // earlier one.
    for (EditorPiece* p : pieces)
      if (p->record.kind == kind::hero_start) target = p;
    engine::View& v = rt().view;
    v.x = std::max(0.0, target->x - v.w / 2);
    // Leaves 80% of the view above the target. With a target at y = 2000 and a view 950 high, the
    // top is at 2000 - 760 = 1240. The maximum keeps the view inside the room near its top.
    v.y = std::max(0.0, target->y - v.h * 0.8);
  }

  // Turns the selection into pieces at a point that is already snapped. The record is filled from
  // the state and the held keys at this moment, so a later change of path, speed or time in the
  // palette does not touch pieces already placed.
  void place(const std::string& k, double px, double py) {
    engine::Runtime& r = rt();
    GameState& s = state();
    std::vector<std::string> pieces = composite_pieces(k);
    auto make = [&](const std::string& kind_name) {
      ObjectRecord rec;
      rec.kind = kind_name;
      rec.x = rec.body_x = px;
      rec.y = rec.body_y = py;
      // The record keeps the path as text and by its own number, hence the step down by 1 from the
      // stored selection.
      rec.path = std::to_string(static_cast<int>(s.secili_path) - 1);
      rec.path_hiz = s.secili_hiz;
      rec.rotasyon_hiz = 2;
      rec.pos = held("X") ? 0.5 : 0;
      rec.time = s.level_sure;
      const KindInfo* info = find_kind(kind_name);
      // A kind's fixed frame goes first, then B for plain rocks, else frame 0. Keep this in step
      // with the preview in on_draw.
      rec.frame = info && info->fixed_frame >= 0          ? info->fixed_frame
                  : held("B") && is_plain_rock(kind_name) ? 1
                                                          : 0;
      if (auto* p = r.create_as<EditorPiece>(kind::o_LE_parca, px, py)) p->set_record(rec);
      return rec;
    };
    if (!pieces.empty()) {
      // A ring is placed as its pieces, each spinning at the selected speed.
      for (const std::string& piece : pieces) {
        make(piece);
        // Finds the piece just made by its kind and exact position, and corrects the piece's own
        // record; the copy returned by make() would not reach it. The ring's spin replaces the
        // usual 2, and the empty path keeps the piece from following one.
        for (EditorPiece* p : editor_pieces(r))
          if (p->record.kind == piece && p->x == px && p->y == py) {
            p->record.rotasyon_hiz = s.secili_hiz;
            p->record.path.clear();
          }
      }
      return;
    }
    // A level has one start and one exit. The old one must go before make(), or the loop would
    // destroy the new one as well.
    if (k == kind::hero_start || k == kind::exit_marker)
      for (EditorPiece* p : editor_pieces(r))
        if (p->record.kind == k) p->destroy();
    make(k);
  }

  void draw_path(engine::Renderer& r, double px, double py) {
    const Path* path = content_->paths.find(static_cast<int>(state().secili_path) - 1);
    // An unknown number gives no path, and a single point gives no line, so neither draws
    // anything.
    if (!path || path->points().size() < 2) return;
    const auto& pts = path->points();
    // Paths start at (100, 100) of their origin, which is 100 units up-left of the object.
    double ox = px - kPathStart.x, oy = py - kPathStart.y;
    for (std::size_t i = 1; i < pts.size(); ++i)
      r.draw_line(ox + pts[i - 1].x, oy + pts[i - 1].y, ox + pts[i].x, oy + pts[i].y, kFrameColour,
                  0.8);
    // The closing stretch is fainter, to tell it from the recorded ones.
    if (path->closed())
      r.draw_line(ox + pts.back().x, oy + pts.back().y, ox + pts.front().x, oy + pts.front().y,
                  kFrameColour, 0.4);
    // The dot marks the last point, which shows the direction of travel.
    r.fill_circle(ox + pts.back().x, oy + pts.back().y, 5, kFrameColour, 0.8);
  }

  // Shared with the kind factories, so the paths are loaded once and outlive a restart of the
  // screen.
  std::shared_ptr<SectorContent> content_;
  // Names of the keys and buttons now down, added on press and removed on release. Shortcuts,
  // drawing and editor_command all ask it through held().
  std::set<std::string> keys_;
  double last_sx_ = 0, last_sy_ = 0;
  bool took_space_ = false;
  bool hand_ = false, erasing_ = false;
};

// Gives nullptr when no controller is on the screen, which callers must test for.
EditorController* controller(engine::Runtime& rt) {
  return dynamic_cast<EditorController*>(rt.first(kind::o_LE_ust_buttonlar));
}

// The dialogs' own small font has no Chinese; Chinese prompts take the Chinese face.
void dialog_font(Game& g) {
  g.rt.set_dialog_font(language_index(g.profile.Get_Pref_Language()) == kChinese ? "fnt_def_chn"
                                                                                 : "fnt_def9");
}

void show_message(Game& g, const std::string& text) {
  dialog_font(g);
  g.rt.dialogs().message(text);
}

bool has_start_and_exit(engine::Runtime& rt) {
  bool start = false, exit = false;
  for (EditorPiece* p : editor_pieces(rt)) {
    start = start || p->record.kind == kind::hero_start;
    exit = exit || p->record.kind == kind::exit_marker;
  }
  return start && exit;
}

}  // namespace

// Speeds by palette cell: 0 gives 0.5, 1 to 8 give 2 to 9, then 9 jumps to 15 and 10 to 22. The
// palette uses it both for the label and for the stored value, so the two cannot differ.
double editor_speed(int frame) {
  if (frame == 0) return 0.5;
  if (frame == 9) return 15;
  if (frame == 10) return 22;
  return frame + 1;
}

bool editor_can_test_play(engine::Runtime& rt) {
  return has_start_and_exit(rt);
}

// The one entry for commands, whether from a cell or a key. Away from the editor screen there is
// no controller and the call does nothing. Dialog answers arrive through callbacks, so code after
// an ask_ call cannot count on the answer.
void editor_command(Game& g, int command) {
  engine::Runtime& rt = g.rt;
  GameState& s = g.state;
  EditorController* c = controller(rt);
  if (!c) return;
  auto slot = [&s] { return static_cast<int>(s.yuklenen_level); };
  switch (command) {
    case kCmdNew:
      // Must be 0 before the restart: the screen's setup loads whatever slot is set, and 0 leaves
      // the level empty.
      s.yuklenen_level = 0;
      s.istenenx = 0;
      rt.restart_screen();
      break;
    case kCmdLoad:
    case kCmdSave:
      // A second chooser is never stacked on an open one.
      if (!c->chooser_open())
        open_slot_chooser(rt, command == kCmdLoad ? SlotMode::kLoad : SlotMode::kSave);
      break;
    case kCmdTestPlay:
      if (!has_start_and_exit(rt)) break;
      if (slot() == 0) {
        show_message(g, g.text.get("_LE_SAVE_FIRST"));
        break;
      }
      // Sector play builds its objects from the slot, so the level on the screen has to be written
      // there before the change of screen.
      editor_save(g, c->frame, slot());
      s.bolum_save.clear();
      s.son_ss_x = s.son_ss_y = 0;
      s.bonus_level = 0;
      set_paused(g, false);
      s.editoraktif = 1;
      // Written, because sector play reads the profile back when it starts.
      g.profile.Set_From_Room(std::to_string(kEditor));
      g.write_profile();
      Goto(g, kGame);
      break;
    case kCmdShiftX:
    case kCmdShiftY: {
      // Steps of 64, or 16 with Left Ctrl; Left Shift turns the direction round, so both together
      // give -16.
      double d = c->held("Left Ctrl") ? 16 : 64;
      if (c->held("Left Shift")) d = -d;
      if (command == kCmdShiftX)
        editor_shift(rt, d, 0);
      else
        editor_shift(rt, 0, d);
      break;
    }
    case kCmdZoomReset:
      // Changes the size alone; the top left corner stays, as with the wheel.
      rt.view.w = kEditorWidth;
      rt.view.h = kEditorHeight;
      break;
    case kCmdExit:
      g.profile.Set_From_Room(std::to_string(kMenu));
      g.write_profile();
      s.editoraktif = 0;
      Goto(g, kMenu);
      break;
    case kCmdTime:
      dialog_font(g);
      rt.dialogs().ask_number(g.text.get("_LE_SECONDS"), s.level_sure,
                              [&g](std::optional<std::string> answer) {
                                double v = answer ? std::atof(answer->c_str()) : 0;
                                // Text that is no number reads as 0 and so ends at 20, as does an
                                // absent answer; 45 stays 45. The finite test is needed because
                                // atof also accepts "inf" and "nan".
                                if (!std::isfinite(v) || v < 20) v = 20;
                                g.state.level_sure = v;
                              });
      break;
    case kCmdImport:
      if (slot() == 0) {
        show_message(g, g.text.get("_LE_CHOOSE_SLOT"));
        break;
      }
      dialog_font(g);
      rt.dialogs().ask_text(fill_number(g.text.get("_LE_IMPORT"), slot()),
                            LevelTable::file_name(slot()),
                            [&g, n = slot()](std::optional<std::string> answer) {
                              if (!answer || answer->empty()) return;
                              std::string error = import_slot(g.save, n, *answer);
                              if (!error.empty()) {
                                g.rt.dialogs().message(g.text.get("_LE_NOT_A_LEVEL") + "#" + error);
                                return;
                              }
                              // The import went into the save, not onto the screen; the restart
                              // loads the slot again and shows it.
                              g.rt.restart_screen();
                            });
      break;
    case kCmdExport:
      if (slot() == 0) {
        show_message(g, g.text.get("_LE_SAVE_FIRST"));
        break;
      }
      dialog_font(g);
      rt.dialogs().ask_text(
          fill_number(g.text.get("_LE_EXPORT"), slot()), LevelTable::file_name(slot()),
          [&g, n = slot()](std::optional<std::string> answer) {
            if (!answer || answer->empty()) return;
            // Looked up afresh, because the controller from the time of the question may be gone
            // when the answer comes. Saving first makes the exported file match the screen.
            EditorController* ctl = controller(g.rt);
            if (ctl) editor_save(g, ctl->frame, n);
            std::string error = export_slot(g.save, n, *answer);
            g.rt.dialogs().message(
                error.empty() ? fill_number(g.text.get("_LE_EXPORTED"), n) + "#" + *answer : error);
          });
      break;
    default:
      break;
  }
}

EditorFrame* editor_frame(engine::Runtime& rt) {
  EditorController* c = controller(rt);
  return c ? &c->frame : nullptr;
}

void register_editor_kinds(Game& g) {
  engine::KindRegistry& kinds = g.rt.kinds();
  // One content object for all controllers and pieces. The factories below each hold a share, and
  // that is what keeps the plain pointer in a piece valid.
  auto content = std::make_shared<SectorContent>(g.config.data_dir);
  kinds.add<EditorSetup>(kind::o_editor_1_load);
  kinds.add(kind::o_LE_ust_buttonlar, "",
            [content] { return std::make_unique<EditorController>(content); });
  kinds.add<EditorGrid>(kind::o_Defter);
  kinds.add<Ruler>(kind::o_ruler);
  kinds.add(kind::o_LE_parca, "", [content] {
    auto piece = std::make_unique<EditorPiece>();
    piece->paths = &content->paths;
    return piece;
  });
  register_palette_kinds(kinds);
  register_slot_kinds(kinds);
}

void register_editor_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kEditor;
  def.name = "editor";
  def.width = kEditorRoomW;
  def.height = kEditorRoomH;
  def.placements = {{kind::o_editor_1_load, 0, 0},     {kind::o_LE_ust_buttonlar, 0, 0},
                    {kind::o_LE_orta_buttonlar, 0, 0}, {kind::o_LE_buyukler, 0, 0},
                    {kind::o_LE_buttons, 0, 0},        {kind::o_Defter, 0, 0}};
  def.setup = [&g](engine::Runtime& rt) {
    rt.backdrop().colour = engine::Colour{11, 14, 42};
    GameState& s = g.state;
    // Needs the controller to exist already, since loading writes the phone frame into it; without
    // one nothing is loaded. Slot 0 starts with an empty level.
    if (s.yuklenen_level != 0)
      if (EditorFrame* f = editor_frame(rt)) editor_load(g, *f, static_cast<int>(s.yuklenen_level));
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game

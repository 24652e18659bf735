/*
 * Runs a screen on which a rocket's exhaust is tuned by keys, previewed live and stored under a
 * name in an INI file. The shared state is the rocket's ExhaustParams: they start as a random
 * roll, change through step_parameter or a preset button's copy, and go through preview_style into
 * the emitter on every step. The name for the next save sits in the game state's parsavne, which
 * the screen's setup fills first and each press of S moves on. Shape and colour are held as
 * indices into the editor's own lists, and style_value translates them to stored numbers when a
 * style is saved.
 */
#include "game/exhaust_editor/exhaust_editor.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/backdrop.h"
#include "engine/dialogs.h"
#include "engine/ini_store.h"
#include "engine/kinds.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"
#include "game/frame/geometry.h"
#include "game/frame/navigation.h"
#include "game/screens.h"
#include "game/sector/exhaust_styles.h"
#include "game/sector/level_record.h"
#include "game/sector/rocket_particle.h"
#include "game/text/text_table.h"
#include "game/ui/armed_button.h"

namespace game {

namespace {

// Editor index -> shape number as exhaust styles store it.
constexpr int kShapeNumbers[kEditorShapeCount] = {5, 11, 1, 10, 8, 3, 0, 6, 12, 13, 9, 7, 2, 4};

// Indices 8 and 15 hold the same grey, so a search by colour can only ever land on the first of
// them. Parameters refer to entries by position, so reordering changes what an index shows.
constexpr engine::Colour kColours[kEditorColourCount] = {
    {0, 255, 255},   {0, 0, 0},     {0, 0, 255},     {64, 64, 64},    {255, 0, 255},
    {128, 128, 128}, {0, 128, 0},   {0, 255, 0},     {192, 192, 192}, {128, 0, 0},
    {0, 0, 128},     {128, 128, 0}, {255, 160, 64},  {128, 0, 128},   {255, 0, 0},
    {192, 192, 192}, {0, 128, 128}, {255, 255, 255}, {255, 255, 0}};

// One tunable parameter: the member pointer lets step_parameter treat all of them with the same
// few lines.
struct Step {
  char key;
  double ExhaustParams::*field;
  double step;
  double max;  // the largest index, or infinity for unclamped values
};
constexpr double kFree = std::numeric_limits<double>::infinity();
constexpr Step kSteps[] = {
    {'Q', &ExhaustParams::shape, 1, kEditorShapeCount - 1},
    {'W', &ExhaustParams::colour1, 1, kEditorColourCount - 1},
    {'E', &ExhaustParams::colour2, 1, kEditorColourCount - 1},
    {'R', &ExhaustParams::colour3, 1, kEditorColourCount - 1},
    {'T', &ExhaustParams::size1, 0.2, kFree},
    {'Y', &ExhaustParams::size2, 0.2, kFree},
    {'U', &ExhaustParams::scale1, 0.2, kFree},
    {'I', &ExhaustParams::scale2, 0.2, kFree},
    {'O', &ExhaustParams::gravity, 0.2, kFree},
    {'K', &ExhaustParams::life1, 1, kFree},
    {'L', &ExhaustParams::life2, 0.5, kFree},
};

// Rounds before clamping, so a fractional or out-of-range parameter still gives a valid index:
// with 19 entries, 17.6 becomes 18, 25 becomes 18 and -3 becomes 0.
int index_of(double v, int count) {
  int i = static_cast<int>(std::lround(v));
  return i < 0 ? 0 : i >= count ? count - 1 : i;
}

// The shortest text that reads back as the value ("513.44", "7").
std::string shortest(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Accepts plain decimal notation only. strtod alone would also take leading blanks, hexadecimal
// and "inf", so the whole text must be consumed, the result must be finite and each character must
// belong to a decimal number.
bool is_number(std::string_view t, double& v) {
  if (t.empty() || t.size() > 60) return false;
  std::string s(t);
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
  for (char c : s)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.' ||
          c == 'e' || c == 'E'))
      return false;
  return true;
}

// Sets the flag only when a Space key was really there to remove and never clears it, so the
// caller knows whether it has one to give back.
void drop_space_touch(engine::Runtime& rt, bool& took) {
  if (rt.touch_keys.erase("Space") > 0) took = true;
}

// ---------------------------------------------------------------- preview rocket

class PreviewRocket final : public GameEntity {
 public:
  ExhaustParams params;
  ~PreviewRocket() override {
    // Puts the Space touch key back for whatever follows this rocket, unless the duty was handed
    // to a successor.
    if (took_space_) rt().touch_keys.insert("Space");
  }

  void on_create() override {
    params = random_params(rt().random());
    // Uses the selected hero's idle sprite, or the default rocket when none is set or the sprite
    // bank doesn't know it.
    const std::string& skin = state().hero_select_idle;
    sprite = !skin.empty() && rt().sprites().find(skin) ? skin : "sp_Hero_dururken";
    image_speed = 0;
    depth = -10;
    touchable = false;
    emitter_.attach(rt().particles(), depth + 1);
    alarm[0] = 3;
    drop_space_touch(rt(), took_space_);
  }
  void on_key(const std::string& key, bool down) override {
    if (key == "Left Shift") {
      shift_ = down;
      return;
    }
    // Everything below acts on release, so holding a key down gives one step. Left Shift is
    // handled above because both its press and its release matter.
    if (down) return;
    if (key == "Space") {
      // A new rocket in its place, with a new roll of the style.
      double px = x, py = y;
      // Must be cleared before destroy(), or this rocket's destructor would put Space back while
      // its replacement is in play. The replacement finds no Space to remove in on_create, so its
      // flag is set by hand and it inherits the duty to restore the key.
      took_space_ = false;  // the new rocket keeps Space from thrusting
      destroy();
      if (auto* fresh = rt().create_as<PreviewRocket>(kind::o_hero_pe, px, py))
        fresh->took_space_ = true;
      return;
    }
    if (key == "S") {
      Game& g = game();
      std::string name = safe_style_name(g.state.parsavne);
      // The name returned can differ from the one asked for. With "flame" already stored, the
      // style goes under "flame2", the overlay shows that, and the next suggestion becomes
      // "flame3".
      std::optional<std::string> stored = save_style(style_file(g), name, params);
      saved_ok_ = stored.has_value();
      last_saved_ = stored.value_or(name);
      g.state.parsavne = next_style_name(last_saved_);
      return;
    }
    step_parameter(params, key, shift_);
  }
  void on_timer(int) override {
    emitter_.emit(x, y + 45, rt().random());
    // Re-arms itself, giving a burst every 5 frames after the first one at 3.
    alarm[0] = 5;
  }
  // Rebuilding the style on every step means key steps and preset buttons only have to change
  // params; nothing needs to notify the emitter.
  void on_step() override { emitter_.set_style(preview_style(params)); }
  void on_draw_overlay(engine::Renderer& r) override {
    const char* labels[] = {
        "Q Shape: ",  "W Renk1: ",  "E Renk2: ",   "R Renk3: ", "T Size1: ", "Y Size2: ",
        "U Scale1: ", "I Scale2: ", "O Gravity: ", "K Life1: ", "L Life2: "};
    // Must stay in the order and number of the labels, since one loop index walks both. The lives
    // are shown in frames, ten times the parameter, which is also how style_value writes them.
    double values[] = {params.shape,   params.colour1,    params.colour2,   params.colour3,
                       params.size1,   params.size2,      params.scale1,    params.scale2,
                       params.gravity, params.life1 * 10, params.life2 * 10};
    std::string text;
    for (std::size_t i = 0; i < std::size(labels); ++i) {
      if (i) text += '#';
      text += labels[i] + format_record_number(values[i]);
    }
    auto& fonts = rt().fonts();
    r.draw_text(fonts, "fnt_mini", text, 390, 20, engine::HAlign::Left, engine::VAlign::Top,
                engine::Colour{255, 255, 0});
    // The three colours of the ramp, under the list.
    for (int i = 0; i < 3; ++i) {
      double c = i == 0 ? params.colour1 : i == 1 ? params.colour2 : params.colour3;
      double sx = 390 + 34 * i;
      r.fill_rect(sx, 250, sx + 28, 270, editor_colour(index_of(c, kEditorColourCount)));
      r.draw_rect(sx, 250, sx + 28, 270, engine::Colour{244, 246, 255});
    }
    const GameState& s = state();
    std::string name = "> " + safe_style_name(s.parsavne);
    // "= " marks a style that was stored and "! " one that could not be written.
    if (!last_saved_.empty()) name += "#" + std::string(saved_ok_ ? "= " : "! ") + last_saved_;
    r.draw_text(fonts, "fnt_console", name, 390, 290, engine::HAlign::Left, engine::VAlign::Top,
                engine::Colour{124, 255, 138});
    r.draw_text(fonts, "fnt_mini", "Shift: -#Space: ?#S: " + style_file(game()).filename().string(),
                390, 350, engine::HAlign::Left, engine::VAlign::Top, engine::Colour{176, 124, 255});
  }
  void dump_vars(nlohmann::json& vars) const override {
    vars["shape"] = params.shape;
    vars["colour1"] = params.colour1;
    vars["colour2"] = params.colour2;
    vars["colour3"] = params.colour3;
    vars["size1"] = params.size1;
    vars["size2"] = params.size2;
    vars["scale1"] = params.scale1;
    vars["scale2"] = params.scale2;
    vars["gravity"] = params.gravity;
    vars["life1"] = params.life1;
    vars["life2"] = params.life2;
  }

 private:
  ExhaustEmitter emitter_;
  bool shift_ = false;
  bool took_space_ = false;
  bool saved_ok_ = false;
  std::string last_saved_;
};

// ---------------------------------------------------------------- buttons

class PresetButton final : public ArmedButton {
 public:
  int row = 0, column = 0;
  ExhaustParams params;

  void on_create() override {
    ui = true;
    sprite = "pe_cikar";
    image_speed = 0;
    button.press_dx = -1;
    button.press_dy = 1;
  }
  void on_draw(engine::Renderer& r) override {
    draw_self(r);
    // The preset's ramp as a thin strip along the bottom of the plate.
    double k = image_xscale;
    // Three segments of 14 run from -21 to 21 around the button's centre, all scaled with the
    // plate so that the strip still fits when PresetLayout shrinks it.
    for (int i = 0; i < 3; ++i) {
      double c = i == 0 ? params.colour1 : i == 1 ? params.colour2 : params.colour3;
      double sx = x + (-21 + 14 * i) * k;
      r.fill_rect(sx, y + 12 * k, sx + 14 * k, y + 18 * k,
                  editor_colour(index_of(c, kEditorColourCount)));
    }
    r.draw_text(rt().fonts(), "fnt_con_ufak", (column == 0 ? "sol" : "sag") + std::to_string(row),
                x + 2, y - 7 * k, engine::HAlign::Center, engine::VAlign::Middle, engine::kBlack);
  }
  void dump_vars(nlohmann::json& vars) const override {
    ArmedButton::dump_vars(vars);
    vars["row"] = row;
    vars["column"] = column;
  }

 protected:
  void act() override {
    // Overwrites all eleven parameters, so later key steps start from the preset and not from the
    // earlier roll.
    for (engine::Entity* e : rt().all(kind::o_hero_pe))
      if (auto* p = dynamic_cast<PreviewRocket*>(e)) p->params = params;
  }
};

class PresetLayout final : public GameEntity {
 public:
  void on_create() override {
    visible = false;
    touchable = false;
    apply_screen_geometry(game());  // the layout needs this screen's height
    // Rows 64 apart from 160 down; a screen shorter than the design packs them closer.
    constexpr int kRows = kPresetCount / 2;
    // Twelve rows span eleven gaps, so the last row never falls lower than 40 above the bottom
    // edge. A height of 800 gives 600 / 11 = 54.5 per row, and from 904 upwards the full 64
    // applies.
    double pitch = std::min(64.0, (state().boy - 200) / (kRows - 1));
    // Plates keep their full size down to a pitch of 60 and then shrink in proportion: a pitch of
    // 54.5 gives a scale of about 0.91.
    double scale = std::min(1.0, pitch / 60);
    for (int column = 0; column < 2; ++column)
      for (int row = 0; row < kRows; ++row) {
        auto* b =
            rt().create_as<PresetButton>(kind::pe_cikar, 64 + 64.0 * column, 160 + pitch * row);
        if (!b) continue;
        b->image_xscale = b->image_yscale = scale;
        b->row = row;
        b->column = column;
        b->image_index = column;
        // The left column takes presets 0 to 11 and the right one 12 to 23, so row 3 on the right
        // is preset 15.
        b->params = preset_params(column * (kPresetCount / 2) + row);
      }
  }
};

class BackButton final : public ArmedButton {
 public:
  void on_create() override {
    ui = true;
    sprite = "pe_geri";
    image_speed = 0;
    button.pressed_frame = true;
  }

  // The device back key leaves too.

 protected:
  // Leaves without calling write_profile, as this screen's entry in the back routes does for the
  // back key.
  void act() override { Goto(game(), kMenu); }
};

}  // namespace

engine::ParticleShape editor_shape(int index) {
  // The cast relies on the engine's shape enum using the same numbers as kShapeNumbers;
  // preset_params compares them the same way in reverse.
  return static_cast<engine::ParticleShape>(stored_shape_number(index));
}

int stored_shape_number(int index) {
  return kShapeNumbers[index_of(index, kEditorShapeCount)];
}

engine::Colour editor_colour(int index) {
  return kColours[index_of(index, kEditorColourCount)];
}

int stored_colour(int index) {
  engine::Colour c = editor_colour(index);
  // Index 12, {255, 160, 64}, packs to 64 * 65536 + 160 * 256 + 255 = 4235519.
  return (c.b << 16) | (c.g << 8) | c.r;
}

bool step_parameter(ExhaustParams& p, std::string_view key, bool lower) {
  // Longer key names such as "Space" can't match a one-letter entry, and an empty key must not
  // reach key[0].
  if (key.size() != 1) return false;
  for (const Step& s : kSteps) {
    if (key[0] != s.key) continue;
    double& v = p.*(s.field);
    v += lower ? -s.step : s.step;
    v = std::round(v * 1000) / 1000;  // keep 0.2 steps from gathering float dust
    // The unclamped parameters may go below zero here; preview_style is where negative lives are
    // raised to 0.
    if (s.max != kFree) v = std::clamp(v, 0.0, s.max);
    return true;
  }
  return false;
}

// Shape, colours, gravity and lives are rolled as whole numbers, while the size keeps its
// fraction. The two life ranges meet at 3, so life1 doesn't exceed life2 in a fresh roll. The
// order of the draws matters for a seeded generator: moving one changes every value after it.
ExhaustParams random_params(engine::Random& rng) {
  ExhaustParams p;
  p.shape = std::round(rng.range(0, 13));
  p.colour1 = std::round(rng.range(0, 18));
  p.colour2 = std::round(rng.range(0, 18));
  p.colour3 = std::round(rng.range(0, 18));
  p.size1 = rng.range(0, 3);
  p.size2 = p.size1;
  p.scale1 = p.scale2 = 1;
  p.gravity = std::round(rng.range(0.1, 2.1));
  p.life1 = std::round(rng.range(0, 3));
  p.life2 = std::round(rng.range(3, 8));
  return p;
}

engine::ParticleStyle preview_style(const ExhaustParams& p) {
  engine::ParticleStyle s;
  s.shape = editor_shape(index_of(p.shape, kEditorShapeCount));
  s.colours = {editor_colour(index_of(p.colour1, kEditorColourCount)),
               editor_colour(index_of(p.colour2, kEditorColourCount)),
               editor_colour(index_of(p.colour3, kEditorColourCount))};
  // The two sizes, like the two lives below, can be stepped past each other, so they are sorted
  // here instead of restricting the keys. A life1 of 5 and a life2 of 3 give 30 to 50 frames.
  s.size_min = std::min(p.size1, p.size2);
  s.size_max = std::max(p.size1, p.size2);
  s.size_change = -0.01;
  s.xscale = p.scale1;
  s.yscale = p.scale2;
  s.gravity = p.gravity;
  s.gravity_direction = 270;
  double l1 = std::max(0.0, p.life1 * 10), l2 = std::max(0.0, p.life2 * 10);
  s.life_min = static_cast<int>(std::lround(std::min(l1, l2)));
  s.life_max = static_cast<int>(std::lround(std::max(l1, l2)));
  exhaust_look(s);
  return s;
}

// Works backwards from a table style to editor indices, so that a preset can be tuned further with
// the same keys as a random roll.
ExhaustParams preset_params(int button) {
  const ExhaustStyle& row = exhaust_style(button);
  ExhaustParams p;
  for (int i = 0; i < kEditorShapeCount; ++i)
    if (kShapeNumbers[i] == static_cast<int>(row.shape)) p.shape = i;
  // Smallest squared distance in RGB. A best_d of -1 means nothing has been measured yet, and the
  // strict comparison lets the earlier index win a tie.
  auto nearest = [](engine::Colour c) {
    int best = 0;
    long best_d = -1;
    for (int i = 0; i < kEditorColourCount; ++i) {
      long dr = c.r - kColours[i].r, dg = c.g - kColours[i].g, db = c.b - kColours[i].b;
      long d = dr * dr + dg * dg + db * db;
      if (best_d < 0 || d < best_d) {
        best_d = d;
        best = i;
      }
    }
    return static_cast<double>(best);
  };
  p.colour1 = nearest(row.colours[0]);
  p.colour2 = nearest(row.colours[1]);
  p.colour3 = nearest(row.colours[2]);
  p.size1 = row.size1;
  p.size2 = row.size2;
  p.scale1 = row.scale1;
  p.scale2 = row.scale2;
  p.gravity = row.gravity;
  // Lives come from the finished preview particles, not from the table row. Dividing by 10 undoes
  // the factor in preview_style, so 35 frames become 3.5.
  ParticleStyle shown = exhaust_particles(button, ExhaustPlacement::kPreview);
  p.life1 = shown.life_min / 10.0;
  p.life2 = shown.life_max / 10.0;
  return p;
}

std::string safe_style_name(std::string_view name) {
  std::string out;
  // Goes byte by byte: bytes from 0x80 up are parts of multi-byte characters and pass through
  // untouched. A quote becomes '_', which keeps it from ending the quoted name inside style_key.
  for (unsigned char c : name) {
    bool keep = std::isalnum(c) || c == ' ' || c == '.' || c == '-' || c == '_' || c >= 0x80;
    out += keep ? static_cast<char>(c) : '_';
  }
  auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return "0";
  out = out.substr(first, out.find_last_not_of(' ') - first + 1);
  if (out.size() > 48) {
    // Steps back over UTF-8 continuation bytes so that the cut never splits a character. If a
    // two-byte character fills bytes 47 and 48, the name is cut to 47 bytes.
    std::size_t cut = 48;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  return out.empty() ? "0" : out;
}

std::string next_style_name(std::string_view name) {
  double v = 0;
  // A wholly numeric name is counted as a value, so "007" becomes "8" and loses its zeros; only
  // names with other text in front keep them.
  if (is_number(name, v)) return shortest(v + 1);
  std::size_t digits = name.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
  if (digits == name.size()) return std::string(name) + "2";
  // Counting is done on the digits as text, so a long run of them can't overflow an integer.
  std::string number(name.substr(digits));
  // Count up in place, keeping leading zeros: "a07" -> "a08", "a99" -> "a100".
  int i = static_cast<int>(number.size()) - 1;
  // Carries through trailing nines: "199" turns into "100" here, and then its first digit is
  // raised to give "200". If every digit was a nine, a 1 is put in front instead.
  while (i >= 0 && number[static_cast<std::size_t>(i)] == '9')
    number[static_cast<std::size_t>(i--)] = '0';
  if (i < 0)
    number.insert(number.begin(), '1');
  else
    ++number[static_cast<std::size_t>(i)];
  return std::string(name.substr(0, digits)) + number;
}

std::string style_key(std::string_view name) {
  // The name goes in unescaped, so callers should pass one that has been through safe_style_name.
  return "if (n::'" + std::string(name) + "')";
}

std::string style_value(const ExhaustParams& p) {
  auto n = [](double v) { return format_record_number(v); };
  // Writes stored shape numbers and packed colours, never editor indices: shape index 1 is written
  // as k1:11. Both lives are written in frames and in the order they were tuned, without the
  // sorting that preview_style does.
  return " {k1:" + std::to_string(stored_shape_number(index_of(p.shape, kEditorShapeCount))) +
         ";k2:" + std::to_string(stored_colour(index_of(p.colour1, kEditorColourCount))) +
         ";k3:" + std::to_string(stored_colour(index_of(p.colour2, kEditorColourCount))) +
         ";k4:" + std::to_string(stored_colour(index_of(p.colour3, kEditorColourCount))) +
         ";k5:" + n(p.size1) + ";k6:" + n(p.size2) + ";k7:" + n(p.scale1) + ";k8:" + n(p.scale2) +
         ";k9:" + n(p.gravity) + ";k10:" + n(p.life1 * 10) + ";k11:" + n(p.life2 * 10) + ";}";
}

std::filesystem::path style_file(const Game& g) {
  return g.config.save_dir / "particuler.ini";
}

std::optional<std::string> save_style(const std::filesystem::path& file, std::string_view name,
                                      const ExhaustParams& p) {
  engine::IniStore ini;
  if (!ini.open(file)) return std::nullopt;
  std::string free_name(name);
  // A style of that name is the designer's earlier work: the new one takes the next name.
  for (int tries = 0; ini.has("YAZ", style_key(free_name)) && tries < 100000; ++tries)
    free_name = next_style_name(free_name);
  ini.write("YAZ", style_key(free_name), style_value(p));
  // The result of close() counts too: a style is reported as stored only when both opening and
  // closing succeeded.
  if (!ini.close()) return std::nullopt;
  return free_name;
}

void register_exhaust_editor_kinds(engine::KindRegistry& kinds) {
  // PreviewRocket and PresetLayout create entities by these kind names and expect these classes
  // back, so each pairing has to match their create_as calls.
  kinds.add<PreviewRocket>(kind::o_hero_pe);
  kinds.add<PresetButton>(kind::pe_cikar);
  kinds.add<PresetLayout>(kind::pe_o_dugmeler);
  kinds.add<BackButton>(kind::pe_geri);
}

void register_exhaust_editor_screen(Game& g) {
  engine::ScreenDef def;
  def.id = kParticularEditor;
  def.name = "ParticularEditor";
  def.placements = {
      {kind::pe_geri, 64, 72}, {kind::pe_o_dugmeler, 0, 0}, {kind::o_hero_pe, 300, 560}};
  // The game is captured by reference and so must outlive the registered screen.
  def.setup = [&g](engine::Runtime& rt) {
    apply_screen_geometry(g);
    rt.backdrop().colour = engine::Colour{11, 14, 42};
    std::string suggestion = std::to_string(rt.random().irandom(1000));
    // The dialogs' own small font has no Chinese; Chinese prompts take the Chinese face.
    rt.set_dialog_font(language_index(g.profile.Get_Pref_Language()) == kChinese ? "fnt_def_chn"
                                                                                 : "fnt_def9");
    // Set before the question is asked, so the overlay and the S key have a name to work with even
    // while no answer has come.
    g.state.parsavne = suggestion;
    rt.dialogs().ask_text(
        g.text.get("_PE_NAME"), suggestion, [&g, suggestion](std::optional<std::string> answer) {
          // A cancelled or empty answer falls back to the suggestion, while one made only of
          // blanks becomes "0". The suggestion is captured by value because the answer may come
          // after setup has returned.
          g.state.parsavne = safe_style_name(answer && !answer->empty() ? *answer : suggestion);
        });
  };
  g.rt.add_screen(std::move(def));
}

}  // namespace game

/*
 * Draws a full-screen panel with a scrolling list and a close control, and fills it from what the
 * game services report. The base class owns touch, scrolling, closing and drawing; a derived view
 * supplies the rows once at creation and the heading texts at each draw. Touch and wheel handlers
 * change only the scroll offset and two flags, which drawing and the end of the frame then act on.
 * Row texts are therefore a snapshot: a score or achievement posted while the view is open shows
 * up when it is next opened.
 */
#include "game/frame/services_view.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render.h"
#include "engine/text.h"
#include "game/game.h"
#include "game/store/achievements.h"
#include "game/store/profile_io.h"
#include "game/text/fonts.h"
#include "game/text/text_fit.h"
#include "game/text/text_table.h"

namespace game {

namespace {

using engine::Colour;
using engine::HAlign;
using engine::VAlign;

constexpr Colour kPanel{16, 20, 52};
constexpr Colour kEdge{110, 130, 240};
constexpr Colour kDim{150, 156, 190};
constexpr Colour kGold{255, 205, 80};
constexpr Colour kRowLine{44, 52, 104};
constexpr double kMargin = 24;
constexpr double kTop = 60;
constexpr double kListTop = 170;
constexpr double kRowHeight = 60;
// Vertical travel, in screen units, up to which a touch still counts as a tap and not a drag.
constexpr double kTapSlop = 8;

// Both views fill this by position, so the order of the fields matters: swapping two strings would
// still compile and show the wrong text.
struct Row {
  std::string title;
  std::string detail;
  std::string value;  // right-hand text (leaderboards)
  bool lit = false;   // posted, or a score on the board
};

class ServicesView : public GameEntity {
 public:
  void on_create() override {
    ui = true;
    depth = -10000;
    // Called here and not from a constructor, where the call could not reach the derived class's
    // make_rows.
    rows_ = make_rows();
  }

  void on_touch_pressed(const engine::Touch& t) override {
    press_x_ = t.screen_x;
    press_y_ = t.screen_y;
    press_scroll_ = scroll_;
    moved_ = false;
  }

  // The offset is worked out from where the press began, not from the last frame, so rounding or
  // clamping never adds up. Dragging up by 50 from offset 0 gives 0 - (-50) = 50. Once moved_ is
  // set it stays set until the next press, so a drag that comes back to its start is still no tap.
  void on_touch_held(const engine::Touch& t) override {
    if (std::abs(t.screen_y - press_y_) > kTapSlop) moved_ = true;
    if (moved_) scroll_ = clamp_scroll(press_scroll_ - (t.screen_y - press_y_));
  }

  void on_touch_released(const engine::Touch& t) override {
    if (moved_) return;
    // The touch area reaches 34 units from the centre while the drawn disc has a radius of 20,
    // which makes it easier to hit with a finger.
    if (std::hypot(t.screen_x - close_x(), t.screen_y - close_y()) < 34) closing_ = true;
  }

  // Positive steps lower the offset, back towards the first row; one step is two thirds of a row.
  void on_wheel(int steps) override { scroll_ = clamp_scroll(scroll_ - steps * 40.0); }
  void on_back() override { closing_ = true; }

  // Closing waits for the end of the frame, so the touch or key that closed the view does
  // not also reach the menu under it.
  void on_end_step() override {
    if (closing_) destroy();
  }

  // Painted back to front: the veil over the menu, the panel, the heading, the clipped rows, then
  // the scroll bar and footer, which need the clip lifted again.
  void on_draw(engine::Renderer& r) override {
    const GameState& s = state();
    engine::FontBank& fonts = rt().fonts();
    r.fill_rect(0, 0, s.en, s.boy, engine::kBlack, 0.72);
    double left = kMargin, right = s.en - kMargin, bottom = s.boy - kTop;
    r.fill_rect(left, kTop, right, bottom, kPanel, 0.96);
    r.draw_rect(left, kTop, right, bottom, kEdge);
    r.draw_rect(left + 3, kTop + 3, right - 3, bottom - 3, kEdge, 0.35);

    r.draw_text(fonts, std::string(FontSet(profile().Get_Pref_Language())), title(), s.en / 2,
                kTop + 38, HAlign::Center, VAlign::Middle, engine::kWhite);
    const double lang = profile().Get_Pref_Language();
    const std::string mini(SmallFont(lang, "fnt_mini"));
    draw_fitted(r, fonts, mini, summary(), s.en / 2, kTop + 74, right - left - 40, HAlign::Center,
                kDim);
    r.draw_line(left + 20, kListTop - 10, right - 20, kListTop - 10, kEdge, 0.6);

    // Close control.
    r.fill_circle(close_x(), close_y(), 20, Colour{60, 70, 140});
    r.draw_line(close_x() - 7, close_y() - 7, close_x() + 7, close_y() + 7, engine::kWhite);
    r.draw_line(close_x() - 7, close_y() + 7, close_x() + 7, close_y() - 7, engine::kWhite);
    // The same cross once more, one unit to the right, to thicken its strokes.
    r.draw_line(close_x() - 6, close_y() - 7, close_x() + 8, close_y() + 7, engine::kWhite);
    r.draw_line(close_x() - 6, close_y() + 7, close_x() + 8, close_y() - 7, engine::kWhite);

    double list_bottom = list_bottom_y();
    SDL_Rect clip{static_cast<int>(left + 4), static_cast<int>(kListTop),
                  static_cast<int>(right - left - 8), static_cast<int>(list_bottom - kListTop)};
    // Rows cut by the list's edges are still drawn whole, so the clip is what keeps them off the
    // heading and the footer.
    SDL_RenderSetClipRect(r.sdl(), &clip);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      double top = kListTop + static_cast<double>(i) * kRowHeight - scroll_;
      // Skips rows wholly outside the list. At offset 100 row 0 spans 70 to 130, above 170, and is
      // skipped; row 1 spans 130 to 190 and is drawn in part.
      if (top + kRowHeight < kListTop || top > list_bottom) continue;
      draw_row(r, fonts, lang, rows_[i], left + 20, right - 20, top);
    }
    // The clip belongs to the renderer, not to this view: left in place, it would cut off whatever
    // is drawn next.
    SDL_RenderSetClipRect(r.sdl(), nullptr);

    // A scroll bar when the list does not fit.
    double full = static_cast<double>(rows_.size()) * kRowHeight;
    double shown = list_bottom - kListTop;
    // Also keeps the divisions below from dividing by zero. With 1200 units of rows and 682 shown,
    // the bar is 682 * 682 / 1200, about 388 long; at the largest offset, 518, it starts at about
    // 464 and ends exactly at the list's bottom, 852.
    if (full > shown) {
      double bar = shown * shown / full;
      double at = kListTop + (shown - bar) * scroll_ / (full - shown);
      r.fill_rect(right - 9, at, right - 5, at + bar, kEdge, 0.8);
    }
    draw_fitted(r, fonts, mini, footer(), s.en / 2, bottom - 24, right - left - 40, HAlign::Center,
                kDim);
  }

  void dump_vars(nlohmann::json& vars) const override {
    vars["rows"] = rows_.size();
    vars["scroll"] = scroll_;
    int lit = 0;
    for (const Row& row : rows_) lit += row.lit ? 1 : 0;
    vars["lit"] = lit;
  }

 protected:
  // Runs once, from on_create. The three texts below are fetched anew at each draw, and summary
  // may rely on the rows being in place.
  virtual std::vector<Row> make_rows() = 0;
  virtual std::string title() const = 0;
  virtual std::string summary() const = 0;
  virtual std::string footer() const { return game().text.get("_DRAG_TO_SCROLL"); }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  double close_x() const { return state().en - kMargin - 34; }
  double close_y() const { return kTop + 36; }
  // Leaves 48 units above the panel's bottom edge for the footer, which is centred 24 above it.
  double list_bottom_y() const { return state().boy - kTop - 48; }
  double clamp_scroll(double v) const {
    double full = static_cast<double>(rows_.size()) * kRowHeight;
    // The floor of 0 covers a list shorter than its window, where the difference is negative;
    // std::clamp requires its upper bound not to be below the lower one.
    double most = std::max(0.0, full - (list_bottom_y() - kListTop));
    return std::clamp(v, 0.0, most);
  }

  // One line of text, drawn smaller when it would be wider than `room`.
  static void draw_fitted(engine::Renderer& r, engine::FontBank& fonts, const std::string& font,
                          const std::string& text, double x, double y, double room, HAlign h,
                          Colour c) {
    const FittedText fit = fit_line(fonts, font, text, room);
    r.draw_text(fonts, font, text, x, y, h, VAlign::Middle, c, 1, fit.scale, fit.scale);
  }
  static FittedText fit_line(engine::FontBank& fonts, const std::string& font,
                             const std::string& text, double room) {
    // Shrunk, never broken: a row has room for one line.
    const double w = fonts.text_width(font, text);
    // Text 300 wide in a room of 200 is drawn at two thirds; text that fits keeps scale 1 and is
    // never enlarged. The test for w > 0 avoids dividing by zero on empty text.
    return {text, w > room && w > 0 ? room / w : 1.0, std::min(w, room)};
  }

  static void draw_row(engine::Renderer& r, engine::FontBank& fonts, double lang, const Row& row,
                       double left, double right, double top) {
    double mid = top + kRowHeight / 2;
    double cx = left + 18;
    if (row.lit) {
      r.fill_circle(cx, mid, 14, kGold);
      // A tick.
      for (int w = 0; w < 3; ++w) {
        r.draw_line(cx - 7, mid + w - 1, cx - 2, mid + 5 + w - 1, kPanel);
        r.draw_line(cx - 2, mid + 5 + w - 1, cx + 7, mid - 5 + w - 1, kPanel);
      }
    } else {
      r.fill_circle(cx, mid, 14, Colour{40, 46, 90});
      r.fill_circle(cx, mid, 5, kDim, 0.6);
    }
    Colour text = row.lit ? engine::kWhite : kDim;
    double tx = left + 46;
    const std::string def9(SmallFont(lang, "fnt_def9")), mini(SmallFont(lang, "fnt_mini"));
    // The value keeps its room at the right; the title and detail take what is left.
    double value_w = row.value.empty() ? 0 : fonts.text_width("fnt_def9", row.value) + 16;
    // With en at 540, left is 44 and right 496, so the text starts at 90. A value 80 wide reserves
    // 96 with its gap, leaving 302 for the title and detail; without a value they get 398.
    double room = right - 8 - value_w - tx;
    draw_fitted(r, fonts, def9, row.title, tx, mid - 10, room, HAlign::Left, text);
    draw_fitted(r, fonts, mini, row.detail, tx, mid + 12, room, HAlign::Left, kDim);
    if (!row.value.empty())
      r.draw_text(fonts, "fnt_def9", row.value, right - 8, mid, HAlign::Right, VAlign::Middle,
                  row.lit ? kGold : kDim);
    r.draw_line(left, top + kRowHeight, right, top + kRowHeight, kRowLine);
  }

  std::vector<Row> rows_;
  double scroll_ = 0;
  double press_x_ = 0, press_y_ = 0, press_scroll_ = 0;
  bool moved_ = false;
  bool closing_ = false;
};

class AchievementsView final : public ServicesView {
 protected:
  // Also counts the unlocked rows into unlocked_, which summary shows. It adds to the count
  // without resetting it, so a second call on the same view would count them twice.
  std::vector<Row> make_rows() override {
    std::vector<platform::PostedAchievement> posted = game().services->achievements();
    auto unlocked = [&posted](const std::string& id) {
      // A posted achievement with less than 100 percent is still shown as locked.
      return std::any_of(posted.begin(), posted.end(),
                         [&id](const auto& p) { return p.id == id && p.percent >= 100; });
    };
    std::vector<Row> out;
    for (const AchievementInfo& a : PostList().achievements()) {
      Row row{achievement_title(game().text, a), achievement_description(game().text, a), "",
              unlocked(a.id)};
      unlocked_ += row.lit ? 1 : 0;
      out.push_back(std::move(row));
    }
    // Unlocked ones first, each group in the table's order.
    std::stable_partition(out.begin(), out.end(), [](const Row& row) { return row.lit; });
    return out;
  }
  std::string title() const override { return game().text.get("_ACHIEVEMENTS"); }
  std::string summary() const override {
    return fill_in(game().text.get("_ACH_SUMMARY"),
                   std::to_string(unlocked_) + " / " + std::to_string(rows().size()));
  }

 private:
  int unlocked_ = 0;
};

class LeaderboardsView final : public ServicesView {
 protected:
  std::vector<Row> make_rows() override {
    std::vector<Row> out;
    for (const LeaderboardInfo& b : PostList().leaderboards()) {
      // A missing score and a score of zero differ: the first shows a dash on a dim row, the
      // second is a real score and lights the row.
      std::optional<std::int64_t> best = game().services->best_score(b.id);
      Row row{fill_in_name(game().text.get("_LB_TITLE"), planet_name_as_written(b.planet)),
              fill_in(game().text.get("_LB_SECTORS"),
                      std::to_string(b.first_sector) + "-" + std::to_string(b.last_sector)),
              best ? number_format(static_cast<double>(*best)) : "-", best.has_value()};
      out.push_back(std::move(row));
    }
    return out;
  }
  std::string title() const override { return game().text.get("_LEADERBOARDS"); }
  std::string summary() const override { return game().text.get("_LB_SUMMARY"); }
  std::string footer() const override { return game().text.get("_LB_FOOTER"); }
};

}  // namespace

std::string achievement_title(const TextTable& text, const AchievementInfo& a) {
  if (a.title_key.empty()) return a.title;
  // The same fill goes in twice: as it stands, then, on that result, as a planet's written name.
  // An achievement without a key skips this and uses its literal text.
  return fill_in_name(fill_in(text.get(a.title_key), a.fill), planet_name_as_written(a.fill));
}

std::string achievement_description(const TextTable& text, const AchievementInfo& a) {
  if (a.description_key.empty()) return a.description;
  return fill_in_name(fill_in(text.get(a.description_key), a.fill), planet_name_as_written(a.fill));
}

void register_services_views(engine::KindRegistry& kinds) {
  // The menu buttons ask whether anything of this family exists before taking a touch, so a view
  // registered outside it would leave the menu active underneath.
  kinds.add_family(kServicesViewFamily);
  kinds.add<AchievementsView>(kAchievementsView, kServicesViewFamily);
  kinds.add<LeaderboardsView>(kLeaderboardsView, kServicesViewFamily);
}

}  // namespace game

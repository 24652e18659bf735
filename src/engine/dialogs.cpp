/*
 * Runs one modal dialog at a time, from opening through typing to its answer. The three openers
 * fill the same fields and differ mainly in the kind, which decides what typing accepts, what
 * Return does and how the box is laid out. Return, a tap on OK, a script's answer and cancelling
 * all end in finish, which closes the dialog and then calls the callback.
 */
#include "engine/dialogs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/render.h"
#include "engine/text.h"

namespace engine {

namespace {

bool is_number(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtod must use up the whole entry. "1e5" passes; "1e" stops at the e and "-" converts
  // nothing, so both fail.
  std::strtod(s.c_str(), &end);
  return end && *end == '\0';
}

std::string format_number(double v) {
  char buf[64];
  // Drops needless zeros, so 3.0 starts the entry as "3" and 2.5 as "2.5".
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

}  // namespace

void Dialogs::message(std::string text, Answer done) {
  open_ = true;
  kind_ = Kind::Message;
  prompt_ = std::move(text);
  entry_.clear();
  done_ = std::move(done);
}

void Dialogs::ask_text(std::string prompt, std::string initial, Answer done) {
  open_ = true;
  kind_ = Kind::Text;
  prompt_ = std::move(prompt);
  entry_ = std::move(initial);
  done_ = std::move(done);
}

void Dialogs::ask_number(std::string prompt, double initial, Answer done) {
  open_ = true;
  kind_ = Kind::Number;
  prompt_ = std::move(prompt);
  entry_ = format_number(initial);
  done_ = std::move(done);
}

void Dialogs::type(const std::string& utf8) {
  if (!open_ || kind_ == Kind::Message) return;
  for (char c : utf8) {
    // Filters single characters only, so "1-2" can be typed; is_number judges the whole entry on
    // Return.
    if (kind_ == Kind::Number && !(std::isdigit(static_cast<unsigned char>(c)) || c == '-' ||
                                   c == '.' || c == '+' || c == 'e' || c == 'E'))
      continue;
    if (entry_.size() < 256) entry_ += c;
  }
}

void Dialogs::key(const std::string& name) {
  if (!open_) return;
  if (name == "Return" || name == "Keypad Enter") {
    if (kind_ == Kind::Message) {
      // An accepted message answers with an empty string, which the callback can tell from the
      // nullopt of a cancel.
      finish(std::string());
    } else if (kind_ == Kind::Number && !is_number(entry_)) {
      return;  // keep the dialog open until the entry is a number
    } else {
      finish(entry_);
    }
  } else if (name == "Escape") {
    cancel();
  } else if (name == "Backspace" && !entry_.empty()) {
    // Remove one whole UTF-8 character.
    std::size_t i = entry_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(entry_[i]) & 0xC0) == 0x80) --i;
    entry_.erase(i);
  }
}

void Dialogs::answer(const std::string& text) {
  if (!open_) return;
  // Unlike Return, which leaves the dialog open on a bad number, a scripted one cancels it, so the
  // dialog never stays open after this call.
  if (kind_ == Kind::Number && !is_number(text)) {
    cancel();
    return;
  }
  finish(kind_ == Kind::Message ? std::string() : text);
}

void Dialogs::cancel() {
  if (open_) finish(std::nullopt);
}

void Dialogs::tap(double x, double y, int w, int h) {
  if (!open_) return;
  // The OK button sits under the entry line.
  double bx = w / 2.0, by = h / 2.0 + 70;
  // This area must match the button in draw, which spans cy + 46 to cy + 94, that is 24 either
  // side of cy + 70.
  if (x > bx - 70 && x < bx + 70 && y > by - 24 && y < by + 24) key("Return");
}

void Dialogs::finish(std::optional<std::string> result) {
  open_ = false;
  // The callback is moved out and the dialog closed before the call, so a callback can open the
  // next dialog without finish wiping it afterwards.
  Answer done = std::move(done_);
  done_ = {};
  if (done) done(std::move(result));
}

void Dialogs::draw(Renderer& r, FontBank& fonts, const std::string& font, int w, int h) const {
  if (!open_) return;
  r.fill_rect(0, 0, w, h, kBlack, 0.55);
  double cx = w / 2.0, cy = h / 2.0;
  // The box grows on wide screens (the desktop editors), up to 1080 across.
  double half = std::clamp(w * 0.3, 230.0, 540.0);
  r.fill_rect(cx - half, cy - 130, cx + half, cy + 110, Colour{27, 31, 75}, 0.97);
  r.draw_rect(cx - half, cy - 130, cx + half, cy + 110, Colour{74, 227, 255});
  // Long prompts (a file's path) shrink to fit the box. A message has no entry line, so its
  // text has the whole space above the button; a tall one shrinks to it too.
  int width = fonts.text_width(font, prompt_);
  double room = 2 * half - 40;
  double k = width > room ? room / width : 1.0;
  // The prompt's space is 156 high for a message and 88 above an entry line.
  const double top = cy - 130 + 10, bottom = (kind_ == Kind::Message ? cy + 46 : cy - 22) - 10;
  // Each '#' counts as a line break, so "a#b" is two lines high.
  const double lines = 1 + static_cast<double>(std::count(prompt_.begin(), prompt_.end(), '#'));
  const double height = lines * fonts.line_height(font);
  // Width has already set k; height only lowers it further. Three lines of 40 above an entry line
  // need 120 of the 88 available, so k becomes about 0.73.
  if (height * k > bottom - top && height > 0) k = (bottom - top) / height;
  const double prompt_y = kind_ == Kind::Message ? (top + bottom) / 2 : cy - 70;
  r.draw_text(fonts, font, prompt_, cx, prompt_y, HAlign::Center, VAlign::Middle, kWhite, 1, k, k);
  if (kind_ != Kind::Message) {
    r.fill_rect(cx - 200, cy - 22, cx + 200, cy + 22, Colour{11, 14, 42});
    r.draw_text(fonts, font, entry_ + "_", cx - 190, cy, HAlign::Left, VAlign::Middle,
                Colour{255, 201, 74});
  }
  r.fill_rect(cx - 70, cy + 46, cx + 70, cy + 94, Colour{58, 46, 110});
  const std::string ok = ok_label();
  const int ok_w = fonts.text_width(font, ok);
  // The limit of 124 leaves 8 units on each side of the 140-wide button.
  const double ok_k = ok_w > 124 ? 124.0 / ok_w : 1.0;
  r.draw_text(fonts, font, ok, cx, cy + 70, HAlign::Center, VAlign::Middle, kWhite, 1, ok_k, ok_k);
}

}  // namespace engine

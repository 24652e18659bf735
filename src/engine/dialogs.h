#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Renderer;
class FontBank;

// Simple modal dialogs drawn by the game itself: a message, a text entry and a number
// entry. While one is open the screen is paused; the answer arrives through the callback
// (std::nullopt when cancelled).
class Dialogs {
 public:
  enum class Kind { Message, Text, Number };
  using Answer = std::function<void(std::optional<std::string>)>;

  void message(std::string text, Answer done = {});
  void ask_text(std::string prompt, std::string initial, Answer done);
  void ask_number(std::string prompt, double initial, Answer done);

  bool open() const { return open_; }
  Kind kind() const { return kind_; }
  const std::string& prompt() const { return prompt_; }
  const std::string& entry() const { return entry_; }

  // Typing: text input, Backspace, Return (accept), Escape (cancel).
  void type(const std::string& utf8);
  void key(const std::string& name);
  // Answers the dialog at once with `text` (input scripts do this).
  void answer(const std::string& text);
  void cancel();
  void tap(double x, double y, int screen_w, int screen_h);

  void draw(Renderer& r, FontBank& fonts, const std::string& font, int w, int h) const;

  // The caption of the OK button, asked for each time it is drawn (so it follows the
  // game's language); "OK" when none is given.
  void set_ok_label(std::function<std::string()> label) { ok_label_ = std::move(label); }
  std::string ok_label() const { return ok_label_ ? ok_label_() : std::string("OK"); }

 private:
  void finish(std::optional<std::string> result);
  bool open_ = false;
  Kind kind_ = Kind::Message;
  std::string prompt_, entry_;
  Answer done_;
  std::function<std::string()> ok_label_;
};

}  // namespace engine

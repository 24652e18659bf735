#pragma once

namespace platform {

// The advertising service as the game sees it: one interstitial advert at a time.
class Adverts {
 public:
  virtual ~Adverts() = default;

  // Asks for an interstitial advert; it becomes ready some time later. Asking again while
  // one is loading or ready changes nothing.
  virtual void load_interstitial() = 0;
  virtual bool ready() const = 0;
  // Shows the ready advert and uses it up; false (and nothing shown) when none is ready.
  virtual bool show() = 0;
  // True from show() until the player has closed the advert.
  virtual bool showing() const = 0;
  // The player closed the advert the game drew for the service.
  virtual void dismiss() = 0;
  // Lets pending work finish; the game calls it once a frame.
  virtual void poll() {}
};

// The desktop stand-in: no network. A load completes after a fixed number of frames; the
// advert it "shows" is a house advert that the game draws itself (one of its own screens)
// and closes through dismiss().
class LocalAdverts final : public Adverts {
 public:
  static constexpr int kLoadFrames = 45;

  explicit LocalAdverts(int load_frames = kLoadFrames) : load_frames_(load_frames) {}

  void load_interstitial() override;
  bool ready() const override { return state_ == State::kReady; }
  bool show() override;
  bool showing() const override { return showing_; }
  void dismiss() override { showing_ = false; }
  void poll() override;

  // How many adverts were shown in this run.
  int shown() const { return shown_; }

 private:
  enum class State { kNone, kLoading, kReady };
  int load_frames_;
  State state_ = State::kNone;
  int wait_ = 0;
  bool showing_ = false;
  int shown_ = 0;
};

}  // namespace platform

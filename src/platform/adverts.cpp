/*
 * Steps one advert from none through loading to ready, a frame per poll; showing it empties the
 * slot, so another can load while it is open.
 */
#include "platform/adverts.h"

namespace platform {

void LocalAdverts::load_interstitial() {
  if (state_ != State::kNone) return;
  state_ = load_frames_ <= 0 ? State::kReady : State::kLoading;
  wait_ = load_frames_;
}

bool LocalAdverts::show() {
  if (state_ != State::kReady || showing_) return false;
  state_ = State::kNone;
  showing_ = true;
  ++shown_;
  return true;
}

void LocalAdverts::poll() {
  if (state_ == State::kLoading && --wait_ <= 0) state_ = State::kReady;
}

}  // namespace platform

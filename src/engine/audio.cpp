/*
 * Measures sound files so that a silent backend can time them, and layers gains and fades over
 * whichever backend it is given. Audio forwards plays and stops to the backend and keys its own
 * instances by the handles the backend returns, so both sides must drop a handle together. What
 * the backend hears is one volume per instance, the sound's gain times the instance's gain, sent
 * again whenever either changes. update() drives the clock: it advances the backend first, then
 * steps the fades and forgets the instances that ended.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Length of a PCM WAV file in ms, or 0 when the file is not one.
double wav_length_ms(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char riff[12];
  if (!in.read(riff, 12) || std::string(riff, 4) != "RIFF" || std::string(riff + 8, 4) != "WAVE")
    return 0;
  std::uint32_t byte_rate = 0;
  // Chunks are walked in file order, so "fmt " has to come before "data"; a "data" chunk met first
  // leaves byte_rate at 0 and the length is reported as 0.
  while (in) {
    char id[4];
    std::uint32_t size = 0;
    if (!in.read(id, 4) || !in.read(reinterpret_cast<char*>(&size), 4)) break;
    std::string tag(id, 4);
    if (tag == "fmt ") {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) return 0;
      // The byte rate sits 8 bytes into the format chunk, after the format tag, channel count and
      // sample rate. At 176400 bytes per second, 88200 bytes of data give 500 ms.
      std::memcpy(&byte_rate, fmt + 8, 4);
      // Skips what is left of the chunk plus the pad byte that RIFF adds after an odd size: 18
      // skips 2 more bytes, 17 skips 1 and the pad.
      in.seekg(size - 16 + (size & 1), std::ios::cur);
    } else if (tag == "data") {
      return byte_rate ? 1000.0 * size / byte_rate : 0;
    } else {
      in.seekg(size + (size & 1), std::ios::cur);
    }
  }
  return 0;
}

// Length of an Ogg Vorbis file in ms, or 0 when the file is not one: the sample rate from
// the identification header, the sample count from the granule position of the last page.
double ogg_length_ms(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < 64 || data.compare(0, 4, "OggS") != 0) return 0;
  auto id = data.find("\x01vorbis");
  if (id == std::string::npos || id + 16 > data.size()) return 0;
  std::uint32_t rate = 0;
  // The rate follows the 7-byte packet signature, a 4-byte version and a 1-byte channel count,
  // hence offset 12.
  std::memcpy(&rate, data.data() + id + 12, 4);
  auto last = data.rfind("OggS");
  if (rate == 0 || last == std::string::npos || last + 14 > data.size()) return 0;
  std::int64_t granule = 0;
  // The granule position starts 6 bytes into the page header. 441000 samples at a rate of 44100
  // give 10000 ms.
  std::memcpy(&granule, data.data() + last + 6, 8);
  return granule > 0 ? 1000.0 * static_cast<double>(granule) / rate : 0;
}

}  // namespace

bool NullAudioBackend::load(const std::string& name, const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  double ms = file.extension() == ".ogg" ? ogg_length_ms(file) : wav_length_ms(file);
  // A file that exists but cannot be measured still loads, so its one-shots end after a second of
  // game time.
  lengths_[name] = ms > 0 ? ms : 1000;
  return true;
}

void NullAudioBackend::record(Call call) {
  // Dropping half at once keeps the costly front erase rare: the call that finds 20000 entries
  // leaves 10001, and dropped_calls_ grows by 10000.
  if (calls_.size() >= 2 * kKeptCalls) {
    calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls);
    dropped_calls_ += kKeptCalls;
  }
  calls_.push_back(std::move(call));
}

int NullAudioBackend::play(const std::string& name, int priority, bool loop) {
  auto it = lengths_.find(name);
  if (it == lengths_.end()) return -1;
  int handle = next_handle_++;
  instances_[handle] = {name, it->second, loop};
  record({"play", name, handle, static_cast<double>(priority), loop});
  return handle;
}

void NullAudioBackend::set_volume(int handle, double volume) {
  auto it = instances_.find(handle);
  // Recorded even for a handle that is not playing, with an empty name, whereas stop() records
  // nothing for such a handle.
  record({"volume", it == instances_.end() ? "" : it->second.name, handle, volume});
}

void NullAudioBackend::stop(int handle) {
  auto it = instances_.find(handle);
  if (it == instances_.end()) return;
  record({"stop", it->second.name, handle});
  instances_.erase(it);
}

bool NullAudioBackend::playing(int handle) const {
  return instances_.count(handle) > 0;
}

void NullAudioBackend::stop_all() {
  instances_.clear();
  record({"stop_all", ""});
}

void NullAudioBackend::advance(double ms) {
  for (auto it = instances_.begin(); it != instances_.end();) {
    Instance& inst = it->second;
    // Looping instances never count down, so they last until stop() or stop_all().
    if (!inst.loop) inst.left_ms -= ms;
    if (!inst.loop && inst.left_ms <= 0)
      it = instances_.erase(it);
    else
      ++it;
  }
}

double NullAudioBackend::length_ms(const std::string& name) const {
  auto it = lengths_.find(name);
  return it == lengths_.end() ? 0 : it->second;
}

void Audio::Fade::set(double gain, double ms) {
  target = std::clamp(gain, 0.0, 1.0);
  // Asking for the value already held also cancels a fade in progress.
  if (ms <= 0 || target == value) {
    value = target;
    per_ms = 0;
    left_ms = 0;
  } else {
    // Starts from the current value, so a fade replaced midway does not jump. From 1 to 0 over 200
    // ms gives -0.005 per ms.
    per_ms = (target - value) / ms;
    left_ms = ms;
  }
}

void Audio::Fade::step(double ms) {
  // A zero per_ms marks a fade at rest; update() relies on the same test.
  if (per_ms == 0) return;
  // Summing per-frame steps drifts; a fade of 10 000 ms must end after 600 frames of
  // 1000/60 ms, not one frame later, so it ends when its time is up.
  left_ms -= ms;
  // The small tolerance absorbs the rounding left after many subtractions, which could otherwise
  // cost an extra frame.
  if (left_ms <= 1e-6) {
    value = target;
    per_ms = 0;
    left_ms = 0;
  } else {
    value += per_ms * ms;
  }
}

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

bool Audio::load(const std::string& name, const std::filesystem::path& file) {
  if (!backend_->load(name, file)) return false;
  // Loading a name again keeps its gain and any running fade, since an existing entry is left
  // alone.
  sounds_.try_emplace(name);
  return true;
}

void Audio::push_volume(int handle, const Instance& inst) {
  auto it = sounds_.find(inst.name);
  double sound = it == sounds_.end() ? 1.0 : it->second.value;
  backend_->set_volume(handle, sound * inst.gain.value);
}

int Audio::play(const std::string& name, int priority, bool loop) {
  if (!known(name)) return -1;
  int handle = backend_->play(name, priority, loop);
  if (handle < 0) return -1;
  Instance& inst = instances_[handle];
  inst.name = name;
  // Sent at once so that a new instance starts at its sound's current gain, even in the middle of
  // a fade.
  push_volume(handle, inst);
  return handle;
}

void Audio::stop(int handle) {
  backend_->stop(handle);
  instances_.erase(handle);
}

void Audio::stop_sound(const std::string& name) {
  for (auto it = instances_.begin(); it != instances_.end();) {
    if (it->second.name == name) {
      backend_->stop(it->first);
      it = instances_.erase(it);
    } else {
      ++it;
    }
  }
}

void Audio::stop_all() {
  backend_->stop_all();
  // Sound gains and their fades survive; instance gains go with their instances.
  instances_.clear();
}

bool Audio::is_playing(const std::string& name) const {
  // The backend is asked too, because an instance that has ended stays in the map until the next
  // update().
  for (const auto& [handle, inst] : instances_)
    if (inst.name == name && backend_->playing(handle)) return true;
  return false;
}

bool Audio::instance_playing(int handle) const {
  return instances_.count(handle) > 0 && backend_->playing(handle);
}

void Audio::set_instance_gain(int handle, double gain, double ms) {
  auto it = instances_.find(handle);
  if (it == instances_.end()) return;
  it->second.gain.set(gain, ms);
  push_volume(handle, it->second);
}

void Audio::set_sound_gain(const std::string& name, double gain, double ms) {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return;
  it->second.set(gain, ms);
  for (const auto& [handle, inst] : instances_)
    if (inst.name == name) push_volume(handle, inst);
}

double Audio::sound_gain(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? 0 : it->second.value;
}

double Audio::instance_gain(int handle) const {
  auto it = instances_.find(handle);
  return it == instances_.end() ? 0 : it->second.gain.value;
}

void Audio::update(double ms) {
  backend_->advance(ms);
  std::map<std::string, bool> changed;
  for (auto& [name, fade] : sounds_) {
    // Read before step(), which zeroes per_ms on the last step; tested afterwards, the final value
    // would never reach the backend.
    bool moving = fade.per_ms != 0;
    fade.step(ms);
    if (moving) changed[name] = true;
  }
  for (auto it = instances_.begin(); it != instances_.end();) {
    if (!backend_->playing(it->first)) {
      it = instances_.erase(it);
      continue;
    }
    bool moving = it->second.gain.per_ms != 0;
    it->second.gain.step(ms);
    // One push covers both fades, since push_volume() multiplies the two gains after both have
    // stepped.
    if (moving || changed.count(it->second.name)) push_volume(it->first, it->second);
    ++it;
  }
}

}  // namespace engine

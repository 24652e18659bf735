#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer: every sound is a chunk, every instance a channel. Music is played
// as chunks too, so tracks started in the same frame run sample-locked: every play asked for
// during a frame starts together at the next advance(), under the audio device's lock.
//
// When every channel is busy, a new sound takes the channel of the lowest-priority sound
// below its own (the oldest of equals); a one-shot never takes a looping sound's channel, so
// a burst of explosions cannot silence the music. Otherwise play() refuses with -1.
class SdlMixerBackend final : public AudioBackend {
 public:
  // Opens the audio device with `channels` mixing channels; nullptr with a message in
  // `error` when there is no device (the caller then runs silent on NullAudioBackend).
  static std::unique_ptr<SdlMixerBackend> open(int channels, std::string* error);
  ~SdlMixerBackend() override;
  SdlMixerBackend(const SdlMixerBackend&) = delete;
  SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

  bool load(const std::string& name, const std::filesystem::path& file) override;
  int play(const std::string& name, int priority, bool loop) override;
  void set_volume(int handle, double volume) override;
  void stop(int handle) override;
  bool playing(int handle) const override;
  void stop_all() override;
  // Starts the sounds asked for since the last call.
  void advance(double ms) override;

  int channel_count() const { return static_cast<int>(channels_.size()); }

 private:
  struct Channel {
    int handle = -1;  // -1: free
    int priority = 0;
    bool loop = false;
    bool pending = false;  // asked for, starts at the next advance()
    Mix_Chunk* chunk = nullptr;
    std::uint64_t serial = 0;  // order of starting, to drop the oldest of equals
  };
  SdlMixerBackend(int channels, bool owns_subsystem, std::vector<unsigned> devices);
  bool busy(int channel) const;
  int find(int handle) const;
  void release(int channel);

  std::map<std::string, Mix_Chunk*> chunks_;
  std::vector<Channel> channels_;
  std::vector<unsigned> devices_;  // SDL audio devices to lock while starting sounds
  bool owns_subsystem_ = false;
  int next_handle_ = 1;
  std::uint64_t serial_ = 0;
};

}  // namespace engine

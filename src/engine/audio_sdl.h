#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <SDL_audio.h>

#include "engine/audio.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer. An effect is read from its file as an instance starts, converted
// to the device's format on its own channel, and goes when the channel is done: only the
// sounds playing now are held. Ogg Vorbis files are music: they are never
// held whole but decoded from the file as they play, mixed through SDL_mixer's music hook, so
// a minute of music costs a decoder and a few kilobytes, not ten megabytes.
//
// Every play asked for during a frame starts together at the next advance(), under the audio
// device's lock (effects) and the stream lock (music): layers of a track started in one frame
// run sample-locked.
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
  // Music streams playing at once, at most.
  static constexpr int kMaxStreams = 8;
  // Bytes of sound data held: the effects playing now (music streams hold only a decoder).
  std::size_t held_bytes() const;

 private:
  struct Sound;
  struct Stream;
  struct Channel {
    int handle = -1;  // -1: free
    int priority = 0;
    bool loop = false;
    bool pending = false;  // asked for, starts at the next advance()
    const Sound* sound = nullptr;
    Mix_Chunk* chunk = nullptr;  // what the channel plays
    bool owns_chunk = false;     // read for this instance, freed with the channel
    std::uint64_t serial = 0;    // order of starting, to drop the oldest of equals
  };
  SdlMixerBackend(int channels, bool owns_subsystem, std::vector<unsigned> devices);
  bool busy(int channel) const;
  int find(int handle) const;
  void release(int channel);
  void stop_streams_of(const Sound* sound);
  // The effect in `file` in the device's format; nullptr when it cannot be read.
  Mix_Chunk* decode(const std::string& file) const;
  static void mix_streams(void* self, Uint8* out, int len);

  std::map<std::string, std::unique_ptr<Sound>> sounds_;
  std::vector<Channel> channels_;
  SDL_AudioSpec device_{};  // the format the device mixes in
  // Music: touched by the audio thread under stream_lock_.
  mutable std::mutex stream_lock_;
  std::vector<std::unique_ptr<Stream>> streams_;
  std::vector<unsigned> devices_;  // SDL audio devices to lock while starting sounds
  bool owns_subsystem_ = false;
  int next_handle_ = 1;
  std::uint64_t serial_ = 0;
};

}  // namespace engine

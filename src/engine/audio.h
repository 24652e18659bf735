#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The device under the audio layer: SDL_mixer in the game, a recorder in tests.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Makes a sound file playable under `name`. False if it cannot be read.
  virtual bool load(const std::string& name, const std::filesystem::path& file) = 0;
  // Starts one instance; returns its handle, or -1 when nothing plays (unknown name, or every
  // channel busy with sounds of higher priority).
  virtual int play(const std::string& name, int priority, bool loop) = 0;
  // Volume 0..1 of one instance.
  virtual void set_volume(int handle, double volume) = 0;
  virtual void stop(int handle) = 0;
  virtual bool playing(int handle) const = 0;
  virtual void stop_all() = 0;
  // Game time passes; backends without a real device use it to end sounds.
  virtual void advance(double ms) {}
};

// Records every backend call and plays sounds silently for their file's length (WAV files
// are measured; any other existing file counts as one second; a missing file does not load).
class NullAudioBackend final : public AudioBackend {
 public:
  struct Call {
    std::string op;  // "play", "volume", "stop", "stop_all"
    std::string name;
    int handle = -1;
    double value = 0;  // volume, or priority for play
    bool loop = false;
  };

  bool load(const std::string& name, const std::filesystem::path& file) override;
  int play(const std::string& name, int priority, bool loop) override;
  void set_volume(int handle, double volume) override;
  void stop(int handle) override;
  bool playing(int handle) const override;
  void stop_all() override;
  void advance(double ms) override;

  // The most recent calls: once kKeptCalls * 2 are held, the oldest kKeptCalls go, so an
  // hours-long headless run holds a bounded record.
  static constexpr std::size_t kKeptCalls = 10000;
  const std::vector<Call>& calls() const { return calls_; }
  void clear_calls() { calls_.clear(); }
  std::size_t dropped_calls() const { return dropped_calls_; }
  // Length in ms of a loaded sound, 0 if unknown.
  double length_ms(const std::string& name) const;

 private:
  struct Instance {
    std::string name;
    double left_ms = 0;
    bool loop = false;
  };
  std::map<std::string, double> lengths_;
  std::map<int, Instance> instances_;
  void record(Call call);
  std::vector<Call> calls_;
  std::size_t dropped_calls_ = 0;
  int next_handle_ = 1;
};

// Our audio layer: instances with their own gain, per-sound gain that applies to every
// instance of a sound (now and later), linear fades of both, priorities, and "is this
// sound playing". update() runs once per frame.
class Audio {
 public:
  explicit Audio(std::unique_ptr<AudioBackend> backend);

  // Registers a sound file; false if the backend cannot read it.
  bool load(const std::string& name, const std::filesystem::path& file);
  bool known(const std::string& name) const { return sounds_.count(name) > 0; }

  int play(const std::string& name, int priority, bool loop);
  void stop(int handle);
  void stop_sound(const std::string& name);
  void stop_all();
  bool is_playing(const std::string& name) const;
  bool instance_playing(int handle) const;

  // Sets the gain of one instance, or of a sound id, reached linearly over `ms` (0: at once).
  void set_instance_gain(int handle, double gain, double ms);
  void set_sound_gain(const std::string& name, double gain, double ms);
  double sound_gain(const std::string& name) const;
  double instance_gain(int handle) const;

  // Advances fades by `ms` of game time and forgets finished instances.
  void update(double ms);

  AudioBackend& backend() { return *backend_; }

 private:
  struct Fade {
    double value = 1;
    double target = 1;
    double per_ms = 0;   // change per millisecond toward target
    double left_ms = 0;  // time still to go: the fade lands on its target exactly on time
    void set(double gain, double ms);
    void step(double ms);
  };
  struct Instance {
    std::string name;
    Fade gain;
  };
  void push_volume(int handle, const Instance& inst);

  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, Fade> sounds_;
  std::map<int, Instance> instances_;
};

}  // namespace engine

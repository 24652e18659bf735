#include "engine/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine {

namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;

// ALSA's library writes its own error lines to stderr while SDL probes for a sound device,
// eight of them on a machine without one; the game already says in one line that it plays
// without sound. They are kept out unless STARLANE_AUDIO_ERRORS is set (and not "0"). The
// library is reached at run time, as SDL reaches it, so nothing links against it.
extern "C" void quiet_alsa_errors(const char*, int, const char*, int, const char*, ...) {}

void keep_alsa_errors_out() {
  const char* wanted = std::getenv("STARLANE_AUDIO_ERRORS");
  if (wanted && *wanted && std::string_view(wanted) != "0") return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  // Kept open: SDL opens the same library later and gets this instance.
  static void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(quiet_alsa_errors);
}

// Ids of the output devices that are open now. SDL_mixer does not tell which one is its own.
std::vector<unsigned> open_devices() {
  std::vector<unsigned> ids;
  for (unsigned id = 1; id <= 32; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) ids.push_back(id);
  return ids;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::open(int channels, std::string* error) {
  bool owns = false;
  keep_alsa_errors_out();
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      *error = std::string("cannot start SDL audio: ") + SDL_GetError();
      return nullptr;
    }
    owns = true;
  }
  std::vector<unsigned> before = open_devices();
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    *error = std::string("cannot open the audio device: ") + Mix_GetError();
    if (owns) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::vector<unsigned> mine;
  for (unsigned id : open_devices())
    if (std::find(before.begin(), before.end(), id) == before.end()) mine.push_back(id);
  channels = std::clamp(channels, 1, 256);
  Mix_AllocateChannels(channels);
  return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(channels, owns, std::move(mine)));
}

SdlMixerBackend::SdlMixerBackend(int channels, bool owns_subsystem, std::vector<unsigned> devices)
    : channels_(static_cast<size_t>(channels)),
      devices_(std::move(devices)),
      owns_subsystem_(owns_subsystem) {}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HaltChannel(-1);
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  if (owns_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::load(const std::string& name, const std::filesystem::path& file) {
  // We close the file ourselves: SDL_mixer leaks it when a file is not a sound it knows.
  SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!rw) return false;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!chunk) return false;
  auto it = chunks_.find(name);
  if (it != chunks_.end()) {
    // Reloading a name: nothing may go on playing the chunk that is freed.
    for (int c = 0; c < channel_count(); ++c) {
      if (channels_[c].chunk == it->second) {
        if (!channels_[c].pending) Mix_HaltChannel(c);
        release(c);
      }
    }
    Mix_FreeChunk(it->second);
    it->second = chunk;
  } else {
    chunks_[name] = chunk;
  }
  return true;
}

bool SdlMixerBackend::busy(int channel) const {
  const Channel& ch = channels_[channel];
  return ch.handle >= 0 && (ch.pending || Mix_Playing(channel));
}

int SdlMixerBackend::find(int handle) const {
  if (handle < 0) return -1;
  for (int c = 0; c < channel_count(); ++c)
    if (channels_[c].handle == handle) return c;
  return -1;
}

void SdlMixerBackend::release(int channel) {
  channels_[channel] = Channel{};
}

int SdlMixerBackend::play(const std::string& name, int priority, bool loop) {
  auto it = chunks_.find(name);
  if (it == chunks_.end()) return -1;
  int chosen = -1;
  for (int c = 0; c < channel_count() && chosen < 0; ++c)
    if (!busy(c)) chosen = c;
  if (chosen < 0) {
    for (int c = 0; c < channel_count(); ++c) {
      const Channel& ch = channels_[c];
      if (ch.priority >= priority || (ch.loop && !loop)) continue;
      if (chosen < 0 || ch.priority < channels_[chosen].priority ||
          (ch.priority == channels_[chosen].priority && ch.serial < channels_[chosen].serial))
        chosen = c;
    }
    if (chosen < 0) return -1;
    if (!channels_[chosen].pending) Mix_HaltChannel(chosen);
  }
  Channel& ch = channels_[chosen];
  ch.handle = next_handle_++;
  if (next_handle_ <= 0) next_handle_ = 1;
  ch.priority = priority;
  ch.loop = loop;
  ch.pending = true;
  ch.chunk = it->second;
  ch.serial = ++serial_;
  Mix_Volume(chosen, MIX_MAX_VOLUME);
  return ch.handle;
}

void SdlMixerBackend::advance(double) {
  bool any = false;
  for (const Channel& ch : channels_) any = any || ch.pending;
  if (!any) return;
  for (unsigned id : devices_) SDL_LockAudioDevice(id);
  for (int c = 0; c < channel_count(); ++c) {
    Channel& ch = channels_[c];
    if (!ch.pending) continue;
    ch.pending = false;
    if (Mix_PlayChannel(c, ch.chunk, ch.loop ? -1 : 0) < 0) release(c);
  }
  for (auto id = devices_.rbegin(); id != devices_.rend(); ++id) SDL_UnlockAudioDevice(*id);
}

void SdlMixerBackend::set_volume(int handle, double volume) {
  int c = find(handle);
  if (c < 0) return;
  Mix_Volume(c, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void SdlMixerBackend::stop(int handle) {
  int c = find(handle);
  if (c < 0) return;
  if (!channels_[c].pending) Mix_HaltChannel(c);
  release(c);
}

bool SdlMixerBackend::playing(int handle) const {
  int c = find(handle);
  return c >= 0 && busy(c);
}

void SdlMixerBackend::stop_all() {
  Mix_HaltChannel(-1);
  for (int c = 0; c < channel_count(); ++c) release(c);
}

}  // namespace engine

#include "engine/audio_sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/host.h"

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
  if (host::in_browser()) return;  // a page has no ALSA, and no dlopen either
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

bool is_ogg(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".ogg";
}

// A chunk that owns `bytes` of SDL-allocated sound data.
Mix_Chunk* own_chunk(Uint8* data, Uint32 bytes) {
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!chunk) {
    SDL_free(data);
    return nullptr;
  }
  chunk->allocated = 1;
  chunk->abuf = data;
  chunk->alen = bytes;
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

}  // namespace

// A loaded sound: an effect, read from its file each time an instance starts (and held in
// the device's format only while that instance plays), or music, streamed from its file.
// A short effect read again from the system's file cache costs well under a millisecond;
// keeping all of them decoded would cost megabytes for sounds that are mostly silent.
struct SdlMixerBackend::Sound {
  std::string file;
  bool stream = false;  // music
};

// One playing music file: its decoder, and a converter to the device's format.
struct SdlMixerBackend::Stream {
  int handle = -1;
  const Sound* sound = nullptr;
  bool loop = false;
  bool pending = true;    // starts at the next advance()
  bool finished = false;  // a one-shot that reached its end
  float volume = 1;
  OggVorbis_File vf{};
  bool open = false;
  SDL_AudioStream* convert = nullptr;
  ~Stream() {
    if (convert) SDL_FreeAudioStream(convert);
    if (open) ov_clear(&vf);
  }
  // Fills `out` with `bytes` of device-format sound; short only at the end of a one-shot.
  int read(Uint8* out, int bytes) {
    char buf[4096];
    while (!finished && SDL_AudioStreamAvailable(convert) < bytes) {
      int section = 0;
      long got = ov_read(&vf, buf, sizeof buf, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
      if (got > 0) {
        if (SDL_AudioStreamPut(convert, buf, static_cast<int>(got)) != 0) finished = true;
      } else if (got == OV_HOLE) {
        continue;  // a gap in the data: go on with what follows
      } else if (loop && ov_pcm_seek(&vf, 0) == 0) {
        continue;  // back to the first sample: the loop has no seam
      } else {
        finished = true;
        SDL_AudioStreamFlush(convert);
      }
    }
    return SDL_AudioStreamGet(convert, out, bytes);
  }
};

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
  auto backend =
      std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(channels, owns, std::move(mine)));
  int freq = kRate, chans = 2;
  Uint16 format = AUDIO_S16SYS;
  Mix_QuerySpec(&freq, &format, &chans);
  backend->device_.freq = freq;
  backend->device_.format = format;
  backend->device_.channels = static_cast<Uint8>(chans);
  // The streams are mixed in 16-bit samples; SDL_mixer opens the device so unless it cannot.
  if (format == AUDIO_S16SYS) Mix_HookMusic(&SdlMixerBackend::mix_streams, backend.get());
  return backend;
}

SdlMixerBackend::SdlMixerBackend(int channels, bool owns_subsystem, std::vector<unsigned> devices)
    : channels_(static_cast<size_t>(channels)),
      devices_(std::move(devices)),
      owns_subsystem_(owns_subsystem) {}

SdlMixerBackend::~SdlMixerBackend() {
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  for (int c = 0; c < channel_count(); ++c) release(c);
  {
    std::lock_guard<std::mutex> lock(stream_lock_);
    streams_.clear();
  }
  sounds_.clear();
  Mix_CloseAudio();
  if (owns_subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerBackend::mix_streams(void* self, Uint8* out, int len) {
  auto* me = static_cast<SdlMixerBackend*>(self);
  std::lock_guard<std::mutex> lock(me->stream_lock_);
  // SDL_mixer hands the music hook a silent buffer; the streams are added to it.
  std::memset(out, 0, static_cast<std::size_t>(len));
  static thread_local std::vector<Sint16> part;
  auto* mix = reinterpret_cast<Sint16*>(out);
  int samples = len / 2;
  for (auto& s : me->streams_) {
    if (s->pending || s->finished || !s->open) continue;
    part.assign(static_cast<std::size_t>(samples), 0);
    int got = s->read(reinterpret_cast<Uint8*>(part.data()), samples * 2) / 2;
    float v = s->volume;
    if (v <= 0) continue;
    for (int i = 0; i < got; ++i) {
      int sum = mix[i] + static_cast<int>(part[static_cast<std::size_t>(i)] * v);
      mix[i] = static_cast<Sint16>(std::clamp(sum, -32768, 32767));
    }
  }
}

Mix_Chunk* SdlMixerBackend::decode(const std::string& file) const {
  // We close the file ourselves: SDL_mixer leaks it when a file is not a sound it knows.
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) return nullptr;
  Mix_Chunk* chunk = nullptr;
  SDL_AudioSpec held{};  // the file's own format
  Uint8* pcm = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV_RW(rw, 0, &held, &pcm, &bytes)) {
    // Kept as read when it is the device's format already; else one converted copy.
    SDL_AudioCVT cvt;
    int needed = SDL_BuildAudioCVT(&cvt, held.format, held.channels, held.freq, device_.format,
                                   device_.channels, device_.freq);
    if (needed == 0) {
      chunk = own_chunk(pcm, bytes);
      pcm = nullptr;
    } else if (needed > 0) {
      cvt.len = static_cast<int>(bytes);
      cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) * cvt.len_mult));
      if (cvt.buf) {
        std::memcpy(cvt.buf, pcm, bytes);
        if (SDL_ConvertAudio(&cvt) == 0)
          chunk = own_chunk(cvt.buf, static_cast<Uint32>(cvt.len_cvt));
        else
          SDL_free(cvt.buf);
      }
    }
    SDL_free(pcm);
  } else {
    // Not a WAV file: SDL_mixer decodes whatever else it knows, to the device's format.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    chunk = Mix_LoadWAV_RW(rw, 0);
  }
  SDL_RWclose(rw);
  return chunk;
}

bool SdlMixerBackend::load(const std::string& name, const std::filesystem::path& file) {
  auto sound = std::make_unique<Sound>();
  sound->file = file.string();
  if (is_ogg(file)) {
    // Music: the file is checked now and decoded as it plays.
    FILE* f = std::fopen(sound->file.c_str(), "rb");
    if (!f) return false;
    OggVorbis_File vf;
    if (ov_test(f, &vf, nullptr, 0) != 0) {
      std::fclose(f);  // a failed test leaves the file to us
      return false;
    }
    ov_clear(&vf);
    sound->stream = true;
  } else {
    // An effect: read once now, so that a file that is not a sound is refused here.
    Mix_Chunk* check = decode(sound->file);
    if (!check) return false;
    Mix_FreeChunk(check);
  }
  auto it = sounds_.find(name);
  if (it != sounds_.end()) {
    // Reloading a name: nothing may go on playing the data that is freed.
    for (int c = 0; c < channel_count(); ++c) {
      if (channels_[c].sound == it->second.get()) {
        if (!channels_[c].pending) Mix_HaltChannel(c);
        release(c);
      }
    }
    stop_streams_of(it->second.get());
    it->second = std::move(sound);
  } else {
    sounds_[name] = std::move(sound);
  }
  return true;
}

void SdlMixerBackend::stop_streams_of(const Sound* sound) {
  std::vector<std::unique_ptr<Stream>> gone;
  {
    std::lock_guard<std::mutex> lock(stream_lock_);
    for (auto& s : streams_)
      if (s->sound == sound) gone.push_back(std::move(s));
    std::erase(streams_, nullptr);
  }
  // Decoders are closed outside the lock, so the audio thread never waits on a file.
}

std::size_t SdlMixerBackend::held_bytes() const {
  std::size_t n = 0;
  for (const Channel& ch : channels_)
    if (ch.owns_chunk && ch.chunk) n += ch.chunk->alen;
  return n;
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
  Channel& ch = channels_[channel];
  if (ch.owns_chunk && ch.chunk) Mix_FreeChunk(ch.chunk);
  ch = Channel{};
}

int SdlMixerBackend::play(const std::string& name, int priority, bool loop) {
  auto it = sounds_.find(name);
  if (it == sounds_.end()) return -1;
  const Sound& sound = *it->second;
  if (sound.stream) {
    auto s = std::make_unique<Stream>();
    // Opened here, on the game's thread: the audio thread only decodes.
    if (ov_fopen(sound.file.c_str(), &s->vf) != 0) return -1;
    s->open = true;
    vorbis_info* info = ov_info(&s->vf, -1);
    if (!info) return -1;
    s->convert = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels),
                                    static_cast<int>(info->rate), device_.format, device_.channels,
                                    device_.freq);
    if (!s->convert) return -1;
    s->handle = next_handle_++;
    if (next_handle_ <= 0) next_handle_ = 1;
    s->sound = &sound;
    s->loop = loop;
    std::lock_guard<std::mutex> lock(stream_lock_);
    if (static_cast<int>(streams_.size()) >= kMaxStreams) return -1;
    int handle = s->handle;
    streams_.push_back(std::move(s));
    return handle;
  }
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
  }
  // Read before anything is stopped for it: an effect that cannot be read takes no channel.
  Mix_Chunk* chunk = decode(sound.file);
  if (!chunk) return -1;
  if (busy(chosen) && !channels_[chosen].pending) Mix_HaltChannel(chosen);
  release(chosen);
  Channel& ch = channels_[chosen];
  ch.handle = next_handle_++;
  if (next_handle_ <= 0) next_handle_ = 1;
  ch.priority = priority;
  ch.loop = loop;
  ch.pending = true;
  ch.sound = &sound;
  ch.chunk = chunk;
  ch.owns_chunk = true;
  ch.serial = ++serial_;
  Mix_Volume(chosen, MIX_MAX_VOLUME);
  return ch.handle;
}

void SdlMixerBackend::advance(double) {
  // Converted copies of effects that have ended go now.
  for (int c = 0; c < channel_count(); ++c) {
    const Channel& ch = channels_[c];
    if (ch.handle >= 0 && ch.owns_chunk && !busy(c)) release(c);
  }
  std::vector<std::unique_ptr<Stream>> ended;
  bool any = false;
  for (const Channel& ch : channels_) any = any || ch.pending;
  for (unsigned id : devices_) SDL_LockAudioDevice(id);
  {
    std::lock_guard<std::mutex> lock(stream_lock_);
    for (auto& s : streams_) {
      if (s->finished)
        ended.push_back(std::move(s));
      else
        s->pending = false;
    }
    std::erase(streams_, nullptr);
    for (int c = 0; any && c < channel_count(); ++c) {
      Channel& ch = channels_[c];
      if (!ch.pending) continue;
      ch.pending = false;
      if (Mix_PlayChannel(c, ch.chunk, ch.loop ? -1 : 0) < 0) release(c);
    }
  }
  for (auto id = devices_.rbegin(); id != devices_.rend(); ++id) SDL_UnlockAudioDevice(*id);
}

void SdlMixerBackend::set_volume(int handle, double volume) {
  double v = std::clamp(volume, 0.0, 1.0);
  int c = find(handle);
  if (c >= 0) {
    Mix_Volume(c, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
    return;
  }
  std::lock_guard<std::mutex> lock(stream_lock_);
  for (auto& s : streams_)
    if (s->handle == handle) s->volume = static_cast<float>(v);
}

void SdlMixerBackend::stop(int handle) {
  int c = find(handle);
  if (c >= 0) {
    if (!channels_[c].pending) Mix_HaltChannel(c);
    release(c);
    return;
  }
  std::unique_ptr<Stream> gone;
  std::lock_guard<std::mutex> lock(stream_lock_);
  for (auto& s : streams_)
    if (s && s->handle == handle) gone = std::move(s);
  std::erase(streams_, nullptr);
}

bool SdlMixerBackend::playing(int handle) const {
  int c = find(handle);
  if (c >= 0) return busy(c);
  if (handle < 0) return false;
  std::lock_guard<std::mutex> lock(stream_lock_);
  for (const auto& s : streams_)
    if (s->handle == handle) return !s->finished;
  return false;
}

void SdlMixerBackend::stop_all() {
  Mix_HaltChannel(-1);
  for (int c = 0; c < channel_count(); ++c) release(c);
  std::vector<std::unique_ptr<Stream>> gone;
  std::lock_guard<std::mutex> lock(stream_lock_);
  gone.swap(streams_);
}

}  // namespace engine

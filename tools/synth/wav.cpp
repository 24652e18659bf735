/*
 * Saves float samples as a 16-bit PCM WAV file and loads such files back. write_wav emits a fixed
 * 44-byte header and the converted samples to a temporary file, which takes the target's name only
 * once everything is written. read_wav instead walks the chunks, so it accepts extra ones before
 * the samples, and sets its outputs only on success.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace synth {

namespace {

// Shifting out the low byte first gives WAV's little-endian order on any host.
void put32(std::ofstream& out, std::uint32_t v) {
  char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
               char((v >> 24) & 0xff)};
  out.write(b, 4);
}

void put16(std::ofstream& out, std::uint16_t v) {
  char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
  out.write(b, 2);
}

}  // namespace

bool write_wav(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
               int channels, std::string* error) {
  // Write beside the target and rename, so an interrupted build never leaves half a file.
  std::filesystem::path tmp = file;
  tmp += ".part";
  std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
  if (!out) {
    *error = "cannot write " + tmp.string();
    return false;
  }
  std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes - 8 = 36.
  put32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(rate));
  put32(out, static_cast<std::uint32_t>(rate * channels * 2));
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out.write("data", 4);
  put32(out, data_bytes);
  std::vector<char> pcm(samples.size() * 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    float s = std::clamp(samples[i], -1.0f, 1.0f);
    // The clamp must come first: 1.5 would scale to about 49151, beyond the 16-bit range. Full
    // scale is symmetric, so -1 becomes -32767.
    auto v = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    pcm[2 * i] = char(v & 0xff);
    pcm[2 * i + 1] = char((v >> 8) & 0xff);
  }
  out.write(pcm.data(), static_cast<std::streamsize>(pcm.size()));
  // Closing flushes buffered bytes, so a late write failure shows in the check below, before the
  // rename can replace the target.
  out.close();
  if (!out) {
    *error = "cannot write " + tmp.string();
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    *error = "cannot rename " + tmp.string() + ": " + ec.message();
    return false;
  }
  return true;
}

bool read_wav(const std::filesystem::path& file, std::vector<float>* samples, int* rate,
              int* channels) {
  std::ifstream in(file, std::ios::binary);
  char head[12];
  if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
    return false;
  std::uint16_t format = 0, ch = 0, bits = 0;
  std::uint32_t sr = 0;
  // Walk the chunks: the format first, then the samples.
  for (char id[4]; in.read(id, 4);) {
    std::uint32_t size = 0;
    if (!in.read(reinterpret_cast<char*>(&size), 4)) return false;
    if (!std::memcmp(id, "fmt ", 4)) {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) return false;
      std::memcpy(&format, fmt, 2);
      std::memcpy(&ch, fmt + 2, 2);
      std::memcpy(&sr, fmt + 4, 4);
      std::memcpy(&bits, fmt + 14, 2);
      // Skips any format extension plus the pad byte that keeps chunks even: size 18 leaves 2
      // bytes to pass.
      in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
    } else if (!std::memcmp(id, "data", 4)) {
      // format is still 0 if no format chunk came first, so such a file is refused here too.
      if (format != 1 || bits != 16 || ch == 0 || sr == 0) return false;
      std::vector<std::int16_t> pcm(size / 2);
      if (!in.read(reinterpret_cast<char*>(pcm.data()), std::streamsize(pcm.size() * 2)))
        return false;
      samples->resize(pcm.size());
      for (size_t i = 0; i < pcm.size(); ++i) (*samples)[i] = pcm[i] / 32768.0f;
      *rate = int(sr);
      *channels = ch;
      return true;
    } else {
      in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
    }
  }
  return false;
}

}  // namespace synth

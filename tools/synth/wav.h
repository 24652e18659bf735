#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace synth {

// 16-bit PCM WAV, interleaved when stereo. Samples are clamped to [-1, 1].
bool write_wav(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
               int channels, std::string* error);

// Reads a 16-bit PCM WAV (this tool's own kind) into samples in [-1, 1], interleaved when
// it has more than one channel; false for anything else.
bool read_wav(const std::filesystem::path& file, std::vector<float>* samples, int* rate,
              int* channels);

}  // namespace synth

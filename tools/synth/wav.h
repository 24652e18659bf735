#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace synth {

// 16-bit PCM WAV, interleaved when stereo. Samples are clamped to [-1, 1].
bool write_wav(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
               int channels, std::string* error);

}  // namespace synth

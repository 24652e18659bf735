#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace game {

struct SoundFiles {
  int loaded = 0;
  std::vector<std::string> problems;  // one line each, for the log or an error dialog
  bool ok() const { return problems.empty(); }
};

// Registers every sound listed in <data_dir>/audio/manifest.json with the audio layer.
// A bad manifest or an unreadable file is reported, never fatal: the game runs on with
// the sounds it has. Sounds the game needs that the manifest lacks are reported too.
SoundFiles load_sound_files(engine::Audio& audio, const std::filesystem::path& data_dir);

}  // namespace game

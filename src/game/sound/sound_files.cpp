/*
 * Loads the sounds that a JSON manifest maps from name to file, then asks the audio layer for each
 * name the game needs. An unreadable or malformed manifest ends the work with one problem; a bad
 * entry costs just that entry. The check for needed names runs last, once loading is done.
 */
#include "game/sound/sound_files.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/sound/sound_catalogue.h"

namespace game {

namespace {

// A manifest entry must name a file inside the audio folder, nothing else.
bool plain_file_name(const std::string& name) {
  // "." and ".." contain no separator, so they need their own test.
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

}  // namespace

SoundFiles load_sound_files(engine::Audio& audio, const std::filesystem::path& data_dir) {
  SoundFiles result;
  std::filesystem::path dir = data_dir / "audio";
  std::filesystem::path manifest = dir / "manifest.json";
  std::ifstream in(manifest);
  if (!in) {
    result.problems.push_back("cannot read " + manifest.string());
    return result;
  }
  // The false turns parse exceptions off; broken JSON comes back as a discarded value instead.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    result.problems.push_back(manifest.string() + " is not a JSON object");
    return result;
  }
  for (const auto& [name, file] : j.items()) {
    // The type test comes first because get throws on a value that is not a string.
    if (!file.is_string() || !plain_file_name(file.get<std::string>())) {
      result.problems.push_back("manifest entry " + name + " does not name a file");
      continue;
    }
    if (audio.load(name, dir / file.get<std::string>()))
      ++result.loaded;
    else
      result.problems.push_back("cannot load " + name + " from " +
                                (dir / file.get<std::string>()).string());
  }
  auto need = [&](std::string_view name) {
    if (!audio.known(std::string(name)))
      result.problems.push_back("no sound file for " + std::string(name));
  };
  for (const SoundEntry& e : sound_catalogue()) need(e.name);
  for (std::string_view name : named_sounds()) need(name);
  return result;
}

}  // namespace game

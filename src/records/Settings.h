#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace skarrow {

// Everything the player can configure, in the order of the settings file.
struct Settings {
  std::int16_t versionMajor = 3;  // the program that wrote the file
  std::int16_t versionMinor = 0;
  std::int32_t language = 0;   // 0 English, 1 German, 2 Italian
  std::int16_t scrolling = 4;  // 0 "Edge of screen" .. 4 "Permanently"
  std::int16_t currency = 0;   // 0 "$", 1 "€", 2 "£", 3 "¥"
  bool soundAvailable = true;
  std::int16_t volumeMusic = 50;  // each volume 0..100
  std::int16_t volumeEffects = 25;
  std::int16_t volumeVoice = 75;

  bool operator==(const Settings&) const = default;
};

inline constexpr std::int16_t kSettingsVersionMajor = 3;
inline constexpr std::int16_t kSettingsVersionMinor = 0;

Settings defaultSettings(std::int32_t language);

// The file's one line, CR LF included; the version is always written as 3, 0.
std::string formatSettingsRecord(const Settings& settings);

enum class SettingsFileState {
  Ok,
  Missing,       // no file, or one that cannot be read as the nine fields
  OtherVersion,  // written by another version of the program
};

struct SettingsRead {
  SettingsFileState state;
  Settings settings;  // the file's values when Ok, else English defaults
};

// Missing and OtherVersion both call for the language chooser and a new
// default file. In an otherwise good file, values out of their range are
// brought into it: scrolling to 0..4, currency to 0..3, each volume to
// 0..100. A language outside 0..2 is kept; the texts show English for it.
SettingsRead readSettingsFile(const std::filesystem::path& file);

// Atomic: on failure the old file is untouched.
bool writeSettingsFile(const std::filesystem::path& file, const Settings& settings);

}  // namespace skarrow

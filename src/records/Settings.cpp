#include "records/Settings.h"

#include <algorithm>

#include "records/AtomicFile.h"
#include "records/RecordLine.h"

namespace skarrow {
namespace {

std::int16_t clamped(std::int16_t value, std::int16_t lowest, std::int16_t highest) {
  return std::clamp(value, lowest, highest);
}

}  // namespace

Settings defaultSettings(std::int32_t language) {
  Settings settings;
  settings.language = language;
  return settings;
}

std::string formatSettingsRecord(const Settings& s) {
  return formatRecordLine({numberField(kSettingsVersionMajor), numberField(kSettingsVersionMinor),
                           numberField(s.language), numberField(s.scrolling),
                           numberField(s.currency), truthField(s.soundAvailable),
                           numberField(s.volumeMusic), numberField(s.volumeEffects),
                           numberField(s.volumeVoice)});
}

SettingsRead readSettingsFile(const std::filesystem::path& file) {
  const SettingsRead missing{SettingsFileState::Missing, defaultSettings(0)};
  const auto text = readWholeFile(file);
  const auto fields = text ? parseRecordFile(*text) : std::nullopt;
  if (!fields) return missing;

  RecordReader in(*fields);
  Settings s;
  s.versionMajor = in.int16();
  s.versionMinor = in.int16();
  // The version is judged before the other fields are taken, so a record that differs only after
  // these two numbers still counts as OtherVersion, not Missing.
  if (!in.ok()) return missing;
  if (s.versionMajor != kSettingsVersionMajor || s.versionMinor != kSettingsVersionMinor)
    return {SettingsFileState::OtherVersion, defaultSettings(0)};

  s.language = in.int32();
  // Out-of-range numbers are no failure: a scrolling of 7 becomes 4, a volume of -5 becomes 0.
  s.scrolling = clamped(in.int16(), 0, 4);
  s.currency = clamped(in.int16(), 0, 3);
  s.soundAvailable = in.truth();
  s.volumeMusic = clamped(in.int16(), 0, 100);
  s.volumeEffects = clamped(in.int16(), 0, 100);
  s.volumeVoice = clamped(in.int16(), 0, 100);
  // Checked last, so one bad field discards the values already taken.
  if (!in.finished()) return missing;
  return {SettingsFileState::Ok, s};
}

bool writeSettingsFile(const std::filesystem::path& file, const Settings& settings) {
  return writeFileAtomically(file, formatSettingsRecord(settings));
}

}  // namespace skarrow

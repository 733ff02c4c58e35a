#include "records/ControlsRecord.h"

#include <cstdio>
#include <optional>

#include "records/AtomicFile.h"

namespace skarrow {
namespace {

using ui::PlayAction;

constexpr const char* kActionNames[ui::kPlayActions] = {"Up",    "Down", "Left",  "Right",
                                                        "Shoot", "Zap",  "Pause", "Continue"};
constexpr std::string_view kKey = " key";
constexpr std::string_view kButton = " button";
constexpr std::string_view kVersion = "Version";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view s) {
  const auto begin = s.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(" \t") - begin + 1);
}

std::optional<PlayAction> actionNamed(std::string_view name) {
  for (PlayAction a : ui::kAllPlayActions)
    if (name == kActionNames[static_cast<size_t>(a)]) return a;
  return std::nullopt;
}

std::optional<bool> truthNamed(std::string_view value) {
  if (value == "yes") return true;
  if (value == "no") return false;
  return std::nullopt;
}

const char* truthName(bool on) { return on ? "yes" : "no"; }

std::optional<int> versionNamed(std::string_view value) {
  if (value.empty() || value.size() > 6) return std::nullopt;
  int version = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    version = version * 10 + (c - '0');
  }
  return version;
}

// A key or button line's action and kind, if `name` is one.
std::optional<std::pair<PlayAction, std::string_view>> bindingNamed(std::string_view name) {
  for (const std::string_view kind : {kKey, kButton}) {
    if (name.size() <= kind.size() || !name.ends_with(kind)) continue;
    if (const auto action = actionNamed(name.substr(0, name.size() - kind.size())))
      return std::pair{*action, kind};
  }
  return std::nullopt;
}

const ui::PreferenceRow* preferenceNamed(std::string_view name) {
  for (const ui::PreferenceRow& row : ui::kPreferenceRows)
    if (name == row.fileName) return &row;
  return nullptr;
}

// One line "<name>=<value>" into `read`; anything else leaves it as it is. A line of a name this
// version does not know is kept in `unknown`.
void takeLine(std::string_view line, const ui::KeyNames& names, ControlsRecordRead& read) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view name = trimmed(line.substr(0, equals));
  const std::string_view value = trimmed(line.substr(equals + 1));
  ui::PlayControls& controls = read.controls;
  if (name == kVersion) {
    if (const auto version = versionNamed(value)) read.version = *version;
  } else if (const ui::PreferenceRow* row = preferenceNamed(name)) {
    if (const auto truth = truthNamed(value)) controls.*row->field = *truth;
  } else if (const auto binding = bindingNamed(name)) {
    const auto [action, kind] = *binding;
    if (kind == kKey) {
      // A name this system does not know is no key (0), which binding refuses.
      controls.bindKey(action, names.keyNamed(value));
    } else if (const auto button = ui::padButtonNamed(value)) {
      controls.bindButton(action, *button);
    }
  } else if (!name.empty()) {
    read.unknown.emplace_back(line);
  }
}

}  // namespace

std::string formatControlsRecord(const ui::PlayControls& controls, const ui::KeyNames& names,
                                 int version, const std::vector<std::string>& kept) {
  std::string text = std::string(kVersion) + "=" + std::to_string(version) + "\r\n";
  for (PlayAction a : ui::kAllPlayActions) {
    const std::string action = kActionNames[static_cast<size_t>(a)];
    text += action + std::string(kKey) + "=" + names.nameOf(controls.keyOf(a)) + "\r\n";
    text += action + std::string(kButton) + "=" + ui::padButtonName(controls.buttonOf(a)) + "\r\n";
  }
  for (const ui::PreferenceRow& row : ui::kPreferenceRows)
    text += std::string(row.fileName) + "=" + truthName(controls.*row.field) + "\r\n";
  for (const std::string& line : kept) text += line + "\r\n";
  return text;
}

// Bound one by one from the defaults, as the player would bind them: a key given to two
// actions of play in a hand-edited file ends up with the later one, the other keeping a key.
ControlsRecordRead readControlsRecord(std::string_view text, const ui::KeyNames& names) {
  ControlsRecordRead read{ui::PlayControls::defaults(), 1, {}};
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    takeLine(text.substr(0, end), names, read);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return read;
}

ui::PlayControls parseControlsRecord(std::string_view text, const ui::KeyNames& names) {
  return readControlsRecord(text, names).controls;
}

// A file too large to be ours is left unread, and the program's log says so: the player who
// finds the controls back at their defaults can learn why.
ui::PlayControls readControlsFile(const std::filesystem::path& file, const ui::KeyNames& names) {
  if (const std::optional<std::string> text = readWholeFile(file))
    return parseControlsRecord(*text, names);
  std::error_code error;
  if (std::filesystem::is_regular_file(file, error) &&
      std::filesystem::file_size(file, error) > kLargestRecordFile && !error)
    std::fprintf(stderr,
                 "Skarrow: the Controls file is larger than %zu KiB and was not read; "
                 "the default controls hold\n",
                 kLargestRecordFile / 1024);
  return ui::PlayControls::defaults();
}

// A file a newer version wrote keeps its number and the lines only it knows, so that going back
// to this version for a while loses nothing of the newer one's.
bool writeControlsFile(const std::filesystem::path& file, const ui::PlayControls& controls,
                       const ui::KeyNames& names) {
  int version = kControlsRecordVersion;
  std::vector<std::string> kept;
  if (const std::optional<std::string> old = readWholeFile(file)) {
    ControlsRecordRead read = readControlsRecord(*old, names);
    if (read.version > kControlsRecordVersion) {
      version = read.version;
      kept = std::move(read.unknown);
    }
  }
  return writeFileAtomically(file, formatControlsRecord(controls, names, version, kept));
}

}  // namespace skarrow

#include "records/ControlsRecord.h"

#include <optional>

#include "records/AtomicFile.h"

namespace skarrow {
namespace {

using ui::PlayAction;

constexpr const char* kActionNames[ui::kPlayActions] = {"Up",    "Down", "Left",  "Right",
                                                        "Shoot", "Zap",  "Pause", "Continue"};
constexpr std::string_view kKey = " key";
constexpr std::string_view kButton = " button";
constexpr std::string_view kSwap = "Swap A and B";
constexpr std::string_view kGentle = "Gentle flashes";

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

// One line "<name>=<value>" into `controls`; anything else leaves them as they are.
void takeLine(std::string_view line, const ui::KeyNames& names, ui::PlayControls& controls) {
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return;
  const std::string_view name = trimmed(line.substr(0, equals));
  const std::string_view value = trimmed(line.substr(equals + 1));
  if (name == kSwap || name == kGentle) {
    if (const auto truth = truthNamed(value)) (name == kSwap ? controls.swapAB : controls.gentleFlashes) = *truth;
    return;
  }
  for (const std::string_view kind : {kKey, kButton}) {
    if (name.size() <= kind.size() || name.substr(name.size() - kind.size()) != kind) continue;
    const auto action = actionNamed(name.substr(0, name.size() - kind.size()));
    if (!action) return;
    if (kind == kKey) {
      // A name this system does not know is no key (0), which binding refuses.
      controls.bindKey(*action, names.keyNamed(value));
    } else if (const auto button = ui::padButtonNamed(value)) {
      controls.bindButton(*action, *button);
    }
    return;
  }
}

}  // namespace

std::string formatControlsRecord(const ui::PlayControls& controls, const ui::KeyNames& names) {
  std::string text;
  for (PlayAction a : ui::kAllPlayActions) {
    const std::string action = kActionNames[static_cast<size_t>(a)];
    text += action + std::string(kKey) + "=" + names.nameOf(controls.keyOf(a)) + "\r\n";
    text += action + std::string(kButton) + "=" + ui::padButtonName(controls.buttonOf(a)) + "\r\n";
  }
  text += std::string(kSwap) + "=" + (controls.swapAB ? "yes" : "no") + "\r\n";
  text += std::string(kGentle) + "=" + (controls.gentleFlashes ? "yes" : "no") + "\r\n";
  return text;
}

// Bound one by one from the defaults, as the player would bind them: a key given to two
// actions of play in a hand-edited file ends up with the later one, the other keeping a key.
ui::PlayControls parseControlsRecord(std::string_view text, const ui::KeyNames& names) {
  ui::PlayControls controls = ui::PlayControls::defaults();
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    takeLine(text.substr(0, end), names, controls);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return controls;
}

ui::PlayControls readControlsFile(const std::filesystem::path& file, const ui::KeyNames& names) {
  const std::optional<std::string> text = readWholeFile(file);
  return text ? parseControlsRecord(*text, names) : ui::PlayControls::defaults();
}

bool writeControlsFile(const std::filesystem::path& file, const ui::PlayControls& controls,
                       const ui::KeyNames& names) {
  return writeFileAtomically(file, formatControlsRecord(controls, names));
}

}  // namespace skarrow

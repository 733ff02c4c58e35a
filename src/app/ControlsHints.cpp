#include "app/ControlsHints.h"

#include "script/Script.h"
#include "ui/KeyCodes.h"

namespace skarrow {

std::string filledIn(std::string text, const std::string& first, const std::string& second) {
  for (const auto& [mark, value] : {std::pair<std::string, const std::string&>{"%1", first},
                                    std::pair<std::string, const std::string&>{"%2", second}})
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

std::string keyName(const Script& script, ui::PlayAction action) {
  return script.app.keyNames().nameOf(script.app.controls().keyOf(action));
}

std::string buttonName(const Script& script, ui::PadButton button) {
  return ui::padButtonName(button, script.app.controls().swapAB);
}

std::string continueHint(const Script& script, int spaceText, int boundText) {
  if (script.app.controls().keyOf(ui::PlayAction::Continue) == ui::keys::kSpace)
    return script.loadText(spaceText);
  return filledIn(script.loadText(boundText), keyName(script, ui::PlayAction::Continue));
}

}  // namespace skarrow

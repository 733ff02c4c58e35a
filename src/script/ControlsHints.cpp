#include "script/ControlsHints.h"

#include "script/Script.h"
#include "ui/KeyCodes.h"

namespace skarrow {

std::string filledIn(std::string text, const std::string& first, const std::string& second) {
  for (const auto& [mark, value] : {std::pair<std::string, const std::string&>{"%1", first},
                                    std::pair<std::string, const std::string&>{"%2", second}})
    if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

std::string shownKeyName(const Script& script, int key) {
  namespace k = ui::keys;
  struct Own {
    int key, text;
  };
  static constexpr Own kOwn[] = {{k::kSpace, 13060}, {k::kEnter, 13080}, {k::kUp, 7430},
                                 {k::kDown, 7440},   {k::kLeft, 7450},   {k::kRight, 7460}};
  for (const Own& own : kOwn)
    if (own.key == key) return script.loadText(own.text);
  // Shift+Tab has a code of its own but is the Tab key.
  return script.app.keyNames().nameOf(key == k::kBackTab ? k::kTab : key);
}

std::string keyName(const Script& script, ui::PlayAction action) {
  return shownKeyName(script, script.app.controls().keyOf(action));
}

std::string buttonName(const Script& script, ui::PadButton button) {
  return shownButtonName(script, button, script.app.controls().swapAB);
}

std::string shownButtonName(const Script& script, ui::PadButton button, bool swapAB) {
  using B = ui::PadButton;
  switch (button) {
    case B::Up:
      return script.loadText(7240);  // the directions' own words: "Up", "Hoch", "Su"
    case B::Down:
      return script.loadText(7250);
    case B::Left:
      return script.loadText(7260);
    case B::Right:
      return script.loadText(7270);
    default:
      return ui::padButtonName(button, swapAB);
  }
}

std::string keysHint(const Script& script, int ownText,
                     std::initializer_list<ui::PlayAction> actions) {
  const ui::PlayControls defaults = ui::PlayControls::defaults();
  bool own = true;
  for (ui::PlayAction a : actions) own = own && script.app.controls().keyOf(a) == defaults.keyOf(a);
  if (own) return script.loadText(ownText);
  std::string names;
  for (ui::PlayAction a : actions) names += (names.empty() ? "" : " / ") + keyName(script, a);
  return names;
}

std::string continueHint(const Script& script, int spaceText, int boundText) {
  if (script.app.controls().keyOf(ui::PlayAction::Continue) == ui::keys::kSpace)
    return script.loadText(spaceText);
  return filledIn(script.loadText(boundText), keyName(script, ui::PlayAction::Continue));
}

}  // namespace skarrow

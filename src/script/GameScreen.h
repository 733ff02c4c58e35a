#pragma once
#include <functional>
#include <string>

#include "script/ScreenMap.h"
#include "script/Script.h"
#include "ui/Gallery.h"
#include "ui/LitRule.h"
#include "ui/Screen.h"

namespace skarrow {

// A screen of the game: a runtime screen that knows the game's shared state and takes its size
// and place from the map of screens.
class GameScreen : public ui::Screen {
 public:
  GameScreen(Script& script, std::string_view name) : GameScreen(script, screenEntry(name)) {}

  const ScreenEntry& entry() const { return entry_; }
  ui::Point placement() const override { return placeOnDesktop(entry_); }

 protected:
  // Small (256 x 192) and large (512 x 384) dialogs: dark green under their background picture.
  void useDialogLook() {
    backColor = ui::colors::kDialogGreen;
    backPicture = ui::Gallery::get(width() <= 256 ? "BackgroundSmall" : "BackgroundBig");
  }

  // The game's title as the small dialogs show it, centred 225 pixels wide at x = 16: the gold
  // line (`zarnikLine`) at `preTop`, "VIZUDUD! IZI" at `titleTop`, "SKARROW" at `subTop`.
  void addTitleBlock(std::string zarnikLine, float preTop, float titleTop, float subTop);

  // The dialog's title "lblTtl" at top 16, sized to its text (text number `text`) and centred on
  // the dialog's middle in every language.
  ui::Label& addTitle(int text);

  // A small dialog's bottom line naming what A, B, Start and the shoulder buttons do (A and B
  // as the pad's layout has them); hidden until a gamepad types into the dialog's field
  // (ui/PadTyping).
  ui::Label& addPadHint();

  // A command of the dialogs' look (text number `text`) at `left`, `top`, sized to its text and
  // lit under the pointer with the others of `group`; a click does `act`.
  ui::Label& addCommand(const char* name, float left, float top, int text, ui::CommandGroup& group,
                        std::function<void()> act);

  Script& script;

 private:
  GameScreen(Script& script, const ScreenEntry& entry)
      : ui::Screen(script.app, std::string(entry.name), entry.width, entry.height),
        script(script),
        entry_(entry) {}

  const ScreenEntry& entry_;
};

// Opens screen T as the map of screens says: a modal screen with `then` to run once it has gone,
// any other without waiting.
template <class T>
T& openScreen(Script& script, std::function<void()> then = {}) {
  T& screen = script.screen<T>();
  if (screen.entry().showing == Showing::Modal)
    script.app.showModal(screen, std::move(then));
  else
    script.app.show(screen);
  return screen;
}

}  // namespace skarrow

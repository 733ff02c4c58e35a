#pragma once
#include <array>

#include "script/GameScreen.h"
#include "script/Styles.h"
#include "ui/LitRule.h"
#include "ui/PlayControls.h"

namespace skarrow {

// The player's controls, opened from the settings: each action of play with its key and its
// pad button, and the preferences (ui/PlayPreferences.h): the A/B layout and the gentle look.
// Choosing a key or a button waits for the next key or button and takes it (Esc, B or Back keep the
// old one); what the menus need is refused with the reason. Like the settings, everything stays
// pending until Save, which applies it and writes the Controls record; Cancel drops it; Reset
// brings back the default keys and buttons.
class FrmCtl : public GameScreen {
 public:
  explicit FrmCtl(Script& script);
  void load() override;
  void keyDown(int key) override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { commands_.restAll(); }

  void save();
  void cancel();
  void reset();
  // Waits for the key (or the pad button) of `action`.
  void chooseKey(ui::PlayAction action);
  void chooseButton(ui::PlayAction action);
  bool waiting() const { return waiting_ != Waiting::Nothing; }
  const ui::PlayControls& pending() const { return pending_; }

  std::array<ui::Label*, ui::kPlayActions> lblKey{};
  std::array<ui::Label*, ui::kPlayActions> lblPad{};
  std::array<ui::Label*, ui::kPreferences> lblOpt{};  // as ui::kPreferenceRows
  ui::Label* lblNote = nullptr;
  ui::Label* lblOK = nullptr;
  ui::Label* lblRes = nullptr;
  ui::Label* lblCcl = nullptr;

 private:
  enum class Waiting { Nothing, Key, Button };

  void addRow(ui::PlayAction action, float top);
  void addBox(const std::string& name, float top, float bottom);
  void addOption(size_t index, float top);
  void wait(Waiting what, ui::PlayAction action);
  void stopWaiting(int note);
  void take(int key);
  void take(ui::PadButton button);
  void padPressed(ui::PadButton button);
  void showAll();
  void note(const std::string& text, style::Tone tone = style::Tone::Help);
  std::string actionName(ui::PlayAction action) const;

  ui::PlayControls pending_;
  Waiting waiting_ = Waiting::Nothing;
  ui::PlayAction waitingFor_ = ui::PlayAction::Up;
  int keyHeld_ = 0;  // the key that went down while waiting; it is taken when let go
  ui::CommandGroup commands_;
};

}  // namespace skarrow

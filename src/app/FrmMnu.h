#pragma once
#include <array>
#include <functional>
#include <string>

#include "script/GameScreen.h"
#include "system/System.h"
#include "ui/LitRule.h"

namespace skarrow {

// The eight commands in the order the opening sequence pops them up: the left column top down,
// then the right column.
enum class MenuCommand { Play, Code, Top, Man, Mus, Set, Inf, Qut };
inline constexpr int kMenuCommands = 8;

// The menu's own lit rule: green at rest with a dark green shadow, white and bold with a large
// glow under the pointer.
inline constexpr ui::LitStyle kMenuLit{ui::colors::kGreen, ui::colors::kDialogGreen, 18,
                                       ui::colors::kWhite, ui::colors::kGlow,        27};

// The main menu: the hub of the program, full screen on the black backdrop, with the animated
// logo behind eight commands, their key names, the message line and the line with the notice and
// the version.
class FrmMnu : public GameScreen {
 public:
  explicit FrmMnu(Script& script);
  void load() override;
  void activate() override;
  void keyUp(int key) override;
  void mouseMoveBackground() override;

  // The message line for five seconds; an error is red with a dark red shadow and sounds "Error".
  void showMessage(const std::string& text, bool error);
  // Every screen a command opens puts that command back at rest when it loads.
  void restCommand(MenuCommand command);
  void resetMenuItems();
  // "Listen To Music" and its key name show only while sound is on and the music volume is above 0.
  void updateJukeboxEntry();
  // The credits take the lower half of the menu: commands, key names, message line and the line
  // with the notice and version go, and the logo stops flickering.
  void hideForCredits();
  // After the credits the menu builds itself up again from the full logo (steps 24 to 51).
  void replayFromCredits();
  // The end of a game brings the menu back with its flicker and its music.
  void returnFromGame();

  // A command, clicked or keyed. Ignored while the opening sequence runs.
  void runCommand(MenuCommand command);
  // "Best Players": the click and the list, modally; `then` runs once the list has closed.
  void showBestPlayers(std::function<void()> then = {});
  bool sequenceRunning() const;

  // Runs `then` once the part `part` of the game's files is there: at once where it is (always,
  // but in the browser); otherwise the message line says how far the part is, the commands are
  // ignored meanwhile, and `then` runs by itself as soon as the part has come.
  void afterFilesArrived(GameFiles part, std::function<void()> then);
  bool waitingForFiles() const { return tmrLod->enabled(); }
  // The message line while something waits for files: "… 45%"; hidden again once they are in.
  void showFilesProgress(double arrived);
  void hideFilesProgress();

  ui::Label& command(MenuCommand c) const { return *commands[static_cast<size_t>(c)]; }
  ui::Label& keyLabel(MenuCommand c) const { return *keyLabels[static_cast<size_t>(c)]; }

  std::array<ui::Label*, kMenuCommands> commands{};   // lblPly, lblCod, ... lblQut
  std::array<ui::Label*, kMenuCommands> keyLabels{};  // lblKey1 ... lblKey7, lblKey0
  ui::Label* lblMsg = nullptr;
  ui::Label* lblCpy = nullptr;
  ui::Image* lblInt = nullptr;
  ui::Label* lblVrs = nullptr;
  ui::Timer* tmrAnm = nullptr;
  ui::Timer* tmrBlkOn = nullptr;
  ui::Timer* tmrBlkOff = nullptr;
  ui::Timer* tmrClrMsg = nullptr;
  ui::Timer* tmrLod = nullptr;  // looks every 100 ms whether the files waited for are in
  // The interval the opening sequence had when it was held for files it needs next; 0 while
  // it is not held.
  int sequenceHeldInterval = 0;

 private:
  void addCommands();
  void addBottomLine();
  void addTimers();
  void openMenuScreen(MenuCommand command);

  // A menu first made by a message (start-up without sound) stays still until it is first shown.
  bool awaitingFirstShow_ = true;
  GameFiles awaited_ = GameFiles::Play;
  std::function<void()> afterArrival_;
  bool showingProgress_ = false;
};

}  // namespace skarrow

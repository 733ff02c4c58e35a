#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "ui/PadControl.h"
#include "ui/PlayPreferences.h"

namespace skarrow::ui {

// What the player does in play, whatever key or pad button does it. The figure's four
// directions, shoot, zap and pause act on the playfield; Continue goes on from the section
// intro and the pause ("Hit space bar"). Anything that presses these (the keyboard through its
// bindings, a pad, on-screen controls) names the action; `keyOf` gives the key the screens hear
// for it, so a press of an action is a press of its bound key (see pressAction in App).
enum class PlayAction { Up, Down, Left, Right, Shoot, Zap, Pause, Continue };
inline constexpr int kPlayActions = 8;
inline constexpr std::array<PlayAction, kPlayActions> kAllPlayActions = {
    PlayAction::Up,    PlayAction::Down, PlayAction::Left,  PlayAction::Right,
    PlayAction::Shoot, PlayAction::Zap,  PlayAction::Pause, PlayAction::Continue};

// Why a key or a button cannot be bound.
enum class BindRefusal {
  Accepted,
  MenuKey,     // F1..F12, Esc, Enter, Tab: the menus and dialogs answer them
  BackButton,  // B (East) and Back leave dialogs
  Unknown,     // a key the game does not know (code 0)
};

// Which key (the game's virtual key code, ui/KeyCodes.h) and which pad button does each action.
struct PlayBindings {
  std::array<int, kPlayActions> keys{};
  std::array<PadButton, kPlayActions> buttons{};

  bool operator==(const PlayBindings&) const = default;
};

// The player's controls of play as plain data: the bindings and the preferences
// (ui/PlayPreferences.h). The menus never read these: they keep their fixed keys and buttons, so
// no binding can lock anyone out.
struct PlayControls : PlayBindings, PlayPreferences {
  // The arrows, Space, Enter, P and Space to go on; on the pad the directions, A, X, Start, A;
  // each preference as its row says.
  static PlayControls defaults();
  // Back to the default bindings and to the default of each preference its row resets.
  void reset();

  int keyOf(PlayAction a) const { return keys[static_cast<size_t>(a)]; }
  PadButton buttonOf(PlayAction a) const { return buttons[static_cast<size_t>(a)]; }
  // The action of play (Continue aside) a key or a button is bound to, if any.
  std::optional<PlayAction> actionOfKey(int key) const;
  std::optional<PlayAction> actionOfButton(PadButton button) const;
  bool continues(int key) const { return key == keyOf(PlayAction::Continue); }

  // Whether `key` may be bound to `action`: the keys the menus need are refused, except Enter,
  // which zaps by default and so may serve any action of play (not going on). B and Back,
  // which back out of dialogs, are refused for every action.
  static BindRefusal refusalForKey(PlayAction action, int key);
  static BindRefusal refusalForButton(PlayAction action, PadButton button);

  // Binds `key` to `action`. An action of play that had the key takes the action's old one, so
  // every key does one thing in play; Continue, which is heard only between play, shares keys
  // freely. Refused keys change nothing.
  BindRefusal bindKey(PlayAction action, int key);
  BindRefusal bindButton(PlayAction action, PadButton button);

  bool operator==(const PlayControls&) const = default;
};

// A pad button's name as printed on most pads ("A", "B", "X", "Y", "Start", "Back", "LB", "RB",
// the directions), with A and B changed over when the pad's layout has them the other way.
const char* padButtonName(PadButton button, bool swapAB = false);
// The button of a name (the unswapped names), if it is one.
std::optional<PadButton> padButtonNamed(std::string_view name);

// Whether an action belongs to play proper (the playfield hears it) rather than going on.
constexpr bool inPlay(PlayAction a) { return a != PlayAction::Continue; }

}  // namespace skarrow::ui

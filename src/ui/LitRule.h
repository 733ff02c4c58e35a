#pragma once
#include <vector>

#include "ui/Color.h"
#include "ui/Items.h"

namespace skarrow::ui {

// How a command looks at rest and under the pointer.
struct LitStyle {
  Color restColor = colors::kWhite;
  Color restTwinColor = colors::kBlack;
  float restTwinPoints = 12;
  Color litColor = colors::kGold;
  Color litTwinColor = colors::kGlow;
  float litTwinPoints = 18;
};

// The dialogs' commands: white at rest, gold and bold under the pointer with an enlarged green
// glow.
inline constexpr LitStyle kDialogLit{};

void setLit(Label& command, bool lit, const LitStyle& style = kDialogLit);

// Commands of one screen that light up under the pointer, one at a time: the pointer over a command
// lights it and puts the others out; over any command's glow (its twin) it puts all out, since the
// enlarged twin sticks out from under the command. The screen puts all out from its background.
class CommandGroup {
 public:
  explicit CommandGroup(const LitStyle& style = kDialogLit) : style_(style) {}
  // Adds a command: hand pointer, hover handlers on it and its twin; it starts at rest.
  void add(Label& command);
  void light(Label& command);
  void restAll();
  const std::vector<Label*>& commands() const { return commands_; }

 private:
  LitStyle style_;
  std::vector<Label*> commands_;
};

}  // namespace skarrow::ui

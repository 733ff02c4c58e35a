#include "ui/PlayControls.h"

#include "ui/KeyCodes.h"

namespace skarrow::ui {
namespace {

size_t at(PlayAction a) { return static_cast<size_t>(a); }

bool menuKey(int key) {
  return keys::isFunctionKey(key) || key == keys::kEscape || key == keys::kEnter ||
         key == keys::kTab || key == keys::kBackTab;
}

// Binds `value` to `action` in `bound`: the action of play that had it takes the old value.
template <class T>
void bindSwapping(std::array<T, kPlayActions>& bound, PlayAction action, T value) {
  const T old = bound[at(action)];
  if (inPlay(action))
    for (PlayAction other : kAllPlayActions)
      if (other != action && inPlay(other) && bound[at(other)] == value) bound[at(other)] = old;
  bound[at(action)] = value;
}

constexpr const char* kButtonNames[kPadButtons] = {"Up", "Down", "Left",  "Right", "A",  "B",
                                                   "X",  "Y",    "Start", "Back",  "LB", "RB"};

}  // namespace

const char* padButtonName(PadButton button, bool swapAB) {
  if (swapAB && button == PadButton::South)
    button = PadButton::East;
  else if (swapAB && button == PadButton::East)
    button = PadButton::South;
  return kButtonNames[static_cast<size_t>(button)];
}

std::optional<PadButton> padButtonNamed(std::string_view name) {
  for (int b = 0; b < kPadButtons; ++b)
    if (name == kButtonNames[b]) return static_cast<PadButton>(b);
  return std::nullopt;
}

PlayControls PlayControls::defaults() {
  PlayControls c;
  c.keys = {keys::kUp,    keys::kDown,  keys::kLeft,       keys::kRight,
            keys::kSpace, keys::kEnter, keys::letter('P'), keys::kSpace};
  c.buttons = {PadButton::Up,    PadButton::Down, PadButton::Left,  PadButton::Right,
               PadButton::South, PadButton::West, PadButton::Start, PadButton::South};
  for (const PreferenceRow& row : kPreferenceRows) c.*row.field = row.byDefault;
  return c;
}

void PlayControls::reset() {
  const PlayControls fresh = defaults();
  static_cast<PlayBindings&>(*this) = fresh;
  for (const PreferenceRow& row : kPreferenceRows)
    if (row.reset) this->*row.field = fresh.*row.field;
}

std::optional<PlayAction> PlayControls::actionOfKey(int key) const {
  for (PlayAction a : kAllPlayActions)
    if (inPlay(a) && keyOf(a) == key) return a;
  return std::nullopt;
}

std::optional<PlayAction> PlayControls::actionOfButton(PadButton button) const {
  for (PlayAction a : kAllPlayActions)
    if (inPlay(a) && buttonOf(a) == button) return a;
  return std::nullopt;
}

// Enter is zap's by default, so it is a key of play already: any action of play may have it
// (a swap may hand it on), but not going on, which the dialogs' Enter would meet.
BindRefusal PlayControls::refusalForKey(PlayAction action, int key) {
  if (key <= 0) return BindRefusal::Unknown;
  const bool ofPlay = inPlay(action) && defaults().actionOfKey(key).has_value();
  if (menuKey(key) && !ofPlay) return BindRefusal::MenuKey;
  return BindRefusal::Accepted;
}

BindRefusal PlayControls::refusalForButton(PlayAction, PadButton button) {
  const bool backs = button == PadButton::East || button == PadButton::Back;
  return backs ? BindRefusal::BackButton : BindRefusal::Accepted;
}

BindRefusal PlayControls::bindKey(PlayAction action, int key) {
  const BindRefusal refusal = refusalForKey(action, key);
  if (refusal == BindRefusal::Accepted) bindSwapping(keys, action, key);
  return refusal;
}

BindRefusal PlayControls::bindButton(PlayAction action, PadButton button) {
  const BindRefusal refusal = refusalForButton(action, button);
  if (refusal == BindRefusal::Accepted) bindSwapping(buttons, action, button);
  return refusal;
}

}  // namespace skarrow::ui

#include "ui/PadTyping.h"

#include <cmath>
#include <string>
#include <vector>

#include "ui/Screen.h"

namespace skarrow::ui {
namespace {

const char* const kCandidateName = "lblPadChr";
const char* const kChevronNames[4] = {"linPadUp1", "linPadUp2", "linPadDn1", "linPadDn2"};

std::vector<std::string> offered(const PadTyping& typing) {
  std::vector<std::string> all;
  for (const std::string& group : typing.groups)
    for (std::string& c : charactersOf(group)) all.push_back(std::move(c));
  return all;
}

}  // namespace

// Splits UTF-8 text into its characters.
std::vector<std::string> charactersOf(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    // Bytes of the form 10xxxxxx continue a character, so "é" (C3 A9) stays one piece. Starting at
    // i + 1 takes at least one byte each round, so malformed text still ends the loop.
    size_t end = i + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    out.push_back(text.substr(i, end - i));
    i = end;
  }
  return out;
}

void offerNext(Screen& screen, int by) {
  const size_t count = offered(screen.pad.typing).size();
  if (count == 0) return;
  const auto n = static_cast<long>(count);
  // Signed, because `by` may be negative: with 26 characters, index 0 and by = -1, the inner
  // remainder is -1, and adding 26 gives 25, the last one.
  screen.pad.candidate =
      static_cast<size_t>(((static_cast<long>(screen.pad.candidate % count) + by) % n + n) % n);
}

// The shoulders jump to the first character of the group before or after the one offered.
void offerGroup(Screen& screen, int by) {
  const std::vector<std::string>& groups = screen.pad.typing.groups;
  std::vector<size_t> starts;
  size_t at = 0;
  for (const std::string& g : groups) {
    starts.push_back(at);
    at += charactersOf(g).size();
  }
  if (starts.empty() || at == 0) return;
  const size_t candidate = screen.pad.candidate % at;
  size_t group = 0;
  while (group + 1 < starts.size() && starts[group + 1] <= candidate) ++group;
  const auto n = static_cast<long>(starts.size());
  screen.pad.candidate = starts[static_cast<size_t>(((static_cast<long>(group) + by) % n + n) % n)];
}

// Types the offered character as the keyboard would: the screen takes it or refuses it.
void typeOffered(Screen& screen) {
  const std::vector<std::string> all = offered(screen.pad.typing);
  if (all.empty()) return;
  screen.keyPress(all[screen.pad.candidate % all.size()]);
}

// The character the pad offers stands in gold after the text typed so far, between two small
// chevrons that say up and down change it; it goes once the field is full.
void showOffered(Screen& screen, TextMetrics& metrics) {
  const PadTyping& typing = screen.pad.typing;
  const Label& field = *typing.field;
  const std::vector<std::string> all = offered(typing);
  if (all.empty()) return;
  // Made on first use and found by name afterwards. The chevrons are made together with the label,
  // so the lookups below rely on them being there.
  auto* candidate = static_cast<Label*>(screen.findItem(kCandidateName));
  if (!candidate) {
    candidate = &screen.addLabelWithTwin(kCandidateName, {field.left, field.top, 0, 0},
                                         {field.font(), colors::kGold, Align::Left, true},
                                         field.twinOffset());
    for (const char* name : kChevronNames) screen.addLine(name).color = colors::kGold;
  }
  candidate->setText(all[screen.pad.candidate % all.size()]);
  const TextSize typed = metrics.measure(field.text(), field.font());
  float left = field.left + static_cast<float>(typed.w);
  // Centred text ends half its own width past the middle: left 10, width 100 and typed 40 give 80.
  if (field.align() == Align::Center) left = field.left + (field.width + typed.w) / 2;
  if (field.align() == Align::Right) left = field.left + field.width;
  candidate->left = std::round(left) + 1;
  candidate->top = field.top;
  candidate->placeTwin(field.twinOffset());
  // Counted in characters, not bytes, to match `maxLength`. The hint ignores this and stays while
  // a full field is visible.
  const bool room = field.visible && charactersOf(field.text()).size() < typing.maxLength;
  candidate->setVisibleWithTwin(room);
  if (typing.hint) typing.hint->setVisibleWithTwin(field.visible);

  const float x = candidate->left + candidate->width / 2;
  const float up = field.top - 2, down = field.top + candidate->height + 1;
  const float half = 4, rise = 3;
  const float ends[4][4] = {{x - half, up, x, up - rise},
                            {x, up - rise, x + half, up},
                            {x - half, down, x, down + rise},
                            {x, down + rise, x + half, down}};
  for (int i = 0; i < 4; ++i) {
    auto* line = static_cast<Line*>(screen.findItem(kChevronNames[i]));
    line->x1 = ends[i][0], line->y1 = ends[i][1], line->x2 = ends[i][2], line->y2 = ends[i][3];
    line->visible = room;
  }
}

// Does nothing for items not made yet, and keeps the index, so the same character is offered when
// the pad returns.
void hideOffered(Screen& screen) {
  if (Label* hint = screen.pad.typing.hint) hint->setVisibleWithTwin(false);
  if (auto* candidate = static_cast<Label*>(screen.findItem(kCandidateName)))
    candidate->setVisibleWithTwin(false);
  for (const char* name : kChevronNames)
    if (Item* line = screen.findItem(name)) line->visible = false;
}

}  // namespace skarrow::ui

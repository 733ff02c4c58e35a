#include "platform/LabelFit.h"

#include <cmath>
#include <unordered_set>

#include "platform/sdlfree/TextLayout.h"

namespace skarrow::platform {
namespace {

int px(float v) { return static_cast<int>(std::nearbyint(v)); }

bool isBreak(char c) { return c == '\n' || c == '\r'; }

// What is wrong with one label's text in `font`, or nothing.
std::string problemOf(const ui::Label& label, const ui::Screen& screen, TTF_Font* font, bool twin) {
  const std::string& text = label.shown().shown;
  // The renderer wraps a label that does not size itself at its width.
  const int wrapWidth = label.autoSize() ? 0 : std::max(0, px(label.width));
  const std::vector<TextLine> lines = layoutLines(
      text, wrapWidth, [font](std::string_view s) { return SdlFonts::lineWidth(font, s); });
  int widest = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    widest = std::max(widest, lines[i].width);
    const size_t end = lines[i].start + lines[i].length;
    // A wrap that did not end at a space or a line break of the text cut a word in two.
    if (i + 1 < lines.size() && end < text.size() && text[end] != ' ' && !isBreak(text[end]))
      return "breaks \"" + text.substr(lines[i].start, lines[i].length) + "|" +
             text.substr(end, lines[i + 1].length) + "\" inside a word";
  }
  if (!label.autoSize()) {
    // The box holds its first line whatever the font's height, and each further line it has room
    // for.
    const int room = px(label.height) - TTF_FontHeight(font);
    const int fits = 1 + std::max(0, room) / std::max(1, TTF_FontLineSkip(font));
    if (static_cast<int>(lines.size()) > fits)
      return std::to_string(lines.size()) + " lines in a box " + std::to_string(px(label.height)) +
             " high, which holds " + std::to_string(fits);
  }
  // Where the text is drawn across: an auto-sized label from its left edge, another within its box.
  float left = label.left, right = label.left + static_cast<float>(widest);
  if (!label.autoSize()) {
    const float spare = label.width - static_cast<float>(widest);
    if (label.align() == ui::Align::Center) left += spare / 2;
    if (label.align() == ui::Align::Right) left += spare;
    right = left + static_cast<float>(widest);
  }
  // A lit command's enlarged shadow sticks out from under it by design; the screen's edge cuts it.
  if (!twin && (px(left) < 0 || px(right) > screen.width()))
    return "stands out of its screen (" + std::to_string(px(left)) + " to " +
           std::to_string(px(right)) + " of " + std::to_string(screen.width()) + ")";
  return {};
}

}  // namespace

std::vector<LabelMisfit> labelMisfits(const ui::App& app, SdlFonts& fonts) {
  std::vector<LabelMisfit> found;
  for (const ui::Screen* screen : app.zOrder()) {
    if (!screen->visible()) continue;
    std::unordered_set<const ui::Label*> twins;
    for (const auto& item : screen->items())
      if (item->kind() == ui::ItemKind::Label)
        twins.insert(static_cast<const ui::Label&>(*item).twin());
    for (const auto& item : screen->items()) {
      if (!item->visible || item->kind() != ui::ItemKind::Label) continue;
      const auto& label = static_cast<const ui::Label&>(*item);
      if (label.shown().shown.empty()) continue;
      TTF_Font* font = fonts.open(label.font());
      if (font == nullptr) continue;  // a face without a file draws nothing
      std::string problem = problemOf(label, *screen, font, twins.contains(&label));
      if (!problem.empty())
        found.push_back({screen->name(), label.name(), label.shown().shown, std::move(problem)});
    }
  }
  return found;
}

std::string describe(const LabelMisfit& misfit) {
  return misfit.screen + "." + misfit.label + " \"" + misfit.text + "\": " + misfit.problem;
}

}  // namespace skarrow::platform

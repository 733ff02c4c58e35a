/*
 * Tests the live game state against a fixed series of rules and returns the text of the first one
 * broken, or an empty string when all hold. The plain counters come first because they need no
 * screen; positions and the clock are checked only once the playfield is found.
 */
#include "autoplay/Invariants.h"

#include <cmath>

#include "game/FrmGam.h"

namespace skarrow::autoplay {
namespace {

bool finite(const ui::Item& item) { return std::isfinite(item.left) && std::isfinite(item.top); }

// Screens of play that open over the playfield: the clock must not run under them.
constexpr const char* kModalScreensOfPlay[] = {"frmShp", "frmSec", "frmPau", "frmCcl",
                                               "frmOvr", "frmNam", "frmTop"};

}  // namespace

std::string brokenInvariant(Script& script) {
  const GameState& g = script.game;
  const PlayState& p = script.play;
  if (p.vorlakCount < 0 || p.vorlakCount > kVorlakSlots) return "vorlakCount outside 0..50";
  if (p.objectCount < 0 || p.objectCount > kObjectSlots) return "objectCount outside 0..284";
  // The negated comparison is true for NaN as well, since NaN compares false with everything.
  // Negative energy passes here and counts as broken further down, only while the clock is
  // enabled.
  if (!(g.energy <= 100) || std::isnan(g.energy)) return "energy above 100";
  if (g.section < 0 || g.section > 10) return "section outside 0..10";
  if (g.level < 1 || g.level > 10) return "level outside 1..10";
  FrmGam* gam = script.app.find<FrmGam>();
  if (!gam) return {};
  if (g.energy < 0 && gam->tmrTim->enabled()) return "energy below 0 with the clock running";
  for (const auto& item : gam->items())
    if (!finite(*item)) return "position of " + item->name() + " not finite";
  // Both ends of the line are tested, as finite() looks at left and top alone.
  for (const ui::Line* insect : gam->Insect)
    if (!std::isfinite(insect->x1) || !std::isfinite(insect->y1) || !std::isfinite(insect->x2) ||
        !std::isfinite(insect->y2))
      return "insect position not finite";
  if (gam->tmrTim->enabled())
    for (const ui::Screen* screen : script.app.zOrder())
      for (const char* name : kModalScreensOfPlay)
        if (screen->name() == name) return std::string("game clock running under ") + name;
  return {};
}

}  // namespace skarrow::autoplay

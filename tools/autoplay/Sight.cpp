/*
 * Turns the playfield's controls into one Sight of copied values: visible images become lists of
 * corners, label texts become numbers again and the lamp's colour becomes a flag. A Sight does not
 * follow later changes of the playfield, so each new decision needs a new look().
 */
#include "autoplay/Sight.h"

#include <cstdlib>

#include "game/FrmGam.h"
#include "ui/Color.h"

namespace skarrow::autoplay {
namespace {

Spot at(const ui::Item& item) { return {item.left, item.top}; }

int number(const ui::Label& label) { return std::atoi(label.text().c_str()); }

// "m:ss" as seconds.
int seconds(const ui::Label& label) {
  // "1:05" has its colon at 1, giving 1 * 60 + 5 = 65; a text without a colon counts as 0.
  const std::string& t = label.text();
  const auto colon = t.find(':');
  if (colon == std::string::npos) return 0;
  return std::atoi(t.substr(0, colon).c_str()) * 60 + std::atoi(t.substr(colon + 1).c_str());
}

bool isCoin(const std::string& picture) { return picture.find("Coin") != std::string::npos; }

}  // namespace

Sight look(const FrmGam& gam) {
  Sight s;
  s.figure = at(*gam.Player);
  for (const ui::Image* v : gam.Vorlak)
    if (v->visible) s.vorlaks.push_back(at(*v));
  for (const ui::Image* o : gam.Object)
    if (o->visible) (isCoin(o->picture().name) ? s.coins : s.points).push_back(at(*o));
  // A special item waiting off the field is parked far outside the largest frame.
  const ui::Shape& outer = *gam.Background[4];
  for (const ui::Image* item : gam.specialItems())
    if (item->visible && item->left >= outer.left && item->left < outer.left + outer.width &&
        item->top >= outer.top && item->top < outer.top + outer.height)
      s.goodies.push_back(at(*item));
  // The places of key and exit are copied even while those are hidden, so the shown flags must be
  // tested first.
  s.keyShown = gam.Key->visible;
  s.key = at(*gam.Key);
  s.keyFound = !gam.picKey->picture.empty();
  s.exitShown = gam.Exit->visible;
  s.exit = at(*gam.Exit);
  // A hyphen in the label marks an ordinary section; a hidden label never counts as final.
  s.finalSection = gam.lblLvl->visible && gam.lblLvl->text().find('-') == std::string::npos;
  s.fence = at(*gam.Background[0]);
  s.weaponReady = gam.shpFirRdy->fillColor == ui::colors::kGreen;
  s.zaps = number(*gam.lblZap);
  s.range = number(*gam.lblRng);
  s.power = number(*gam.lblPow);
  s.efficiency = number(*gam.lblEff);
  s.secondsLeft = gam.lblTim->visible ? seconds(*gam.lblTim) : 0;
  s.energy = gam.state().game.energy;
  return s;
}

}  // namespace skarrow::autoplay

#include <algorithm>
#include <array>
#include <string>

#include "game/FrmGam.h"
#include "game/PanelFormat.h"
#include "game/PlayRules.h"
#include "script/Script.h"

namespace skarrow {
namespace {

constexpr float kPopupPoints = 10;
constexpr int kPopupSteps = 16;  // growing and fading; the next event hides the label

struct ObjectGain {
  const char* effect;
  std::int32_t score;
  std::int16_t money;
  const char* popup;  // the points; coins show the currency symbol and the amount
};

constexpr std::array<ObjectGain, 7> kObjectGains = {{
    {"CollectCube", 100, 0, "100"},
    {"CollectPyramid", 200, 0, "200"},
    {"CollectSphere", 500, 0, "500"},
    {"CollectStar", 1000, 0, "1000"},
    {"CollectCopperCoin", 0, 1, " 1"},
    {"CollectSilverCoin", 0, 2, " 2"},
    {"CollectGoldCoin", 0, 5, " 5"},
}};

// The surprise's eight outcomes have the odds 8 : 7 : 6 : 5 : 4 : 3 : 2 : 1; a draw up to a bound
// (in single precision) takes the outcome below it.
constexpr std::array<float, 7> kSurpriseBounds = {8.0f / 36,  15.0f / 36, 21.0f / 36, 26.0f / 36,
                                                  30.0f / 36, 33.0f / 36, 35.0f / 36};
enum SurpriseOutcome { kPoints, kEnergy, kZap, kMoney, kTime, kExit, kOutOfTime, kLevelCode };

// Where the top-left corner of a 16 x 16 item must lie for the item to touch the figure: its
// centre strictly inside the figure's 32 x 32 square.
struct Reach {
  float left, top, right, bottom;
  explicit Reach(const ui::Image& player)
      : left(player.left - 8),
        top(player.top - 8),
        right(player.left + 24),
        bottom(player.top + 24) {}
  bool touches(const ui::Image& item) const {
    return item.visible && left < item.left && item.left < right && top < item.top &&
           item.top < bottom;
  }
  // Takes the item off the field if the figure touches it.
  bool collect(ui::Image& item) const {
    if (!touches(item)) return false;
    item.visible = false;
    return true;
  }
};

std::string money(const Script& script, const char* amount) {
  return script.currencySymbol() + amount;
}

void fillEnergy(FrmGam& gam) {
  Script& script = gam.state();
  script.playVoice("Energy");
  script.game.energy = 100;
  showPopupAboveFigure(gam, script.loadText(120));
}

void refillTime(FrmGam& gam) {
  Script& script = gam.state();
  script.playVoice("Time");
  script.play.timeLeft = fullSectionTime(script.play.sectionSize);
  showPopupAboveFigure(gam, script.loadText(130));
}

void collectObjects(FrmGam& gam, const Reach& reach) {
  Script& script = gam.state();
  const int count = std::clamp<int>(script.play.objectCount, 0, kObjectSlots);
  for (int i = 0; i < count; ++i) {
    if (!reach.collect(*gam.Object[i])) continue;
    std::int16_t kind = script.play.objectKind[i];
    if (kind < 0 || kind >= static_cast<int>(kObjectGains.size())) continue;
    const ObjectGain& gain = kObjectGains[kind];
    script.playEffect(gain.effect);
    if (gain.score > 0) {
      addScore(gam, gain.score);
      showPopupAboveFigure(gam, gain.popup);
    } else {
      addMoney(gam, gain.money);
      showPopupAboveFigure(gam, money(script, gain.popup));
    }
  }
}

void openSurprise(FrmGam& gam) {
  Script& script = gam.state();
  const float r = script.random.next();
  int outcome = 0;
  while (outcome < static_cast<int>(kSurpriseBounds.size()) && r > kSurpriseBounds[outcome])
    ++outcome;
  const bool finalSection = script.game.section == 10;
  if (outcome != kZap && outcome != kOutOfTime) script.playEffect("CollectSurprise");
  switch (outcome) {
    case kPoints:
      addScore(gam, 10000);
      showPopupAboveFigure(gam, "10000");
      break;
    case kEnergy:
      fillEnergy(gam);
      break;
    case kZap:
      zap(gam);
      break;
    case kMoney:
      addMoney(gam, 50);
      showPopupAboveFigure(gam, money(script, " 50"));
      break;
    case kTime:
      if (finalSection) {
        addScore(gam, 100000);
        showPopupAboveFigure(gam, "100000");
      } else {
        refillTime(gam);
      }
      break;
    case kExit:
      if (finalSection) {
        placeExitInsideFence(gam);
      } else {
        gam.Exit->left = gam.Player->left - 96;
        gam.Exit->top = gam.Player->top - 96;
        gam.Exit->placeAnew();
        openExit(gam);
        gam.Key->visible = false;
      }
      break;
    case kOutOfTime:
      script.play.timeLeft = 1;
      break;
    default:
      if (script.game.level == 1) {
        addScore(gam, 100000);
        showPopupAboveFigure(gam, "100000");
      } else {
        showPopupAboveFigure(gam, script.levelTables.levelCode(script.game.level));
      }
      break;
  }
}

void eatHeart(FrmGam& gam) {
  GameState& game = gam.state().game;
  game.efficiency = 99;
  game.power = 99;
  game.range = 999;
  game.reloadTime = 0;
  gam.writePanelValues();
  drawFirePowerBar(gam);
}

// The label rests on the point given; its size follows the text at 10 points.
ui::Label& preparePopup(FrmGam& gam, std::string_view text) {
  ui::Label& points = *gam.Points;
  points.setText(std::string(text));
  points.setColor(ui::colors::kWhite);
  points.setPoints(kPopupPoints);
  return points;
}

void startPopup(FrmGam& gam) {
  gam.Points->visible = true;
  gam.Points->placeAnew();  // shown again on the next thing collected: no glide from the last
  gam.state().play.popupStep = 0;
  gam.tmrScr->start();
}

}  // namespace

void addScore(FrmGam& gam, std::int32_t points) {
  GameState& game = gam.state().game;
  game.score = saturatingAdd(game.score, points);
  gam.lblScr->setText(formatDigits(game.score, 8));
}

void addMoney(FrmGam& gam, std::int16_t amount) {
  GameState& game = gam.state().game;
  game.money = saturate16(game.money + amount);
  gam.lblMny->setText(formatDigits(game.money, 4));
}

void collectItems(FrmGam& gam) {
  Script& script = gam.state();
  // The figure stands still while it collects.
  const Reach reach(*gam.Player);
  collectObjects(gam, reach);
  if (reach.collect(*gam.Surprise)) openSurprise(gam);
  if (reach.collect(*gam.ZapFlash)) zap(gam);
  if (reach.collect(*gam.Treasure)) {
    script.playEffect("CollectSurprise");
    addMoney(gam, 50);
    showPopupAboveFigure(gam, money(script, " 50"));
  }
  if (reach.collect(*gam.RedCross)) {
    script.playEffect("CollectSurprise");
    fillEnergy(gam);
  }
  if (reach.collect(*gam.Clock)) {
    script.playEffect("CollectSurprise");
    refillTime(gam);
  }
  if (reach.collect(*gam.Lebkuchenherz)) {
    script.playEffect("CollectSurprise");
    eatHeart(gam);
  }
  if (reach.collect(*gam.Key)) {
    script.playEffect("CollectSurprise");
    openExit(gam);
    showPopupAboveFigure(gam, script.loadText(140));
  }
}

void showPopupAboveFigure(FrmGam& gam, std::string_view text) {
  ui::Label& points = preparePopup(gam, text);
  points.left = gam.Player->left - (points.width - 32) / 2;
  points.top = gam.Player->top - points.height;
  startPopup(gam);
}

void showPopupOn(FrmGam& gam, const ui::Image& image, std::string_view text) {
  ui::Label& points = preparePopup(gam, text);
  points.left = image.left - (points.width - image.width) / 2;
  points.top = image.top - (points.height - image.height) / 2;
  startPopup(gam);
}

void animatePopup(FrmGam& gam) {
  std::int16_t& step = gam.state().play.popupStep;
  const int k = step++;
  ui::Label& points = *gam.Points;
  if (k < kPopupSteps) {
    points.setPoints(11.0f + k);
    points.top -= 2;
    auto grey = static_cast<std::uint8_t>(240 - 15 * k);
    points.setColor(ui::rgb(grey, grey, grey));
  } else {
    points.visible = false;
    gam.tmrScr->stop();
  }
}

}  // namespace skarrow

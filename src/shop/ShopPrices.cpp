#include "shop/ShopPrices.h"

#include "script/Rounding.h"

namespace skarrow {
namespace {

constexpr std::int16_t kEnergyPrice = 19;
constexpr std::int16_t kZapPrice = 99;

// An upgrade's price from its lead over the other three; the quotient is a single, rounded
// halves to even, so every price ends in 9.
std::int16_t upgradePrice(float base, float slope, float lead) {
  // An upgrade that lags behind costs its plain base price; without this exit the slope would pull
  // the price below the base.
  if (lead < 0) return static_cast<std::int16_t>(base);
  // With base 29, slope 70 and a lead of 0.5 this is 64 / 10 = 6.4, which rounds to 6 and gives a
  // price of 59. In each caller base and slope add up to 99, so a lead of 1 costs 99 whichever
  // upgrade it is.
  const float tens = (base + slope * lead) / 10.0f;
  return static_cast<std::int16_t>(10 * roundHalfEven(tens) - 1);
}

// Own progress minus the average of the other three.
float leadOf(float own, float a, float b, float c) { return own - (a + b + c) / 3.0f; }

}  // namespace

// Reload time improves downwards, so its difference is turned round: 2500 gives 0 and 900 gives 1.
// The others rise, for example a range of 240 or a power of 51 gives 0.5. Nothing is clamped, so a
// value beyond the cap gives more than 1 and makes the other upgrades' leads smaller.
UpgradeProgress upgradeProgress(const GameState& game) {
  return {(2500.0f - static_cast<float>(game.reloadTime)) / 1600.0f,
          (static_cast<float>(game.range) - 160.0f) / 160.0f,
          (static_cast<float>(game.power) - 3.0f) / 96.0f,
          (static_cast<float>(game.efficiency) - 3.0f) / 96.0f};
}

// The result is indexed by ShopOffer, so the order of the values here must follow that enum. Each
// upgrade passes its own progress first; the order of the other three doesn't matter, as they are
// only averaged.
std::array<std::int16_t, kShopOffers> offerPrices(const GameState& game) {
  const UpgradeProgress p = upgradeProgress(game);
  return {kEnergyPrice,
          upgradePrice(29, 70, leadOf(p.reload, p.range, p.power, p.efficiency)),
          upgradePrice(39, 60, leadOf(p.range, p.reload, p.power, p.efficiency)),
          upgradePrice(49, 50, leadOf(p.power, p.reload, p.range, p.efficiency)),
          upgradePrice(59, 40, leadOf(p.efficiency, p.reload, p.range, p.power)),
          kZapPrice};
}

// Follows the order of ShopOffer as well. The limits match progress 1 in upgradeProgress, and
// buy's steps reach them exactly: from progress 0 each upgrade takes 32 purchases, such as 32 * 5
// = 160 for the range. A changed step or limit has to keep the two in line.
std::array<bool, kShopOffers> offersShown(const GameState& g) {
  const auto price = offerPrices(g);
  return {g.money >= price[kBuyEnergy] && g.energy < 50,
          g.money >= price[kBuyReloadTime] && g.reloadTime > 900,
          g.money >= price[kBuyRange] && g.range < 320,
          g.money >= price[kBuyPower] && g.power < 99,
          g.money >= price[kBuyEfficiency] && g.efficiency < 99,
          g.money >= price[kBuyZap] && g.zaps < 99};
}

bool buy(GameState& game, int offer) {
  if (offer < 0 || offer >= kShopOffers || !offersShown(game)[static_cast<size_t>(offer)])
    return false;
  game.money =
      static_cast<std::int16_t>(game.money - offerPrices(game)[static_cast<size_t>(offer)]);
  switch (offer) {
    case kBuyEnergy:
      game.energy += (100 - game.energy) / 2;
      break;
    case kBuyReloadTime:
      game.reloadTime = static_cast<std::int16_t>(game.reloadTime - 50);
      break;
    case kBuyRange:
      game.range = static_cast<std::int16_t>(game.range + 5);
      break;
    case kBuyPower:
      game.power = static_cast<std::int16_t>(game.power + 3);
      break;
    case kBuyEfficiency:
      game.efficiency = static_cast<std::int16_t>(game.efficiency + 3);
      break;
    case kBuyZap:
      game.zaps = static_cast<std::int16_t>(game.zaps + 1);
      break;
  }
  return true;
}

}  // namespace skarrow

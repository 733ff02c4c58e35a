#pragma once
#include <array>
#include <cstdint>

#include "script/GameState.h"

namespace skarrow {

// The shop's six offers, in the order of their places and keys (F1..F6).
enum ShopOffer { kBuyEnergy, kBuyReloadTime, kBuyRange, kBuyPower, kBuyEfficiency, kBuyZap };
inline constexpr int kShopOffers = 6;

// How far each weapon upgrade has come: 0 for a new game's weapon, 1 at the shop's cap (more
// only from the gingerbread heart or the weapon code).
struct UpgradeProgress {
  float reload = 0, range = 0, power = 0, efficiency = 0;
};
UpgradeProgress upgradeProgress(const GameState& game);

// The price of every offer: energy 19 and a zap 99 always; an upgrade costs more the further it
// runs ahead of the other three (its lead), from its base price up to 99.
std::array<std::int16_t, kShopOffers> offerPrices(const GameState& game);

// The offers the player can buy now: affordable and not yet at their cap.
std::array<bool, kShopOffers> offersShown(const GameState& game);

// Buys an offer that is shown: its price leaves `money` and its value changes. An offer that is
// not shown changes nothing and gives false.
bool buy(GameState& game, int offer);

}  // namespace skarrow

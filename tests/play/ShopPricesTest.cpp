#include "shop/ShopPrices.h"

#include <gtest/gtest.h>

#include <cmath>

namespace skarrow {
namespace {

using Prices = std::array<std::int16_t, kShopOffers>;
using Shown = std::array<bool, kShopOffers>;

// A new game whose one upgrade was bought k times.
GameState boughtTimes(int offer, int k) {
  // For an upgrade k must stay within 32, the number of steps from a new game to the cap, because
  // an offer at its cap is refused. A refusal is reported with its index and the loop goes on.
  GameState game;
  for (int i = 0; i < k; ++i) {
    // Without the refill a long run would use up the starting 1000, since the price climbs with
    // each few steps.
    game.money = 1000;  // enough for every purchase
    EXPECT_TRUE(buy(game, offer)) << offer << " purchase " << i;
  }
  return game;
}

// The weapon of the hidden weapon code: every upgrade beyond the shop's caps.
GameState weaponCodeWeapon() {
  GameState game;
  // 99 is exactly the cap of these two, while range goes well past its 320. Reloading time
  // improves downwards, so 0 lies beyond its cap of 900.
  game.power = game.efficiency = 99;
  game.range = 999;
  game.reloadTime = 0;
  return game;
}

// With the other three at their start, the lead is simply k/32. Three reloading steps give 29 + 70
// x 3/32 = 35.56, a quotient of 3.56 that rounds to 4, hence 39. Range has a gentler slope: 39 +
// 60 x 3/32 = 44.6 still rounds to 4 and stays at 39.
TEST(ShopPrices, EachUpgradeAloneRisesAsItsLeadGrows) {
  struct Row {
    int k;
    // The zeros at 0 and 5 only fill the places of energy and zap; they are not compared.
    Prices upgrades;  // reloading time, range, power, efficiency at index 1..4
  };
  const Row rows[] = {
      {0, {0, 29, 39, 49, 59, 0}},  {1, {0, 29, 39, 49, 59, 0}},  {2, {0, 29, 39, 49, 59, 0}},
      {3, {0, 39, 39, 49, 59, 0}},  {4, {0, 39, 49, 59, 59, 0}},  {8, {0, 49, 49, 59, 69, 0}},
      {16, {0, 59, 69, 69, 79, 0}}, {24, {0, 79, 79, 89, 89, 0}}, {31, {0, 99, 99, 99, 99, 0}},
  };
  for (const Row& row : rows)
    for (int offer = kBuyReloadTime; offer <= kBuyEfficiency; ++offer) {
      const Prices prices = offerPrices(boughtTimes(offer, row.k));
      EXPECT_EQ(prices[offer], row.upgrades[offer]) << "offer " << offer << " k " << row.k;
      // Energy and zap have fixed prices that no upgrade moves.
      EXPECT_EQ(prices[kBuyEnergy], 19);
      EXPECT_EQ(prices[kBuyZap], 99);
    }
}

// The upper bound holds because base plus slope is 99 for each upgrade (29 + 70, 39 + 60, 49 + 50,
// 59 + 40) and a lead within the caps is at most 1. For the zap, base and bound together allow
// nothing but 99.
TEST(ShopPrices, EveryPriceEndsInNineBetweenItsBaseAndNinetyNine) {
  const std::int16_t base[] = {19, 29, 39, 49, 59, 99};
  // Every fourth step of each upgrade, both ends included, gives 9 x 9 x 9 x 9 weapons.
  for (int r = 0; r <= 32; r += 4)
    for (int g = 0; g <= 32; g += 4)
      for (int p = 0; p <= 32; p += 4)
        for (int e = 0; e <= 32; e += 4) {
          GameState game;
          game.reloadTime = static_cast<std::int16_t>(2500 - 50 * r);
          game.range = static_cast<std::int16_t>(160 + 5 * g);
          game.power = static_cast<std::int16_t>(3 + 3 * p);
          game.efficiency = static_cast<std::int16_t>(3 + 3 * e);
          const Prices prices = offerPrices(game);
          for (int i = 0; i < kShopOffers; ++i) {
            EXPECT_EQ(prices[i] % 10, 9);
            EXPECT_GE(prices[i], base[i]);
            EXPECT_LE(prices[i], 99);
          }
        }
}

// The rule written out: each upgrade's progress, its lead over the average progress of the
// other three, and 10 x rounded((base + slope x lead) / 10) - 1 with the quotient in single
// precision and halves to even; the base price for a negative lead. Compared on every weapon the
// shop can sell, from a new game's to the caps.
TEST(ShopPrices, EveryWeaponTheShopCanSellIsPricedByTheRule) {
  // These tables hold only the four upgrades, so entry u belongs to offer u + 1.
  const float base[4] = {29, 39, 49, 59};
  const float slope[4] = {70, 60, 50, 40};
  // Over a million weapons are tried, so only the first five mismatches are described and the
  // total is checked at the end.
  int wrong = 0;
  for (int r = 0; r <= 32; ++r)
    for (int g = 0; g <= 32; ++g)
      for (int p = 0; p <= 32; ++p)
        for (int e = 0; e <= 32; ++e) {
          GameState game;
          game.reloadTime = static_cast<std::int16_t>(2500 - 50 * r);
          game.range = static_cast<std::int16_t>(160 + 5 * g);
          game.power = static_cast<std::int16_t>(3 + 3 * p);
          game.efficiency = static_cast<std::int16_t>(3 + 3 * e);
          // Each progress runs from 0 in a new game to 1 at the cap; reloading time is subtracted
          // from its start because it shrinks.
          const float progress[4] = {(2500.0f - game.reloadTime) / 1600.0f,
                                     (game.range - 160.0f) / 160.0f, (game.power - 3.0f) / 96.0f,
                                     (game.efficiency - 3.0f) / 96.0f};
          const Prices prices = offerPrices(game);
          for (int u = 0; u < 4; ++u) {
            float others = 0;
            for (int o = 0; o < 4; ++o)
              if (o != u) others += progress[o];
            const float lead = progress[u] - others / 3.0f;
            // Keep this in float: in double, a quotient that lands on a half could fall to the
            // other side and change the price by 10.
            const float tens = (base[u] + slope[u] * lead) / 10.0f;
            // A negative lead has to be cut off: with reloading time at its start and the others
            // at their caps, (29 - 70) / 10 would round to -4 and give -41.
            const int expected = lead < 0 ? static_cast<int>(base[u])
                                          : 10 * static_cast<int>(std::nearbyint(tens)) - 1;
            // The counter moves only on a mismatch, since the comparison comes first.
            if (prices[u + 1] != expected && ++wrong <= 5)
              ADD_FAILURE() << "upgrade " << u << " at " << r << "/" << g << "/" << p << "/" << e
                            << ": " << prices[u + 1] << " instead of " << expected;
          }
        }
  EXPECT_EQ(wrong, 0);
}

TEST(ShopPrices, LeadsAndRoundingAtTheEdges) {
  struct Case {
    const char* what;
    GameState game;
    Prices prices;
  };
  GameState even;  // bought evenly: no upgrade leads, all at their base
  even.reloadTime = 2500 - 50 * 16;
  even.range = 160 + 5 * 16;
  even.power = even.efficiency = 3 + 3 * 16;
  // Efficiency's progress is 24/96 = 0.25 and range's is 48/160 = 0.3, so efficiency leads by 0.25
  // - 0.3/3 = 0.15 and 59 + 40 x 0.15 = 65. The 6.5 goes to 6 and the price stays 59; rounding
  // halves up would give 69.
  GameState half;  // efficiency's quotient is exactly 6.5 in single precision
  half.efficiency = 27;
  half.range = 208;
  GameState behind = boughtTimes(kBuyReloadTime, 8);  // the others fall behind: base prices
  // Range has progress 839/160 = 5.24 against an average of 1.19, so 39 + 60 x 4.06 = 282 and the
  // price is 279. offerPrices does not clamp to 99.
  GameState maxed = weaponCodeWeapon();  // range far ahead: its price passes 99, unshown
  const Case cases[] = {
      {"bought evenly", even, {19, 29, 39, 49, 59, 99}},
      {"half goes to the even neighbour", half, {19, 29, 49, 49, 59, 99}},
      {"the others behind one upgrade", behind, {19, 49, 39, 49, 59, 99}},
      {"beyond the caps", maxed, {19, 29, 279, 49, 59, 99}},
  };
  for (const Case& c : cases) EXPECT_EQ(offerPrices(c.game), c.prices) << c.what;
}

TEST(ShopPrices, OffersShownWhileAffordableAndBelowTheirCaps) {
  struct Case {
    const char* what;
    GameState game;
    Shown shown;
  };
  auto with = [](auto change) {
    GameState game;
    change(game);
    return game;
  };
  const Case cases[] = {
      {"new game", {}, {false, true, true, true, true, true}},
      {"energy 40, money 19",
       with([](GameState& g) {
         g.energy = 40;
         g.money = 19;
       }),
       {true, false, false, false, false, false}},
      {"energy 49.9, money 18",
       with([](GameState& g) {
         g.energy = 49.9f;
         g.money = 18;
       }),
       {false, false, false, false, false, false}},
      {"energy 50",
       with([](GameState& g) { g.energy = 50; }),
       {false, true, true, true, true, true}},
      {"energy just below 50, money 19",
       with([](GameState& g) {
         g.energy = 49.99f;
         g.money = 19;
       }),
       {true, false, false, false, false, false}},
      {"money 99 buys a zap",
       with([](GameState& g) {
         g.money = 99;
         g.zaps = 98;
       }),
       {false, true, true, true, true, true}},
      {"money 98 does not",
       with([](GameState& g) { g.money = 98; }),
       {false, true, true, true, true, false}},
      {"money just enough for each upgrade",
       with([](GameState& g) { g.money = 59; }),
       {false, true, true, true, true, false}},
      {"money one short of the efficiency and zap",
       with([](GameState& g) {
         g.money = 58;
         g.zaps = 98;
       }),
       {false, true, true, true, false, false}},
      {"one step below every cap",
       with([](GameState& g) {
         g.reloadTime = 950;
         g.range = 315;
         g.power = 96;
         g.efficiency = 96;
         g.zaps = 98;
       }),
       {false, true, true, true, true, true}},
      {"at every cap",
       with([](GameState& g) {
         g.reloadTime = 900;
         g.range = 320;
         g.power = 99;
         g.efficiency = 99;
         g.zaps = 99;
       }),
       {false, false, false, false, false, false}},
      {"beyond the caps", weaponCodeWeapon(), {false, false, false, false, false, true}},
      {"power off the grid just below its cap",
       with([](GameState& g) { g.power = 98; }),
       {false, true, true, true, true, true}},
      {"no money",
       with([](GameState& g) {
         g.money = 0;
         g.energy = 1;
       }),
       {}},
      {"money saturated",
       with([](GameState& g) {
         g.money = 32767;
         g.energy = 0.5f;
       }),
       {true, true, true, true, true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(offersShown(c.game), c.shown) << c.what;
}

TEST(ShopPrices, APurchaseTakesItsPriceAndChangesOneValue) {
  GameState before;
  before.energy = 40;
  struct Case {
    int offer;
    GameState after;
  };
  auto changed = [&](auto change) {
    GameState game = before;
    change(game);
    return game;
  };
  const Case cases[] = {
      {kBuyEnergy, changed([](GameState& g) {
         g.money = 981;
         g.energy = 70;
       })},
      {kBuyReloadTime, changed([](GameState& g) {
         g.money = 971;
         g.reloadTime = 2450;
       })},
      {kBuyRange, changed([](GameState& g) {
         g.money = 961;
         g.range = 165;
       })},
      {kBuyPower, changed([](GameState& g) {
         g.money = 951;
         g.power = 6;
       })},
      {kBuyEfficiency, changed([](GameState& g) {
         g.money = 941;
         g.efficiency = 6;
       })},
      {kBuyZap, changed([](GameState& g) {
         g.money = 901;
         g.zaps = 1;
       })},
  };
  for (const Case& c : cases) {
    GameState game = before;
    EXPECT_TRUE(buy(game, c.offer));
    EXPECT_EQ(game, c.after) << c.offer;
  }
  for (int offer : {-1, 6, 1000}) {
    GameState game = before;
    EXPECT_FALSE(buy(game, offer));
    EXPECT_EQ(game, before);
  }
  GameState full = before;
  full.energy = 100;
  EXPECT_FALSE(buy(full, kBuyEnergy));  // not offered: nothing changes
  EXPECT_EQ(full.money, 1000);
}

}  // namespace
}  // namespace skarrow

#include <gtest/gtest.h>

#include <filesystem>

#include "app/FrmMnu.h"
#include "app/MenuTestSupport.h"
#include "game/FrmGam.h"
#include "game/FrmSec.h"
#include "game/PanelFormat.h"
#include "shop/FrmShp.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::TestGame;
namespace keys = ui::keys;
using Shown = std::array<bool, kShopOffers>;

// The shop as the game opens it: over the playfield, after the menu's opening sequence has
// filled in the currency symbols.
FrmShp& openShop(TestGame& game, const GameState& state = {}, std::int16_t savingPlace = 0,
                 const std::string& settings = testing::settingsLine(0)) {
  testing::menuReady(game, settings);
  // The state and the saving place must be set before the shop opens, because its offers, prices
  // and save command are prepared for them on opening.
  game.script.game = state;
  game.script.play.savingPlace = savingPlace;
  // The playfield is shown first so that the shop lies over it and is the active screen that
  // receives the keys.
  game.app.dispatch([&game] {
    FrmMnu& menu = *game.find<FrmMnu>();  // play hides the menu and stops its flicker
    game.app.hide(menu);
    // The failed save test relies on this too: it expects the timer to be running again once the
    // menu returns.
    menu.tmrBlkOn->stop();
    game.app.show(game.script.screen<FrmGam>());
    openScreen<FrmShp>(game.script);
  });
  // The reference holds only while the shop is open. After continuing or saving, the screen is
  // gone and the tests must look it up again.
  return *game.find<FrmShp>();
}

// Needs an open playfield; after a successful save there is none to dereference.
FrmGam& playfield(TestGame& game) { return *game.find<FrmGam>(); }

// Takes the picture as the measure of whether an offer is shown, and reports by name each label or
// twin that disagrees with it.
Shown shownOffers(const FrmShp& shop) {
  Shown on{};
  for (int i = 0; i < kShopOffers; ++i) {
    on[i] = shop.picBuy[i]->visible;
    // The offer's parts come and go together.
    for (const ui::Label* part : {shop.lblKey[i], shop.lblPrc[i], shop.lblTxt[i]}) {
      EXPECT_EQ(part->visible, on[i]) << part->name();
      EXPECT_EQ(part->twin()->visible, on[i]) << part->name();
    }
  }
  return on;
}

// Hidden offers are included, as their labels keep a price: a new game lists energy at $ 19
// although it is not offered.
std::vector<std::string> priceTexts(const FrmShp& shop) {
  std::vector<std::string> texts;
  for (const ui::Label* price : shop.lblPrc) texts.push_back(price->text());
  return texts;
}

TEST(ShopTest, NewGameOpensWithItsOffersAndPricesAndThePanelPrepared) {
  TestGame game;
  GameState state;
  state.level = 3;
  FrmShp& s = openShop(game, state);
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Shop"});
  EXPECT_EQ(shownOffers(*game.find<FrmShp>()), (Shown{false, true, true, true, true, true}));
  EXPECT_EQ(priceTexts(*game.find<FrmShp>()),
            (std::vector<std::string>{"$ 19", "$ 29", "$ 39", "$ 49", "$ 59", "$ 99"}));
  EXPECT_EQ(s.lblTtl->text(), "SHOP");
  EXPECT_EQ(s.lblTxt[1]->text(), "Shorten weapon’s reloading time");
  EXPECT_EQ(s.lblKey[5]->text(), "F6");
  EXPECT_EQ(s.lblSav->shown().shown, "Save & Quit");
  EXPECT_EQ(s.lblOK->text(), "Continue Game");
  EXPECT_TRUE(s.lblSav->visible);
  EXPECT_FALSE(s.lblTxt1->visible);
  EXPECT_FALSE(s.lblErr->visible);
  EXPECT_FALSE(s.shpMrk->visible);

  FrmGam& gam = playfield(game);
  EXPECT_EQ(gam.lblMny->text(), "1000");
  EXPECT_EQ(gam.lblLvl->text(), "3");
  EXPECT_EQ(gam.lblLvl->twin()->text(), "3");
  const ui::Item* panelGone[] = {
      gam.lblTim,    gam.lblTim->twin(),    gam.lblTimTtl, gam.lblTimTtl->twin(),
      gam.lblKeyTtl, gam.lblKeyTtl->twin(), gam.picKey};
  for (const ui::Item* gone : panelGone) EXPECT_FALSE(gone->visible) << gone->name();
  EXPECT_EQ(game.app.activeScreen(), &s);
}

TEST(ShopTest, PricesCarryTheChosenCurrency) {
  const char* expected[] = {"$ 29", "€ 29", "£ 29", "¥ 29"};
  for (std::int16_t currency = 0; currency < 4; ++currency) {
    TestGame game;
    // The fifth field selects the currency; the rest of the line stays the same, so only the
    // symbol can differ.
    const std::string settings = "3,0,0,4," + std::to_string(currency) + ",#TRUE#,50,25,75\r\n";
    EXPECT_EQ(openShop(game, {}, 0, settings).lblPrc[1]->text(), expected[currency]);
  }
}

// The purchase closes all offers for two reasons: energy rises to 70, past the limit of 50, and
// the money falls to 0, below every price.
TEST(ShopTest, EnergyForTheLastNineteenLeavesNothingToBuy) {
  TestGame game;
  GameState state;
  state.energy = 40;
  state.money = 19;
  openShop(game, state);
  EXPECT_EQ(shownOffers(*game.find<FrmShp>()), (Shown{true, false, false, false, false, false}));
  game.audio.log.clear();
  game.press(keys::functionKey(1));
  EXPECT_EQ(game.script.game.energy, 70);
  EXPECT_EQ(game.script.game.money, 0);
  // The width is 3 x 70.
  EXPECT_EQ(playfield(game).picEng->width, 210);  // the energy bar follows
  EXPECT_EQ(shownOffers(*game.find<FrmShp>()), Shown{});
  EXPECT_EQ(playfield(game).lblMny->text(), "0000");
  EXPECT_EQ(playfield(game).lblMny->twin()->text(), "0000");
  // A single entry shows that a purchase makes one click sound and nothing else.
  EXPECT_EQ(game.audio.log, std::vector<std::string>{"play Effect Click"});
  game.press(keys::functionKey(1));  // gone: a second press buys nothing
  EXPECT_EQ(game.script.game.energy, 70);
  EXPECT_EQ(game.audio.log.size(), 1u);
}

// At 950 one step of 50 is left before the cap. It costs 99, as the lead is 31/32, so 901 money
// remains and the offer can only have gone because of the cap.
TEST(ShopTest, TheLastReloadStepTakesTheOfferAway) {
  TestGame game;
  GameState state;
  state.reloadTime = 950;
  openShop(game, state);
  game.press(keys::functionKey(2));
  EXPECT_EQ(game.script.game.reloadTime, 900);
  // Going through the formatter keeps this test independent of how the time is written.
  EXPECT_EQ(playfield(game).lblRld->text(), formatReloadTime(900));
  EXPECT_EQ(playfield(game).lblRld->twin()->text(), formatReloadTime(900));
  EXPECT_FALSE(shownOffers(*game.find<FrmShp>())[kBuyReloadTime]);
}

// Money exactly the price: each offer is shown and bought, by its key or by a click on one of
// its parts, and leaves 0; a coin less and the offer is not there.
TEST(ShopTest, MoneyEqualToAPriceBuysTheOfferAndLeavesNothing) {
  struct Case {
    int offer;
    std::int16_t price;
    const char* panelLabel;
    const char* panelText;
    int how;  // 0 key, 1 picture, 2 key name, 3 price
  };
  const Case cases[] = {
      {kBuyEnergy, 19, "lblMny", "0000", 0},   {kBuyReloadTime, 29, "lblRld", nullptr, 1},
      {kBuyRange, 39, "lblRng", "165", 2},     {kBuyPower, 49, "lblPow", "06", 3},
      {kBuyEfficiency, 59, "lblEff", "06", 0}, {kBuyZap, 99, "lblZap", "01", 1},
  };
  for (const Case& c : cases) {
    for (int shortBy : {1, 0}) {
      TestGame game;
      GameState state;
      state.energy = 49;
      state.money = static_cast<std::int16_t>(c.price - shortBy);
      FrmShp& s = openShop(game, state);
      const std::string what =
          "offer " + std::to_string(c.offer) + " short by " + std::to_string(shortBy);
      EXPECT_EQ(s.picBuy[c.offer]->visible, shortBy == 0) << what;
      playfield(game).picFir->clear();  // so that a redrawn fire power bar shows
      switch (c.how) {
        case 0:
          game.press(keys::functionKey(c.offer + 1));
          break;
        case 1:
          game.click(*s.picBuy[c.offer]);
          break;
        case 2:
          game.click(*s.lblKey[c.offer]);
          break;
        case 3:
          game.click(*s.lblPrc[c.offer]);
          break;
      }
      EXPECT_EQ(game.script.game.money, shortBy == 0 ? 0 : state.money) << what;
      if (shortBy == 0) {
        const std::string expected = c.panelText ? c.panelText : formatReloadTime(2450);
        EXPECT_EQ(game.label(playfield(game), c.panelLabel).text(), expected) << what;
        const bool weapon = c.offer >= kBuyRange && c.offer <= kBuyEfficiency;
        EXPECT_EQ(playfield(game).picFir->strokes().empty(), !weapon) << what;
      }
    }
  }
}

TEST(ShopTest, ThreeReloadPurchasesCostTwentyNineThenTheFourthThirtyNine) {
  TestGame game;
  FrmShp& s = openShop(game);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.lblPrc[1]->text(), "$ 29") << i;
    game.press(keys::functionKey(2));
  }
  EXPECT_EQ(s.lblPrc[1]->text(), "$ 39");
  EXPECT_EQ(s.lblPrc[1]->twin()->text(), "$ 39");
  EXPECT_EQ(game.script.game.money, 1000 - 3 * 29);
  EXPECT_EQ(game.script.game.reloadTime, 2350);
  // The others fell behind and stay at their base prices.
  EXPECT_EQ(priceTexts(*game.find<FrmShp>()),
            (std::vector<std::string>{"$ 19", "$ 39", "$ 39", "$ 49", "$ 59", "$ 99"}));
}

TEST(ShopTest, AHiddenOfferTakesNoKeyAndNoClick) {
  TestGame game;
  GameState state;
  state.power = 99;
  FrmShp& s = openShop(game, state);
  // Stops here if the offer is shown, since the input below would then really buy it.
  ASSERT_FALSE(s.picBuy[kBuyPower]->visible);
  game.audio.log.clear();
  game.press(keys::functionKey(4));
  game.click(*s.picBuy[kBuyPower]);
  game.click(*s.lblPrc[kBuyPower]);
  EXPECT_EQ(game.script.game, state);
  EXPECT_TRUE(game.audio.log.empty());
  // None of these has a command. F7 and the code before F1 lie just past both ends of the offer
  // keys, where a missing range check would reach outside the offers. Enter and Escape are left
  // out because they do act here.
  for (int key : {keys::kSpace, keys::letter('S'), keys::functionKey(7), keys::kF1 - 1, 0, 300})
    game.press(key);
  EXPECT_EQ(game.script.game, state);
  EXPECT_EQ(game.find<FrmShp>(), &s);
}

// Keys act on release, once, and only when they went down in the shop.
TEST(ShopTest, KeysActOnReleaseOnceAndOnlyWhenPressedHere) {
  TestGame game;
  FrmShp& s = openShop(game);
  // Without a matching press these releases must do nothing; otherwise a key still held from the
  // game would leave the shop, save or buy a zap.
  game.app.keyUp(keys::kEscape);  // held down before the shop opened
  game.app.keyUp(keys::kEnter);
  game.app.keyUp(keys::functionKey(6));
  EXPECT_EQ(game.find<FrmShp>(), &s);
  EXPECT_EQ(game.script.game.zaps, 0);

  // Repeated key-down events stand for a key held down. They buy nothing by themselves, and
  // together they count as one press.
  for (int repeat = 0; repeat < 5; ++repeat) game.app.keyDown(keys::functionKey(6));
  EXPECT_EQ(game.script.game.zaps, 0);
  game.app.keyUp(keys::functionKey(6));
  // The first release used up the press, so this one finds none: one zap and 1000 - 99 = 901
  // money.
  game.app.keyUp(keys::functionKey(6));
  EXPECT_EQ(game.script.game.zaps, 1);
  EXPECT_EQ(game.script.game.money, 901);
}

TEST(ShopTest, ContinueGameOpensTheSectionIntroByEnterOrClick) {
  for (bool byClick : {false, true}) {
    TestGame game;
    FrmShp& s = openShop(game);
    game.audio.log.clear();
    if (byClick)
      game.click(*s.lblOK);
    else
      game.press(keys::kEnter);
    // From here on s refers to a destroyed screen and must not be used.
    EXPECT_EQ(game.find<FrmShp>(), nullptr) << byClick;
    EXPECT_TRUE(game.visible(game.find<FrmSec>())) << byClick;
    EXPECT_TRUE(game.visible(&playfield(game))) << byClick;
    // Guards the call to front, which is undefined on an empty log. Only the first sound is
    // checked, since the section intro follows it.
    ASSERT_FALSE(game.audio.log.empty());
    EXPECT_EQ(game.audio.log.front(), "play Effect Click");
    game.press(keys::kEnter);  // a fast second Enter lands on the intro, not on a closed shop
  }
}

TEST(ShopTest, AllNinePlacesInUseLeaveNoSaveForAGameWithoutAPlace) {
  // Place 0 is a game that has never been given a place, while 4 stands for one that can overwrite
  // its own.
  for (std::int16_t place : {0, 4}) {
    TestGame game;
    // The content is no real saved game; a file under that name is enough to take the place.
    for (int n = 1; n <= 9; ++n) game.writeDataFile("SavedGame" + std::to_string(n), "x\r\n");
    FrmShp& s = openShop(game, {}, place);
    const bool canSave = place != 0;
    EXPECT_EQ(s.lblSav->visible, canSave) << place;
    EXPECT_EQ(s.lblSav->twin()->visible, canSave) << place;
    EXPECT_EQ(s.lblTxt1->visible, !canSave) << place;
    EXPECT_EQ(s.lblTxt1->twin()->visible, !canSave) << place;
    // The message is filled in for both games; only its visibility differs.
    EXPECT_EQ(s.lblTxt1->text(), "All game saving places are already in use.");
    // Escape is the key for saving, so it has to be dead and silent while the command is hidden.
    if (!canSave) {
      game.audio.log.clear();
      game.press(keys::kEscape);
      EXPECT_EQ(game.find<FrmShp>(), &s);
      EXPECT_TRUE(game.audio.log.empty());
    }
  }
}

// A place that cannot be written (a folder stands where the file goes): the player stays in the
// shop with the game, is told so in red, and can try again once the place is free.
TEST(ShopTest, AFailedSaveKeepsThePlayerInTheShopAndASecondTrySaves) {
  TestGame game;
  const std::filesystem::path blocked = game.root / "Data" / "SavedGame2";
  // The inner folder keeps the blocking one from being empty, so a plain remove cannot clear it
  // out of the way of the save.
  std::filesystem::create_directories(blocked / "inside");
  GameState state;
  state.level = 2;
  state.money = 777;
  FrmShp& s = openShop(game, state, 2);
  game.audio.log.clear();
  game.press(keys::kEscape);
  EXPECT_EQ(game.find<FrmShp>(), &s);
  EXPECT_TRUE(game.visible(&s));
  EXPECT_TRUE(game.visible(&playfield(game)));
  // The menu still exists behind the shop, but a failed save must not bring it back.
  EXPECT_FALSE(game.visible(game.find<FrmMnu>()));
  EXPECT_TRUE(s.lblErr->visible);
  EXPECT_TRUE(s.lblErr->twin()->visible);
  EXPECT_EQ(s.lblErr->text(), "The game could not be saved.");
  EXPECT_EQ(s.lblErr->color(), ui::colors::kRed);
  // The order matters: the click answers the key, and the error sound follows once the save has
  // failed.
  EXPECT_EQ(game.audio.log, (std::vector<std::string>{"play Effect Click", "play Effect Error"}));
  EXPECT_EQ(game.script.game, state);
  EXPECT_EQ(game.app.activeScreen(), &s);

  std::filesystem::remove_all(blocked);
  game.audio.log.clear();
  // The second try uses the mouse, so both ways of giving the command are covered.
  game.click(*s.lblSav);
  // A successful save closes the shop and the playfield, which leaves s dangling; the menu has
  // been there all along.
  EXPECT_EQ(game.find<FrmShp>(), nullptr);
  EXPECT_EQ(game.find<FrmGam>(), nullptr);
  FrmMnu& menu = *game.find<FrmMnu>();
  EXPECT_TRUE(game.visible(&menu));
  EXPECT_TRUE(menu.tmrBlkOn->enabled());
  // The digit in the code is the saving place, here 2.
  EXPECT_EQ(menu.lblMsg->text(), "The game has been saved. (code SAV2)");
  EXPECT_EQ(game.audio.played(Channel::Music), std::vector<std::string>{"Menu"});
  EXPECT_TRUE(game.dataFileExists("SavedGame2"));
}

TEST(ShopTest, TheMarkerFollowsThePointerOverTheOffers) {
  TestGame game;
  GameState state;
  state.energy = 40;
  FrmShp& s = openShop(game, state);
  auto markedAt = [&]() -> std::pair<float, float> {
    if (!s.shpMrk->visible) return {-1, -1};
    return {s.shpMrk->left, s.shpMrk->top};
  };
  game.hover(*s.picBuy[2]);
  EXPECT_EQ(markedAt(), (std::pair<float, float>{352, 64}));
  game.hover(*s.lblPrc[4]);
  EXPECT_EQ(markedAt(), (std::pair<float, float>{192, 208}));
  game.hover(*s.lblKey[0]);
  EXPECT_EQ(markedAt(), (std::pair<float, float>{32, 64}));
  EXPECT_TRUE(game.app.handPointerWanted());

  const ui::Item* away[] = {s.lblTxt[3], s.lblTxt[3]->twin(), s.lblTtl, s.lblTtl->twin(), s.lblOK,
                            s.lblSav};
  for (const ui::Item* item : away) {
    game.hover(*s.picBuy[5]);
    game.hover(*item);
    EXPECT_FALSE(s.shpMrk->visible) << item->name();
  }
  game.hover(*s.picBuy[5]);
  game.hoverAt(*s.picBuy[5], -10, 0);  // the background between two offers
  EXPECT_FALSE(s.shpMrk->visible);

  // The marked offer goes when it is bought out of reach, and takes the marker along.
  game.click(*s.picBuy[kBuyEnergy]);
  EXPECT_FALSE(s.picBuy[kBuyEnergy]->visible);
  EXPECT_FALSE(s.shpMrk->visible);
}

TEST(ShopTest, TheCommandsLightOneAtATime) {
  TestGame game;
  FrmShp& s = openShop(game);
  // Gold is the lit colour and white the resting one. Moving straight from one command to the
  // other must put out the first without touching the background in between.
  game.hover(*s.lblOK);
  EXPECT_EQ(s.lblOK->color(), ui::colors::kGold);
  EXPECT_EQ(s.lblSav->color(), ui::colors::kWhite);
  game.hover(*s.lblSav);
  EXPECT_EQ(s.lblOK->color(), ui::colors::kWhite);
  EXPECT_EQ(s.lblSav->color(), ui::colors::kGold);
  EXPECT_EQ(s.lblSav->twin()->color(), ui::colors::kGlow);
  // Off the command onto its enlarged glow puts it out.
  const ui::Label& glow = *s.lblSav->twin();
  // The twin is larger than its label, so its bottom right corner lies outside the command itself.
  game.hoverAt(glow, glow.width - 1, glow.height - 1);
  EXPECT_EQ(s.lblSav->color(), ui::colors::kWhite);
  game.hover(*s.lblOK);
  // Ten to the left of a picture is bare background, which must also put the command out.
  game.hoverAt(*s.picBuy[3], -10, 0);
  EXPECT_EQ(s.lblOK->color(), ui::colors::kWhite);
}

}  // namespace
}  // namespace skarrow

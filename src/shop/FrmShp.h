#pragma once
#include <array>
#include <bitset>

#include "script/GameScreen.h"
#include "shop/ShopPrices.h"
#include "ui/LitRule.h"

namespace skarrow {

class FrmGam;

// The shop between sections, over the playfield: six offers bought with F1..F6 or a click, the
// status panel following every purchase; "Continue Game" leads to the next section intro,
// "Save & Quit" saves the game and returns to the menu.
class FrmShp : public GameScreen {
 public:
  explicit FrmShp(Script& script);
  void load() override;
  void keyDown(int key) override;
  void keyUp(int key) override;
  void mouseMoveBackground() override;

  // Prices, the offers the player can buy now, and the playfield's money.
  void refreshShop();
  // Buys offer i (0..5) when it is shown; a hidden offer is ignored.
  void buyOffer(int i);
  void continueGame();
  void saveAndQuit();

  ui::Label* lblTtl = nullptr;
  ui::Shape* shpMrk = nullptr;
  std::array<ui::PictureBox*, kShopOffers> picBuy{};
  std::array<ui::Label*, kShopOffers> lblKey{};
  std::array<ui::Label*, kShopOffers> lblPrc{};
  std::array<ui::Label*, kShopOffers> lblTxt{};
  ui::Label* lblTxt1 = nullptr;  // all saving places in use
  ui::Label* lblErr = nullptr;   // the game could not be saved
  ui::Label* lblSav = nullptr;
  ui::Label* lblOK = nullptr;

 private:
  void addOffer(int i);
  void showOffer(int i, bool shown);
  void mark(int i);
  void unmark();
  void checkSavingPlaces();
  void prepareStatusPanel();

  FrmGam* playfield_ = nullptr;  // open behind the shop for as long as the shop is
  ui::CommandGroup commands_;
  int marked_ = -1;
  // Keys pressed while the shop had the keyboard: a key released here that went down on another
  // screen (Esc or Enter held as the shop opened) does nothing.
  std::bitset<256> down_;
};

}  // namespace skarrow

#include "shop/FrmShp.h"

#include <string>

#include "app/FrmMnu.h"
#include "app/SavedGameFlow.h"
#include "game/FrmGam.h"
#include "game/FrmSec.h"
#include "game/PanelFormat.h"
#include "game/PlayRules.h"
#include "script/Styles.h"
#include "ui/Gallery.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace c = ui::colors;
using ui::Align;

constexpr int kCouldNotSaveText = 160;

// Where each offer's picture stands, left to right, top row first.
constexpr ui::Point kOfferAt[kShopOffers] = {{32, 64},  {192, 64},  {352, 64},
                                             {32, 208}, {192, 208}, {352, 208}};
constexpr const char* kOfferPicture[kShopOffers] = {"ShopEnergy", "ShopReloadingTime", "ShopRange",
                                                    "ShopPower",  "ShopEfficiency",    "ShopZap"};

std::string indexed(const char* name, int i) {
  return std::string(name) + "(" + std::to_string(i) + ")";
}

ui::LabelStyle note(ui::Color color, Align align = Align::Left) {
  return style::text(style::body(8.25f), color, align);
}

}  // namespace

FrmShp::FrmShp(Script& script) : GameScreen(script, "frmShp") {}

void FrmShp::load() {
  playfield_ = &script.screen<FrmGam>();
  script.playMusic("Shop");
  useDialogLook();

  lblTtl = &addLabelWithTwin("lblTtl", {16, 16, 481, 33},
                             style::text(style::title(), c::kGreen, Align::Center), 2, c::kBlack,
                             script.loadText(8010));
  // The marker lies behind the pictures: its white edge shows around the marked one.
  shpMrk = &addShape("shpMrk", ui::ShapeKind::Rectangle, {0, 0, 129, 97});
  shpMrk->borderColor = c::kWhite;
  shpMrk->borderWidth = 2;
  shpMrk->filled = true;
  shpMrk->fillColor = c::kBlack;
  shpMrk->visible = false;
  for (int i = 0; i < kShopOffers; ++i) addOffer(i);

  lblTxt1 = &addLabelWithTwin("lblTxt1", {16, 352, 264, 16}, note(c::kGreen), 1, c::kBlack,
                              script.loadText(8100));
  lblTxt1->setVisibleWithTwin(false);
  // Added to the shop: a save that failed is told here, where the player still is.
  lblErr = &addLabelWithTwin("lblErr", {16, 336, 481, 16}, note(c::kRed, Align::Center), 1,
                             c::kBlack, script.loadText(kCouldNotSaveText));
  lblErr->setVisibleWithTwin(false);

  auto addCommand = [this](const char* name, float left, int text, void (FrmShp::*act)()) {
    ui::Label& command = addLabelWithTwin(name, {left, 352, 0, 0}, style::commandStyle(), 2,
                                          c::kBlack, script.loadText(text));
    command.onClick = [this, act] { (this->*act)(); };
    commands_.add(command);
    // Over a command or its glow the offers are no longer marked.
    command.onMouseMove = [this, &command] {
      unmark();
      commands_.light(command);
    };
    command.twin()->onMouseMove = [this] { mouseMoveBackground(); };
    return &command;
  };
  lblSav = addCommand("lblSav", 65, 8090, &FrmShp::saveAndQuit);
  lblOK = addCommand("lblOK", 314, 8080, &FrmShp::continueGame);
  pad.defaultCommand = lblOK;
  pad.escapeLeaves = true;  // Esc saves and quits the game

  // Texts that are not offers put the marker away, as the background does.
  for (ui::Label* text : {lblTtl, lblTxt1, lblErr}) {
    text->onMouseMove = [this] { unmark(); };
    text->twin()->onMouseMove = [this] { unmark(); };
  }

  refreshShop();
  checkSavingPlaces();
  prepareStatusPanel();
}

// The picture with its key name and price on it, and its text below.
void FrmShp::addOffer(int i) {
  const ui::Point at = kOfferAt[i];
  ui::PictureBox& picture = addPictureBox(indexed("picBuy", i), {at.x, at.y, 128, 96});
  picture.backColor = c::kBlack;
  picture.picture = ui::Gallery::get(kOfferPicture[i]);
  picBuy[i] = &picture;
  lblKey[i] = &addLabelWithTwin(indexed("lblKey", i), {at.x + 8, at.y + 8, 113, 17},
                                note(c::kNoteGreen), 1, c::kBlack, "F" + std::to_string(i + 1));
  lblPrc[i] = &addLabelWithTwin(indexed("lblPrc", i), {at.x, at.y + 56, 129, 41},
                                style::text(style::body(24), c::kCyan, Align::Center), 2);
  for (ui::Item* part :
       {static_cast<ui::Item*>(&picture), static_cast<ui::Item*>(lblKey[i]),
        static_cast<ui::Item*>(lblKey[i]->twin()), static_cast<ui::Item*>(lblPrc[i]),
        static_cast<ui::Item*>(lblPrc[i]->twin())}) {
    part->handPointer = true;
    part->onMouseMove = [this, i] { mark(i); };
    part->onClick = [this, i] { buyOffer(i); };
  }
  lblTxt[i] = &addLabelWithTwin(indexed("lblTxt", i), {at.x, at.y + 96, 129, 33},
                                note(c::kGreen, Align::Center), 1, c::kBlack,
                                script.loadText(8020 + 10 * i));
  lblTxt[i]->onMouseMove = lblTxt[i]->twin()->onMouseMove = [this] { unmark(); };
}

void FrmShp::refreshShop() {
  const GameState& game = script.game;
  const auto prices = offerPrices(game);
  const auto shown = offersShown(game);
  const std::string& symbol = script.currencySymbol();
  for (int i = 0; i < kShopOffers; ++i) {
    lblPrc[i]->setText(symbol + " " + std::to_string(prices[i]));
    showOffer(i, shown[i]);
  }
  playfield_->lblMny->setText(formatDigits(game.money, 4));
}

void FrmShp::showOffer(int i, bool shown) {
  picBuy[i]->visible = shown;
  lblKey[i]->setVisibleWithTwin(shown);
  lblPrc[i]->setVisibleWithTwin(shown);
  lblTxt[i]->setVisibleWithTwin(shown);
  // An offer that goes while marked takes the marker with it.
  if (!shown && marked_ == i) unmark();
}

void FrmShp::buyOffer(int i) {
  if (!buy(script.game, i)) return;
  script.playEffect("Click");
  playfield_->writePanelValues();
  if (i == kBuyEnergy) drawEnergyBar(*playfield_);
  if (i == kBuyRange || i == kBuyPower || i == kBuyEfficiency) drawFirePowerBar(*playfield_);
  refreshShop();
}

// A game without a place can be saved only while one of the nine places is free.
void FrmShp::checkSavingPlaces() {
  if (saveHasPlace(script)) return;
  lblSav->setVisibleWithTwin(false);
  lblTxt1->setVisibleWithTwin(true);
}

// In the shop the panel shows the level alone, without time or key.
void FrmShp::prepareStatusPanel() {
  FrmGam& gam = *playfield_;
  gam.lblLvl->setText(std::to_string(script.game.level));
  gam.lblTim->setVisibleWithTwin(false);
  gam.lblTimTtl->setVisibleWithTwin(false);
  gam.picKey->visible = false;
  gam.lblKeyTtl->setVisibleWithTwin(false);
}

void FrmShp::continueGame() {
  script.playEffect("Click");
  script.app.close(*this);
  openScreen<FrmSec>(script);
}

// A game that could not be written is not lost: the player stays in the shop, is told so, and
// may try again or play on.
void FrmShp::saveAndQuit() {
  if (!lblSav->visible) return;
  script.playEffect("Click");
  if (!saveGame(script)) {
    script.playEffect("Error");
    lblErr->setVisibleWithTwin(true);
    return;
  }
  Script& s = script;  // the shop is closed from here on
  s.app.close(*this);
  s.replays.end(s, ReplayEnd::Saved);
  s.screen<FrmMnu>().returnFromGame();
  s.app.close<FrmGam>();
}

void FrmShp::mark(int i) {
  commands_.restAll();
  shpMrk->left = picBuy[i]->left;
  shpMrk->top = picBuy[i]->top;
  shpMrk->visible = true;
  marked_ = i;
}

void FrmShp::unmark() {
  shpMrk->visible = false;
  marked_ = -1;
}

void FrmShp::mouseMoveBackground() {
  unmark();
  commands_.restAll();
}

void FrmShp::keyDown(int key) {
  if (key >= 0 && key < static_cast<int>(down_.size())) down_.set(static_cast<size_t>(key));
}

// Keys act on release: Enter continues, Esc saves and quits while that is offered, F1..F6 buy
// the offers that are shown.
void FrmShp::keyUp(int key) {
  if (key < 0 || key >= static_cast<int>(down_.size()) || !down_.test(static_cast<size_t>(key)))
    return;
  down_.reset(static_cast<size_t>(key));
  if (key == ui::keys::kEnter) return continueGame();
  if (key == ui::keys::kEscape) return saveAndQuit();
  const int offer = key - ui::keys::kF1;
  if (offer >= 0 && offer < kShopOffers && picBuy[offer]->visible) buyOffer(offer);
}

}  // namespace skarrow

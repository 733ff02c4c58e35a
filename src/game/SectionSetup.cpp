#include <cmath>

#include "game/FigurePictures.h"
#include "game/FrmGam.h"
#include "game/PlayRules.h"
#include "script/Rounding.h"
#include "ui/Gallery.h"

namespace skarrow {
namespace {

constexpr std::array<const char*, 7> kObjectPictures = {
    "Cube", "Pyramid", "Sphere", "Star", "CopperCoin", "SilverCoin", "GoldCoin"};

// The pictures are fetched at the first call and kept; kind must lie in 0 to 6, as it indexes the
// array directly.
const ui::Picture& objectPicture(int kind) {
  static const std::array<ui::Picture, 7> pictures = [] {
    std::array<ui::Picture, 7> all;
    for (size_t i = 0; i < all.size(); ++i) all[i] = ui::Gallery::get(kObjectPictures[i]);
    return all;
  }();
  return pictures[static_cast<size_t>(kind)];
}

// A coordinate inside the section for an item of this size, from one draw: the draw times the
// room in single precision, the rest in double, kept as a single-precision position.
float sectionPlace(float r, float size, float itemSize, float middle) {
  // For size 1000, item 16 and middle 512, a draw of 0.5 gives 492 - 500 + 512 = 504, which
  // centres the item on 512; a draw of 0 gives 12, the section's left edge.
  float offset = r * (size - itemSize);
  return static_cast<float>(offset - size / 2.0 + middle);
}

// Seven equally likely kinds in a bonus section.
int16_t bonusKind(float r) {
  // A draw of 0.5 is above 3/7 (0.429) but not above 4/7 (0.571), so it gives kind 3.
  for (int16_t kind = 0; kind < 6; ++kind)
    if (r <= static_cast<float>(kind + 1) / 7.0f) return kind;
  return kGoldCoin;
}

void placeObject(FrmGam& gam, int i, int16_t kind) {
  Script& s = gam.state();
  s.play.objectKind[static_cast<size_t>(i)] = kind;
  ui::Image& object = *gam.Object[static_cast<size_t>(i)];
  object.setPicture(objectPicture(kind));
  float size = s.play.sectionSize;
  object.left = sectionPlace(s.random.next(), size, 16, 512);
  object.top = sectionPlace(s.random.next(), size, 16, 320);
  object.placeAnew();
}

// Places a 32 x 32 image anywhere in the section but no nearer to the figure than `nearest`.
void placeAwayFromFigure(FrmGam& gam, ui::Image& image, float nearest) {
  Script& s = gam.state();
  float size = s.play.sectionSize;
  // Each rejected place costs two more draws, so the number used is not fixed. In a section of
  // 1000 with nearest 250, offsets of 150 and 200 give exactly 250 and are accepted. The loop ends
  // only if the section has room that far from the figure.
  for (;;) {
    image.left = sectionPlace(s.random.next(), size, 32, 512);
    image.top = sectionPlace(s.random.next(), size, 32, 320);
    double dx = roundHalfEven(gam.Player->left - image.left);
    double dy = roundHalfEven(gam.Player->top - image.top);
    image.placeAnew();
    if (std::sqrt(dx * dx + dy * dy) >= nearest) return;
  }
}

void placeFrames(FrmGam& gam) {
  for (size_t k = 0; k < gam.Background.size(); ++k) {
    // Sides grow by 800 around the same centre: the first frame is 800 wide at left 112 and top
    // -80, the second 1600 wide at left -288 and top -480.
    float side = 800.0f + 800.0f * k;
    ui::Shape& frame = *gam.Background[k];
    frame.width = frame.height = side;
    frame.left = 512 - side / 2;
    frame.top = 320 - side / 2;
  }
}

// What every kind of section starts with: the clock at 0, the weapon ready, the figure at home
// facing north, the section's size, the time in green and the special items off the field.
void beginSection(FrmGam& gam, int16_t size) {
  PlayState& p = gam.state().play;
  p.tickCount = 0;
  p.weaponReloading = false;
  gam.Player->left = kHomeLeft;
  gam.Player->top = kHomeTop;
  gam.Player->setPicture(figurePicture(0, FigurePose::Standing));
  p.sectionSize = size;
  gam.lblTim->setColor(ui::colors::kGreen);
  for (ui::Image* item : gam.specialItems()) item->left = item->top = kOffField;
  // Comes after the figure and the special items have been moved, so that their jump is not drawn
  // as motion.
  for (const auto& item : gam.items()) item->placeAnew();  // a new section: nothing travels
}

void showTime(FrmGam& gam, bool shown) {
  for (ui::Label* label : {gam.lblTim, gam.lblTimTtl}) label->setVisibleWithTwin(shown);
}

void showKeyBox(FrmGam& gam, bool shown) {
  gam.lblKeyTtl->setVisibleWithTwin(shown);
  gam.picKey->visible = shown;
}

// Only turns things on. Slots beyond the two counts keep their state, and clearPlayfield is what
// hid them when the last section ended.
void showScene(FrmGam& gam, int vorlaks, int objects) {
  for (ui::Shape* frame : gam.Background) frame->visible = true;
  gam.Player->visible = true;
  for (int i = 0; i < vorlaks; ++i) gam.Vorlak[static_cast<size_t>(i)]->visible = true;
  for (int i = 0; i < objects; ++i) gam.Object[static_cast<size_t>(i)]->visible = true;
}

void setupOrdinaryOrFinal(FrmGam& gam) {
  Script& s = gam.state();
  GameState& g = s.game;
  PlayState& p = s.play;
  p.bonusSection = false;
  g.section = static_cast<int16_t>(g.section + 1);
  const bool final = g.section == 10;
  p.difficulty = static_cast<float>(g.level * std::pow(std::pow(2.0, 1.0 / 8), g.section - 1) / 18);
  gam.lblLvl->setText(final ? std::to_string(g.level)
                            : std::to_string(g.level) + "-" + std::to_string(g.section));
  gam.lblLvl->setVisibleWithTwin(true);
  gam.lblLvlTtl->setVisibleWithTwin(true);
  beginSection(gam, static_cast<int16_t>(final ? 800 : g.level * 250 + g.section * 125 + 625));
  if (final) {
    showTime(gam, false);
    showKeyBox(gam, false);
  } else {
    p.timeLeft = fullSectionTime(p.sectionSize);
    gam.writeTimeLeft();
    showTime(gam, true);
    showKeyBox(gam, true);
  }
  const SectionObjects& cell = s.levelTables.objects(g.section, g.level);
  float most = cell.maxObjects;
  p.objectCount =
      final ? 0 : static_cast<int16_t>(roundHalfEven(0.5 * most + 0.5 * s.random.next() * most));
  const ObjectKindBounds kinds(cell);
  for (int i = 0; i < p.objectCount; ++i) placeObject(gam, i, kinds.kindFor(s.random.next()));
  gam.Key->left = sectionPlace(s.random.next(), p.sectionSize, 16, 512);
  gam.Key->top = sectionPlace(s.random.next(), p.sectionSize, 16, 320);
  gam.Key->placeAnew();
  p.keyFound = false;
  gam.Exit->setPicture(ui::Gallery::get("Exit0"));
  gam.picKey->picture = {};
  p.vorlakCount = final ? 1
                        : static_cast<int16_t>(roundHalfEven((s.random.next() / 2.0 + 0.5) *
                                                             (46 * p.difficulty + 4)));
  for (int i = 0; i < p.vorlakCount; ++i) {
    auto slot = static_cast<size_t>(i);
    if (final) {
      p.vorlakMaxStep[slot] = static_cast<float>(g.level + 9);
      p.vorlakMaxStrength[slot] = static_cast<float>(100 * std::pow(g.level, std::sqrt(2.0)));
      p.vorlakMaxSight[slot] = 32767;
    } else {
      p.vorlakMaxStep[slot] =
          static_cast<float>((s.random.next() / 2.0 + 0.5) * (8 * p.difficulty + 8));
      p.vorlakMaxStrength[slot] =
          static_cast<float>((s.random.next() / 2.0 + 0.5) * 800 * p.difficulty);
      p.vorlakMaxSight[slot] =
          static_cast<float>((s.random.next() / 2.0 + 0.5) * (200 * p.difficulty + 800));
    }
    p.vorlakStep[slot] = p.vorlakMaxStep[slot];
    p.vorlakStrength[slot] = p.vorlakMaxStrength[slot];
    p.vorlakSight[slot] = p.vorlakMaxSight[slot];
    placeVorlak(gam, i);
  }
  for (int i = 0; i < kInsectSlots; ++i) placeInsect(gam, i);
  placeExit(gam);
  placeFrames(gam);
  gam.Exit->visible = !final;
  showScene(gam, p.vorlakCount, p.objectCount);
  gam.Surprise->visible = true;
  for (ui::Image* item : {gam.Treasure, gam.ZapFlash, gam.RedCross, gam.Clock, gam.Lebkuchenherz})
    item->visible = !final;
  if (final)
    openExit(gam);
  else
    gam.Key->visible = true;
}

void setupBonus(FrmGam& gam) {
  Script& s = gam.state();
  PlayState& p = s.play;
  p.bonusSection = true;
  gam.lblLvl->setVisibleWithTwin(false);
  gam.lblLvlTtl->setVisibleWithTwin(false);
  beginSection(gam, 4000);
  p.timeLeft = 240;
  gam.writeTimeLeft();
  showTime(gam, true);
  showKeyBox(gam, false);
  p.objectCount = kObjectSlots;
  // The kind is drawn before placeObject draws left and then top, as in an ordinary section.
  for (int i = 0; i < p.objectCount; ++i) placeObject(gam, i, bonusKind(s.random.next()));
  p.vorlakCount = 0;
  for (int i = 0; i < kInsectSlots; ++i) placeInsect(gam, i);
  placeFrames(gam);
  placeExitInsideFence(gam);
  showScene(gam, 0, p.objectCount);
  openExit(gam);
}

}  // namespace

// Mostly the next ordinary section (or the level's final one); one time in a hundred a bonus
// section full of objects, never twice in a row and never at the start of a level.
void setupSection(FrmGam& gam) {
  Script& s = gam.state();
  // Drawn even where a bonus is ruled out. bonusSection still describes the section just left, and
  // setupBonus leaves the section number alone, so the count resumes afterwards.
  float r = s.random.next();
  if (r < 0.99f || s.play.bonusSection || s.game.section == 0)
    setupOrdinaryOrFinal(gam);
  else
    setupBonus(gam);
}

// At least a quarter of the section away from the figure; half of it (400 pixels) for the one
// Vorlak of the final section.
void placeVorlak(FrmGam& gam, int i) {
  const Script& s = gam.state();
  float size = s.play.sectionSize;
  placeAwayFromFigure(gam, *gam.Vorlak[static_cast<size_t>(i)],
                      s.game.section == 10 ? size / 2 : size / 4);
}

void placeInsect(FrmGam& gam, int i) {
  Script& s = gam.state();
  float size = s.play.sectionSize;
  ui::Line& insect = *gam.Insect[static_cast<size_t>(i)];
  insect.x1 = sectionPlace(s.random.next(), size, 0, 512);
  insect.y1 = sectionPlace(s.random.next(), size, 0, 320);
  insect.placeAnew();
}

// Setup must call this after its own resets: keyFound is what checkExit demands, and a later reset
// would shut the exit again.
void openExit(FrmGam& gam) {
  gam.state().play.keyFound = true;
  gam.Exit->setPicture(ui::Gallery::get("Exit1"));
  gam.picKey->picture = ui::Gallery::get("Key");
}

void placeExit(FrmGam& gam) {
  placeAwayFromFigure(gam, *gam.Exit, gam.state().play.sectionSize / 4.0f);
}

std::int32_t fullSectionTime(std::int16_t sectionSize) {
  return roundHalfEven(240 / std::sqrt(1000.0) * std::sqrt(static_cast<double>(sectionSize)) / 15) *
         15;
}

}  // namespace skarrow

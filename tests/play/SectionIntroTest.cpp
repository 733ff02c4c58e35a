#include <gtest/gtest.h>

#include "game/FrmSec.h"
#include "play/PlayTestSupport.h"
#include "script/Styles.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::openPlayfield;
using testing::TestGame;
namespace keys = ui::keys;

// The playfield of a game at `level`, its last section `section`, with the section intro opened
// on it as the shop's "Continue Game" or the exit's second opens it.
struct Intro {
  // The members below are initialised before this body runs, so the playfield is already open when
  // level, section and language are set. The fixed seed settles the draws that follow the scripted
  // ones.
  explicit Intro(int level, int section, int language = 0) {
    game.script.settings.language = static_cast<std::int16_t>(language);
    game.script.game.level = static_cast<std::int16_t>(level);
    game.script.game.section = static_cast<std::int16_t>(section);
    game.script.random.seed(7);
  }
  // Opens the intro; the draws lined up come first in the section's setup.
  FrmSec* open(std::initializer_list<float> draws = {0.5f}) {
    // The setup's first draw makes a bonus section from 0.99 up, so the default 0.5 gives an
    // ordinary one. A bonus would close the screen and leave null for callers that dereference the
    // result.
    game.script.random.script(draws);
    game.app.dispatch([this] { openScreen<FrmSec>(game.script); });
    return game.find<FrmSec>();
  }
  std::vector<std::string> played(Channel channel) const { return game.audio.played(channel); }

  // Has to stay declared before gam, whose initialiser uses it: members are initialised in order
  // of declaration.
  TestGame game;
  FrmGam& gam = openPlayfield(game);
};

struct LabelCase {
  int language;
  const char* level;
  const char* section;
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing parameter, so it
// belongs in the namespace of LabelCase.
void PrintTo(const LabelCase& c, std::ostream* os) { *os << "language " << c.language; }

class IntroLabels : public ::testing::TestWithParam<LabelCase> {};

// Level 3, after its section 6: the labels name the section being set up, 7.
TEST_P(IntroLabels, NameTheLevelAndTheNewSectionInTheChosenLanguage) {
  const LabelCase& c = GetParam();
  Intro intro(3, 6, c.language);
  FrmSec& sec = *intro.open();
  EXPECT_EQ(sec.lblLvl->text(), c.level);
  EXPECT_EQ(sec.lblSec->text(), c.section);
  EXPECT_EQ(sec.lblTxt->text(), c.text);
  for (ui::Label* label : {sec.lblLvl, sec.lblSec, sec.lblTxt})
    EXPECT_EQ(label->twin()->text(), label->text());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, IntroLabels,
    ::testing::Values(LabelCase{0, "LEVEL 3", "SECTION 7", "Hit space bar when ready."},
                      LabelCase{1, "LEVEL 3", "SEKTOR 7", "Leertaste drücken, wenn bereit."},
                      LabelCase{2, "LIVELLO 3", "SEZIONE 7",
                                "Premere la barra spaziatrice quando pronti."}));

TEST(SectionIntroTest, LooksLikeASmallDialogWithThreeShadowedLabels) {
  Intro intro(1, 0);
  FrmSec& sec = *intro.open();
  EXPECT_EQ(sec.backColor, ui::rgb(0, 128, 0));
  EXPECT_EQ(sec.backPicture.name, "BackgroundSmall");
  struct Look {
    ui::Label* label;
    std::array<float, 4> place;  // left, top, width, height
    ui::FontSpec font;
    ui::Color color;
    int shadow;
  };
  const Look looks[] = {
      {sec.lblLvl,
       {16, 16, 225, 41},
       {ui::FontFace::Title, 24, true, false},
       ui::rgb(0, 255, 0),
       2},
      {sec.lblSec,
       {16, 64, 225, 57},
       {ui::FontFace::Title, 36, true, false},
       ui::rgb(192, 255, 0),
       4},
      {sec.lblTxt,
       {16, 144, 225, 33},
       {ui::FontFace::Body, 9.75f, true, false},
       ui::rgb(0, 255, 0),
       2},
  };
  for (const Look& look : looks) {
    const ui::Label& label = *look.label;
    EXPECT_EQ((std::array<float, 4>{label.left, label.top, label.width, label.height}), look.place)
        << label.name();
    EXPECT_EQ(label.font(), look.font) << label.name();
    EXPECT_EQ(label.color(), look.color) << label.name();
    EXPECT_EQ(label.align(), ui::Align::Center) << label.name();
    EXPECT_EQ(label.twinOffset(), look.shadow) << label.name();
  }
}

// The background first, then the interlude, then the section's setup, then the voice, and the
// labels get their texts last.
TEST(SectionIntroTest, OpensInItsOrder) {
  struct Case {
    const char* what;
    int section;
    float bonusDraw;
    std::vector<std::string> moments;  // each sound and what had been done when it began
  };
  const Case cases[] = {
      {"ordinary",
       3,
       0.5f,
       {"play Music Interlude: backdrop", "play Voice GetReady: backdrop set-up"}},
      {"bonus",
       3,
       0.995f,
       {"play Music Interlude: backdrop", "play Voice Bonus: backdrop set-up",
        "play Music Game01: backdrop set-up popup texts"}},
      {"final",
       9,
       0.5f,
       {"play Music Interlude: backdrop", "play Music GameFinal: backdrop set-up texts"}},
  };
  for (const Case& c : cases) {
    Intro intro(2, c.section);
    std::vector<std::string> seen;
    intro.game.audio.onPlay = [&](const std::string& entry) {
      const FrmSec* sec = intro.game.find<FrmSec>();
      const bool setUp =
          intro.game.script.play.bonusSection || intro.game.script.game.section != c.section;
      std::string moment = entry + ":";
      if (sec && sec->backPicture.name == "BackgroundSmall") moment += " backdrop";
      if (setUp) moment += " set-up";
      if (intro.gam.Points->visible) moment += " popup";
      if (sec && sec->lblLvl && !sec->lblLvl->text().empty()) moment += " texts";
      seen.push_back(moment);
    };
    intro.open({c.bonusDraw});
    EXPECT_EQ(seen, c.moments) << c.what;
  }
}

TEST(SectionIntroTest, OrdinarySectionWaitsForTheReleaseOfSpace) {
  Intro intro(1, 0);
  FrmSec* sec = intro.open();
  ASSERT_TRUE(intro.game.visible(sec));
  EXPECT_TRUE(intro.game.app.isModal(*sec));
  EXPECT_EQ(intro.game.script.game.section, 1);
  const int others[] = {keys::kEnter,      keys::kEscape, keys::letter('A'),
                        keys::letter('P'), keys::kLeft,   keys::kUp,
                        keys::kRight,      keys::kDown,   keys::functionKey(1)};
  for (int key : others) intro.game.press(key);
  intro.game.app.keyDown(keys::kSpace);
  EXPECT_TRUE(intro.game.visible(intro.game.find<FrmSec>()))
      << "nothing but the release of Space starts it";
  EXPECT_FALSE(intro.gam.tmrTim->enabled());
  EXPECT_EQ(intro.played(Channel::Effect), std::vector<std::string>{});
  EXPECT_EQ(intro.played(Channel::Music), std::vector<std::string>{"Interlude"});

  intro.game.script.play.currentMusic = 2;
  intro.game.script.random.script({0.5f, 0.6f});  // level 1: tune 2, the one playing; then tune 3
  intro.game.app.keyUp(keys::kSpace);
  EXPECT_EQ(intro.game.find<FrmSec>(), nullptr);
  EXPECT_TRUE(intro.gam.tmrTim->enabled());
  EXPECT_EQ(intro.game.script.play.currentMusic, 3);
  const std::vector<std::string>& log = intro.game.audio.log;
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
            (std::vector<std::string>{"play Effect Click", "play Music Game03"}));
}

TEST(SectionIntroTest, FinalSectionStartsAtOnceToItsOwnTune) {
  Intro intro(5, 9);
  // A value the start must leave alone: the final tune plays without being recorded as the current
  // one.
  intro.game.script.play.currentMusic = 7;
  intro.open();
  EXPECT_EQ(intro.game.find<FrmSec>(), nullptr);
  EXPECT_TRUE(intro.gam.tmrTim->enabled());
  EXPECT_EQ(intro.game.script.game.section, 10);
  EXPECT_EQ(intro.played(Channel::Music), (std::vector<std::string>{"Interlude", "GameFinal"}));
  EXPECT_EQ(intro.played(Channel::Voice), std::vector<std::string>{});
  EXPECT_EQ(intro.game.script.play.currentMusic, 7);
}

TEST(SectionIntroTest, BonusSectionSaysSoAndStartsAtOnceToTheFirstTune) {
  Intro intro(5, 6);
  // Differs from 1, so the check below proves that the bonus start records its tune.
  intro.game.script.play.currentMusic = 7;
  intro.open({0.995f});
  EXPECT_TRUE(intro.game.script.play.bonusSection);
  EXPECT_EQ(intro.game.find<FrmSec>(), nullptr);
  EXPECT_TRUE(intro.gam.tmrTim->enabled());
  EXPECT_EQ(intro.played(Channel::Voice), std::vector<std::string>{"Bonus"});
  EXPECT_EQ(intro.played(Channel::Music), (std::vector<std::string>{"Interlude", "Game01"}));
  EXPECT_EQ(intro.game.script.play.currentMusic, 1);
  // "BONUS" in white, 10 points, centred over the figure and resting on its top edge.
  const ui::Label& popup = *intro.gam.Points;
  const ui::Image& figure = *intro.gam.Player;
  EXPECT_TRUE(popup.visible);
  EXPECT_EQ(popup.text(), "BONUS");
  EXPECT_EQ(popup.color(), ui::colors::kWhite);
  EXPECT_EQ(popup.font().points, 10);
  // Setup puts the figure's left edge at 496, so the popup's centre is expected at 496 + 16 = 512,
  // the middle of the playing area.
  EXPECT_FLOAT_EQ(popup.left + popup.width / 2, figure.left + 16);
  EXPECT_FLOAT_EQ(popup.top + popup.height, figure.top);
  // No time has passed since the opening, so the popup is still at its first step with its timer
  // running.
  EXPECT_EQ(intro.game.script.play.popupStep, 0);
  EXPECT_TRUE(intro.gam.tmrScr->enabled());
}

}  // namespace
}  // namespace skarrow

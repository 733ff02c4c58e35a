#include <gtest/gtest.h>

#include <map>

#include "MenuTestSupport.h"
#include "app/FrmExt.h"
#include "app/FrmMnu.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::kSequenceMs;
using testing::menuReady;
using testing::reachMenu;
using testing::settingsLine;
using testing::TestGame;
namespace keys = ui::keys;

// What each step of the sequence looked like and sounded like, stepped through a millisecond at a
// time from the moment the menu appears.
struct StepRecord {
  int64_t at = -1;  // ms after the menu appeared
  std::string frame;
  std::vector<std::string> sounds;
  bool jukeboxSeen = false;  // "Listen To Music" or its key name visible after the step
};

// Advances one millisecond at a time so that the recorded time is exact, and stores a record only
// when the step number changes. Clearing the log after each record ties a sound to the step at
// which it was first noticed.
std::map<int, StepRecord> recordSequence(TestGame& game, FrmMnu& menu, int64_t ms) {
  std::map<int, StepRecord> steps;
  game.audio.log.clear();
  int last = game.script.sequenceStep;
  for (int64_t t = 1; t <= ms; ++t) {
    game.advance(1);
    if (game.script.sequenceStep == last) continue;
    last = game.script.sequenceStep;
    StepRecord& r = steps[last];
    r.at = t;
    r.frame = menu.backPicture.name;
    r.sounds = game.audio.log;
    r.jukeboxSeen = menu.command(MenuCommand::Mus).visible ||
                    menu.command(MenuCommand::Mus).twin()->visible ||
                    menu.keyLabel(MenuCommand::Mus).visible;
    game.audio.log.clear();
  }
  return steps;
}

TEST(MenuSequenceTest, StepsComeAtTheirTimesWithTheirFramesAndSounds) {
  TestGame game;
  FrmMnu& menu = reachMenu(game);
  std::map<int, StepRecord> steps = recordSequence(game, menu, kSequenceMs + 3000);

  const std::map<int, int64_t> times = {{1, 1},      {2, 2001},   {3, 2101},        {11, 2901},
                                        {12, 3901},  {16, 7901},  {17, 8001},       {18, 8401},
                                        {19, 8501},  {20, 9901},  {21, 10001},      {22, 11001},
                                        {26, 11401}, {27, 11451}, {51, kSequenceMs}};
  for (auto [step, at] : times) EXPECT_EQ(steps[step].at, at) << "step " << step;
  EXPECT_EQ(steps.rbegin()->first, 51);  // the timer stops at the last step
  EXPECT_FALSE(menu.tmrAnm->enabled());

  EXPECT_EQ(steps[1].frame, "LogoAnim0");
  EXPECT_EQ(steps[11].frame, "LogoAnim10");
  EXPECT_EQ(steps[24].frame, "LogoAnim23");
  EXPECT_EQ(steps[25].frame, "LogoAnim24");

  std::vector<std::string> sounds;
  for (auto& [step, r] : steps)
    for (const std::string& s : r.sounds) sounds.push_back(std::to_string(step) + " " + s);
  EXPECT_EQ(sounds, (std::vector<std::string>{"1 play Music Intro", "2 play Effect Intro",
                                              "12 play Voice Vorlaks", "15 play Voice 3",
                                              "19 play Voice Skarrow", "24 play Music Menu"}));
}

TEST(MenuSequenceTest, NoticeCommandsAndKeyNamesAppearInTurn) {
  TestGame game;
  FrmMnu& menu = reachMenu(game);
  // Runs forward only: a step already reached costs no time.
  auto toStep = [&](int step) {
    while (game.script.sequenceStep < step) game.advance(1);
  };
  ui::Label& play = menu.command(MenuCommand::Play);
  ui::Label& code = menu.command(MenuCommand::Code);

  toStep(24);
  EXPECT_FALSE(menu.lblCpy->visible || menu.lblInt->visible || menu.lblVrs->visible);
  toStep(25);
  EXPECT_TRUE(menu.lblCpy->visible && menu.lblInt->visible && menu.lblVrs->visible);
  EXPECT_EQ(menu.lblVrs->text(), "v3.0 (2006/04/02)");
  EXPECT_EQ(menu.lblInt->picture().name, "WebLogo");
  EXPECT_FALSE(play.visible);

  // A command builds up over three steps: plain at 26, white and 27 points large with its twin at
  // 27, green and 18 points at 28. The next command is there at 29.
  toStep(26);
  EXPECT_TRUE(play.visible);
  EXPECT_FALSE(play.twin()->visible);
  toStep(27);
  EXPECT_EQ(play.font().points, 27);
  EXPECT_EQ(play.color(), ui::colors::kWhite);
  EXPECT_TRUE(play.twin()->visible);
  EXPECT_FALSE(code.visible);
  toStep(28);
  EXPECT_EQ(play.font().points, 18);
  EXPECT_EQ(play.color(), ui::colors::kGreen);
  toStep(29);
  EXPECT_TRUE(code.visible);

  toStep(49);
  EXPECT_TRUE(menu.command(MenuCommand::Qut).twin()->visible);
  for (ui::Label* key : menu.keyLabels) EXPECT_FALSE(key->visible);
  toStep(50);
  for (ui::Label* key : menu.keyLabels) EXPECT_TRUE(key->visible) << key->name();
  EXPECT_EQ(menu.keyLabel(MenuCommand::Qut).text(), "Esc");
}

// Stops at step 50, when the commands and their key names are already visible, to show that being
// visible does not yet make them work.
TEST(MenuSequenceTest, CommandsDuringTheSequenceAreLostAndWorkFromTheLastStep) {
  TestGame game;
  FrmMnu& menu = reachMenu(game);
  while (game.script.sequenceStep < 50) game.advance(1);
  game.audio.log.clear();
  for (int key : {keys::kEscape, keys::functionKey(1), keys::functionKey(5), keys::functionKey(7)})
    game.press(key);
  game.click(menu.command(MenuCommand::Qut));
  EXPECT_EQ(game.find<FrmExt>(), nullptr);
  EXPECT_TRUE(game.audio.log.empty());
  EXPECT_TRUE(menu.lblCpy->visible);  // "Info & Credits" did not hide anything either

  while (game.script.sequenceStep < 51) game.advance(1);
  EXPECT_EQ(game.find<FrmExt>(), nullptr);  // nothing was queued
  game.audio.log.clear();
  game.press(keys::kEscape);
  EXPECT_TRUE(game.visible(game.find<FrmExt>()));
  EXPECT_EQ(game.audio.log, std::vector<std::string>{"play Effect Click"});
}

TEST(MenuSequenceTest, JukeboxEntryNeverShowsWithoutSoundOrMusic) {
  struct Case {
    const char* what;
    std::string settings;
    bool jukebox;
  };
  const Case cases[] = {
      {"music on", settingsLine(0, true, 50), true},
      {"music volume 0", settingsLine(0, true, 0), false},
      {"sound unavailable", settingsLine(0, false, 50), false},
  };
  for (const Case& c : cases) {
    TestGame game;
    FrmMnu& menu = reachMenu(game, c.settings);
    std::map<int, StepRecord> steps = recordSequence(game, menu, kSequenceMs);
    bool seen = false;
    for (auto& [step, r] : steps) seen = seen || r.jukeboxSeen;
    EXPECT_EQ(seen, c.jukebox) << c.what;

    // The last step has passed here, so a silent F5 is due to the settings and not to a sequence
    // still running.
    game.audio.log.clear();
    game.press(keys::functionKey(5));
    EXPECT_EQ(game.audio.played(Channel::Effect).size(), c.jukebox ? 1u : 0u) << c.what;
  }
}

// With the scripted numbers the picture turns bright at 12301 ms, normal at 12501, bright at
// 12713, normal at 12913 and bright at 13151. The first flash comes before the last step at 12651,
// so the flicker overlaps the build-up of the menu.
TEST(MenuSequenceTest, LogoFlickersBrightFor200MsThenNormalForARandomSpell) {
  TestGame game;
  // The first flash sets an interval that the return to normal replaces; the return to normal
  // sets 200 * r + 200 rounded half to even: 212.5 -> 212 and 237.5 -> 238.
  game.script.random.script({0.9f, 0.0625f, 0.1f, 0.1875f});
  FrmMnu& menu = reachMenu(game);
  const int64_t firstFlash = 11301 + 1000;  // a second after the full logo
  game.advance(firstFlash - 1);
  EXPECT_EQ(menu.backPicture.name, "LogoAnim24");
  // Each call continues from the one before, so a pair such as 199 and 1 pins a change to a single
  // millisecond.
  auto frameAfter = [&](int64_t ms) {
    game.advance(ms);
    return menu.backPicture.name;
  };
  EXPECT_EQ(frameAfter(1), "LogoAnim25");
  EXPECT_EQ(frameAfter(199), "LogoAnim25");
  EXPECT_EQ(frameAfter(1), "LogoAnim24");
  EXPECT_EQ(frameAfter(211), "LogoAnim24");
  EXPECT_EQ(frameAfter(1), "LogoAnim25");
  EXPECT_EQ(frameAfter(199), "LogoAnim25");
  EXPECT_EQ(frameAfter(1), "LogoAnim24");
  EXPECT_EQ(frameAfter(237), "LogoAnim24");
  EXPECT_EQ(frameAfter(1), "LogoAnim25");
}

// menuReady stops right at the last step, so the tables and currency symbols must be filled by
// then, and the greeting is still within its five seconds.
TEST(MenuSequenceTest, LastStepPreparesForPlayAndGreets) {
  TestGame game;
  FrmMnu& menu = menuReady(game);
  EXPECT_EQ(game.script.levelTables.levelCode(9), "B6YK");
  EXPECT_EQ(game.script.levelTables.objects(1, 7).maxObjects, 284);
  EXPECT_EQ(game.script.currencySymbols, (std::array<std::string, 4>{"$", "€", "£", "¥"}));
  EXPECT_TRUE(menu.lblMsg->visible);
  EXPECT_EQ(menu.lblMsg->text(), "Welcome to SKARROW!");
  EXPECT_EQ(menu.lblMsg->color(), ui::colors::kWhite);
}

}  // namespace
}  // namespace skarrow

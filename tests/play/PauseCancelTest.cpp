#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayfieldFixture.h"
#include "app/FrmMnu.h"
#include "game/FrmCcl.h"
#include "game/FrmPau.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::Playfield;
using Sounds = std::vector<std::string>;
namespace keys = ui::keys;

// The log grows until a test clears it, so these lists hold what was played since the last clear.
Sounds effects(const Playfield& field) { return field.game.audio.played(Channel::Effect); }
Sounds music(const Playfield& field) { return field.game.audio.played(Channel::Music); }

TEST(PauseCancelTest, PauseShowsTheTickingTimeOfDayUntilSpace) {
  Playfield field(0);
  TimeOfDay now{7, 5, 9};
  // The lambda holds a reference, so a later change of `now` is what the pause screen reads next.
  field.script.timeOfDay = [&now] { return now; };
  field.script.play.currentMusic = 3;
  // The arrow is down before the pause opens, so the flag found false below was cleared by the
  // pause itself.
  field.game.app.keyDown(keys::kUp);
  field.game.audio.log.clear();

  field.game.press(keys::letter('P'));
  FrmPau* pause = field.game.find<FrmPau>();
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(field.game.app.isModal(*pause));
  EXPECT_FALSE(field.gam.tmrTim->enabled());
  EXPECT_FALSE(field.script.play.arrowUp);
  EXPECT_EQ(effects(field), Sounds{"Click"});
  EXPECT_EQ(music(field), Sounds{"Interlude"});
  EXPECT_EQ(pause->lblTim->text(), "07:05:09");
  EXPECT_EQ(pause->lblTim->twin()->left, pause->lblTim->left + 2);
  EXPECT_EQ(pause->lblTxt1->text(), "PAUSE");
  EXPECT_EQ(pause->lblTxt2->text(), "Hit space bar to resume game.");

  now = {23, 59, 0};
  // One step of 40 ms is enough for the shown time to follow.
  field.game.advance(40);
  EXPECT_EQ(pause->lblTim->text(), "23:59:00");

  // The arrow released during the pause, and every key but Space, change nothing.
  field.game.app.keyUp(keys::kUp);
  field.game.audio.log.clear();
  for (int key : {keys::letter('P'), keys::kEscape, keys::kEnter, keys::letter('N')})
    field.game.press(key);
  EXPECT_EQ(field.game.find<FrmPau>(), pause);
  EXPECT_TRUE(field.game.audio.log.empty());

  field.game.press(keys::kSpace);
  EXPECT_EQ(field.game.find<FrmPau>(), nullptr);
  EXPECT_TRUE(field.gam.tmrTim->enabled());
  EXPECT_EQ(effects(field), Sounds{"Click"});
  // The piece comes from currentMusic, 3, written with two digits.
  EXPECT_EQ(music(field), Sounds{"Game03"});
  EXPECT_FALSE(field.script.play.anyArrow());
}

TEST(PauseCancelTest, NeitherPauseNorCancelInTheFinalSectionOrAfterTheExit) {
  for (int key : {keys::letter('P'), keys::kEscape}) {
    for (bool finalSection : {true, false}) {
      Playfield field;
      // With the clock running, the refusal can come only from the section or from the exit timer,
      // one of which is set in each round.
      field.gam.tmrTim->start();
      if (finalSection)
        field.script.game.section = 10;
      else
        field.gam.tmrExt->start();
      field.game.press(key);
      EXPECT_EQ(field.game.find<FrmPau>(), nullptr);
      EXPECT_EQ(field.game.find<FrmCcl>(), nullptr);
      EXPECT_TRUE(field.gam.tmrTim->enabled());
      // A refused key makes no click either.
      EXPECT_TRUE(field.game.audio.log.empty());
    }
  }
}

// What an answer leads to: back to the menu, back to play, or the question staying open.
enum class Outcome { Cancels, Resumes, Nothing };

// Esc during play, then `answer` on the question in `language`.
void expectAnswer(int language, const std::function<void(Playfield&, FrmCcl&)>& answer,
                  Outcome outcome, const std::string& what) {
  Playfield field(language);
  // Resuming must bring back this piece, Game10, and not a piece chosen by the section.
  field.script.play.currentMusic = 10;  // the time has run out
  // A speed other than 0, so that the 0 after cancelling proves a reset.
  field.script.play.speed = 7;
  field.game.press(keys::kEscape);
  FrmCcl* question = field.game.find<FrmCcl>();
  // ASSERT_NE leaves just this function, before the answer would use a null question.
  ASSERT_NE(question, nullptr) << what;
  EXPECT_FALSE(field.gam.tmrTim->enabled()) << what;
  EXPECT_EQ(music(field), Sounds{"Interlude"}) << what;
  EXPECT_EQ(question->lblTxt->text(), field.script.loadText(17010)) << what;
  // Drops the sounds of opening the question, so the checks below see the answer's own click and
  // music.
  field.game.audio.log.clear();

  answer(field, *question);
  switch (outcome) {
    case Outcome::Cancels: {
      EXPECT_EQ(field.game.find<FrmCcl>(), nullptr) << what;
      // The playfield is gone after cancelling, so this branch reads the menu and the script but
      // not field.gam.
      EXPECT_EQ(field.game.find<FrmGam>(), nullptr) << what;
      EXPECT_EQ(field.script.play.speed, 0) << what;
      FrmMnu& menu = *field.game.find<FrmMnu>();
      EXPECT_TRUE(menu.visible()) << what;
      EXPECT_TRUE(menu.tmrBlkOn->enabled()) << what;
      EXPECT_EQ(menu.lblMsg->text(), field.script.loadText(100)) << what;
      EXPECT_EQ(menu.lblMsg->color(), ui::colors::kWhite) << what;
      EXPECT_EQ(effects(field), Sounds{"Click"}) << what;
      EXPECT_EQ(music(field), Sounds{"Menu"}) << what;
      break;
    }
    case Outcome::Resumes:
      EXPECT_EQ(field.game.find<FrmCcl>(), nullptr) << what;
      EXPECT_TRUE(field.gam.tmrTim->enabled()) << what;
      EXPECT_EQ(effects(field), Sounds{"Click"}) << what;
      EXPECT_EQ(music(field), Sounds{"Game10"}) << what;
      break;
    case Outcome::Nothing:
      EXPECT_EQ(field.game.find<FrmCcl>(), question) << what;
      // A key without meaning leaves the same question open, the clock stopped and the log empty.
      EXPECT_FALSE(field.gam.tmrTim->enabled()) << what;
      EXPECT_TRUE(field.game.audio.log.empty()) << what;
      break;
  }
}

TEST(PauseCancelTest, CancelQuestionAnswersTheKeysOfEachLanguage) {
  const int Y = keys::letter('Y'), J = keys::letter('J'), S = keys::letter('S'),
            N = keys::letter('N');
  struct Case {
    int language;
    int key;
    Outcome outcome;
  };
  // The yes letter belongs to the language: Y for 0, J for 1, S for 2, and the letters of the
  // other two do nothing. Enter agrees and N refuses in each of the three. Esc refuses, so
  // pressing it twice returns to play.
  const Case cases[] = {
      {0, Y, Outcome::Cancels},
      {0, J, Outcome::Nothing},
      {0, S, Outcome::Nothing},
      {1, Y, Outcome::Nothing},
      {1, J, Outcome::Cancels},
      {1, S, Outcome::Nothing},
      {2, Y, Outcome::Nothing},
      {2, J, Outcome::Nothing},
      {2, S, Outcome::Cancels},
      {0, keys::kEnter, Outcome::Cancels},
      {1, keys::kEnter, Outcome::Cancels},
      {2, keys::kEnter, Outcome::Cancels},
      {0, N, Outcome::Resumes},
      {1, N, Outcome::Resumes},
      {2, N, Outcome::Resumes},
      {1, keys::kEscape, Outcome::Resumes},
      {0, keys::kSpace, Outcome::Nothing},
      {2, keys::letter('P'), Outcome::Nothing},
  };
  for (const Case& c : cases) {
    const int key = c.key;
    // The key is captured by value; the open form arrives as a parameter, but keys go through the
    // game and not to the form directly.
    expectAnswer(
        c.language, [key](Playfield& field, FrmCcl&) { field.game.press(key); }, c.outcome,
        "language " + std::to_string(c.language) + " key " + std::to_string(c.key));
  }
}

TEST(PauseCancelTest, CancelCommandsLightUpAndAnswerClicks) {
  expectAnswer(
      1,
      [](Playfield& field, FrmCcl& question) {
        // The label's text keeps its & in front of the J that answers yes in this language.
        EXPECT_EQ(question.lblOK->text(), "&Ja, Spiel Abbrechen");
        field.game.hover(*question.lblOK);
        EXPECT_EQ(question.lblOK->color(), ui::colors::kGold);
        // Moving onto the question's text takes the highlight off the command again.
        field.game.hover(*question.lblTxt);
        EXPECT_EQ(question.lblOK->color(), ui::colors::kWhite);
        field.game.click(*question.lblOK);
      },
      Outcome::Cancels, "clicking yes");
  expectAnswer(
      0, [](Playfield& field, FrmCcl& question) { field.game.click(*question.lblCcl); },
      Outcome::Resumes, "clicking no");
}

TEST(PauseCancelTest, CancellingAResumedGameDeletesItsSavedGameOnly) {
  Playfield field(0);
  field.game.writeDataFile("SavedGame4", "a saved game\r\n");
  field.game.writeDataFile("SavedGame5", "another\r\n");
  // savingPlace ties the running game to SavedGame4. The second file shows that cancelling deletes
  // that one place and not its neighbour.
  field.script.play.savingPlace = 4;
  field.game.press(keys::kEscape);
  field.game.press(keys::letter('Y'));
  EXPECT_FALSE(field.game.dataFileExists("SavedGame4"));
  EXPECT_TRUE(field.game.dataFileExists("SavedGame5"));
  EXPECT_EQ(field.game.find<FrmMnu>()->lblMsg->text(), "The game has been cancelled.");
}

}  // namespace
}  // namespace skarrow

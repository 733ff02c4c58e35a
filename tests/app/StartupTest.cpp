#include <gtest/gtest.h>

#include "app/BlackScreen.h"
#include "app/FrmInt.h"
#include "app/FrmLng.h"
#include "app/FrmMnu.h"
#include "script/SettingsSaving.h"
#include "support/TestGame.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::TestGame;
namespace keys = ui::keys;

// The file that the chooser leaves behind for English: language 0 in the third field, then the
// default values.
const std::string kEnglishDefaults = "3,0,0,4,0,#TRUE#,50,25,75\r\n";

// The chooser lists the languages from the top by their own names, each centred on the middle,
// and the underlined letter of each chooses it; other letters do nothing.
TEST(StartupTest, TheChooserPlacesEachLanguageAndTakesItsLetter) {
  if (languageCount() != 3)
    GTEST_SKIP() << "these are the places of three languages (LanguageRows lays out more)";
  struct Choice {
    int language;
    const char* text;
    float top;
    char letter;
  };
  const Choice choices[] = {
      {1, "&Deutsch", 96, 'D'}, {0, "&English", 128, 'E'}, {2, "&Italiano", 160, 'I'}};
  for (const Choice& c : choices) {
    TestGame game;
    game.start();
    FrmLng& chooser = *game.find<FrmLng>();
    ASSERT_EQ(chooser.lblLng.size(), 3u);
    const ui::Label& label = *chooser.lblLng[static_cast<size_t>(c.language)];
    EXPECT_EQ(label.text(), c.text);
    EXPECT_EQ(label.top, c.top) << c.text;
    EXPECT_FLOAT_EQ(label.left + label.width / 2, 128) << c.text;
    game.press(keys::letter('X'));
    ASSERT_TRUE(game.visible(&chooser));
    game.press(keys::letter(c.letter));
    EXPECT_FALSE(game.visible(&chooser)) << c.letter;
    EXPECT_EQ(game.script.settings.language, c.language) << c.letter;
  }
}

TEST(StartupTest, FirstRunAsksForTheLanguageThenShowsTheStartUpScreenInIt) {
  TestGame game;
  game.start();
  ASSERT_TRUE(game.visible(game.find<FrmLng>()));
  EXPECT_EQ(game.find<FrmInt>(), nullptr);  // nothing else is prepared before the choice
  EXPECT_TRUE(game.audio.log.empty());

  game.press(keys::letter('D'));
  // The choice is written at once, before the start-up screen has run its time, so a program ended
  // there does not ask again.
  EXPECT_EQ(game.readDataFile("Settings"), "3,0,1,4,0,#TRUE#,50,25,75\r\n");
  FrmInt* intro = game.find<FrmInt>();
  ASSERT_TRUE(game.visible(intro));
  EXPECT_FALSE(game.visible(game.find<FrmLng>()));  // hidden, not closed
  EXPECT_NE(game.find<FrmLng>(), nullptr);
  EXPECT_EQ(game.label(*intro, "lblTtlPre").text(), "Zarnik präsentiert");
  // The shadow is a label of its own and must get the same translated text, or the two would not
  // match on the screen.
  EXPECT_EQ(game.label(*intro, "lblTtlPreShd").text(), "Zarnik präsentiert");
  EXPECT_EQ(game.label(*intro, "lblCcl").text(), "Esc zum Abbrechen");
  EXPECT_EQ(game.audio.played(Channel::Voice), std::vector<std::string>{"ZarnikPresents"});
}

TEST(StartupTest, SecondRunGoesStraightToTheStartUpScreenAndTheMenuFiveSecondsLater) {
  TestGame game;
  game.writeDataFile("Settings", "3,0,2,4,0,#TRUE#,50,25,75\r\n");
  game.start();
  EXPECT_EQ(game.find<FrmLng>(), nullptr);
  FrmInt* intro = game.find<FrmInt>();
  ASSERT_TRUE(game.visible(intro));
  EXPECT_EQ(game.label(*intro, "lblVrs").text(), "Versione 3.0 (2006/04/02)");

  // Stops one millisecond short of the change, so that the next step proves the wait to be exactly
  // 5000 ms.
  game.advance(4999);
  EXPECT_EQ(game.find<FrmMnu>(), nullptr);
  game.advance(1);
  EXPECT_EQ(game.find<FrmInt>(), nullptr);  // closed
  EXPECT_TRUE(game.visible(game.find<BlackScreen>()));
  EXPECT_TRUE(game.visible(game.find<FrmMnu>()));
  // The black screen is visible as well, but the menu must be the active one, since keys go to the
  // active screen.
  EXPECT_EQ(game.app.activeScreen(), game.find<FrmMnu>());
  EXPECT_EQ(game.script.sequenceStep, 0);
}

TEST(StartupTest, EscOnTheStartUpScreenEndsTheProgramOtherKeysDoNothing) {
  TestGame game;
  game.writeDataFile("Settings", kEnglishDefaults);
  game.start();
  game.press(keys::kSpace);
  game.press(keys::kEnter);
  EXPECT_FALSE(game.app.finished());
  game.press(keys::kEscape);
  EXPECT_TRUE(game.app.finished());
  EXPECT_EQ(game.audio.log, (std::vector<std::string>{
                                "open", "volume Music 50", "volume Effect 25", "volume Voice 75",
                                "play Voice ZarnikPresents", "play Effect Click", "close"}));
  game.advance(10000);
  EXPECT_EQ(game.find<FrmMnu>(), nullptr);
}

TEST(StartupTest, EscAfterAFirstRunEndsTheProgramThoughTheChooserIsStillCreated) {
  TestGame game;
  game.start();
  game.press(keys::letter('E'));
  game.press(keys::kEscape);
  // The hidden chooser still exists at this point, as the first-run test shows, and it must not
  // keep the program from ending.
  EXPECT_TRUE(game.app.finished());
}

TEST(StartupTest, UnusableSettingsFilesCountAsMissing) {
  const std::string cases[] = {
      "2,5,0,4,0,#TRUE#,50,25,75\r\n",    // another version
      "3,0,1,4,0,#TRUE#,50\r\n",          // truncated
      "3,0,1,4,0,#TRUE#,50,25,75,9\r\n",  // ten fields
      std::string("\x00\xff\x13garbage", 10),
      "",
  };
  for (const std::string& bytes : cases) {
    TestGame game;
    game.writeDataFile("Settings", bytes);
    game.start();
    EXPECT_TRUE(game.visible(game.find<FrmLng>())) << bytes;
    game.press(keys::letter('I'));
    EXPECT_EQ(game.readDataFile("Settings"), "3,0,2,4,0,#TRUE#,50,25,75\r\n") << bytes;
  }
}

TEST(StartupTest, SettingsEditedByHandWithBlankEndsAreKeptAsTheyStand) {
  // The loop variable is a std::string, so each literal is converted and can be compared with the
  // file's whole content.
  for (const std::string bytes : {"3,0,1,2,3,#TRUE#,35,25,75", "3,0,1,2,3,#TRUE#,35,25,75\r\n\r\n",
                                  "3,0,1,2,3,#TRUE#,35,25,75\n\n"}) {
    TestGame game;
    game.writeDataFile("Settings", bytes);
    game.start();
    EXPECT_EQ(game.find<FrmLng>(), nullptr) << bytes;
    // 35 differs from the default of 50, so this value can only have come from the file.
    EXPECT_EQ(game.script.settings.volumeMusic, 35) << bytes;
    // A start with usable settings must not tidy the file: missing or doubled line ends stay byte
    // for byte.
    EXPECT_EQ(game.readDataFile("Settings"), bytes);
  }
}

TEST(StartupTest, ClosingTheWindowCountsAsAChoiceOnlyOnTheChooser) {
  TestGame first;
  first.start();
  first.app.windowClosing();
  // Closing the chooser counts as choosing English, and the defaults are written as after a click.
  EXPECT_EQ(first.readDataFile("Settings"), kEnglishDefaults);
  EXPECT_EQ(first.find<FrmInt>(), nullptr) << "nothing more starts: the program ends";
  EXPECT_TRUE(first.audio.log.empty());

  TestGame later;
  const std::string italian = "3,0,2,1,3,#TRUE#,50,25,75\r\n";
  later.writeDataFile("Settings", italian);
  later.start();
  later.app.windowClosing();
  // On the start-up screen closing is no choice, so the Italian file with its own scrolling and
  // cursor values stays as it was.
  EXPECT_EQ(later.readDataFile("Settings"), italian);
}

TEST(StartupTest, ChooserLightsTheChoiceUnderThePointerAndAClickChooses) {
  TestGame game;
  game.start();
  FrmLng& chooser = *game.find<FrmLng>();
  ui::Label& english = *chooser.lblLng[0];
  ui::Label& italian = *chooser.lblLng[2];
  game.hover(english);
  EXPECT_EQ(english.color(), ui::colors::kGold);
  EXPECT_TRUE(game.app.handPointerWanted());
  // The point lies 40 to the left of the label, on the chooser's background.
  game.hoverAt(english, -40, 0);
  EXPECT_EQ(english.color(), ui::colors::kWhite);  // the background puts it out
  game.click(italian);
  EXPECT_EQ(game.script.settings.language, 2);
  EXPECT_TRUE(game.visible(game.find<FrmInt>()));
}

// The sound flag records what the last start found. Every start tries the output again: sound comes
// back by itself, and the player is told only when an output that worked is gone.
TEST(StartupTest, EveryStartTriesTheSoundOutputAndTellsOnlyWhenOneThatWorkedIsGone) {
  const std::string withSound = kEnglishDefaults;
  const std::string withoutSound = "3,0,0,4,0,#FALSE#,50,25,75\r\n";
  const std::string told = "No sound output has been found. The game will only work without sound.";
  // What one start finds and must leave behind: the state of the output, the file afterwards, the
  // message boxes and the voices played.
  struct Start {
    const char* what;
    bool output;
    std::string settingsAfter;
    std::vector<std::string> boxes;
    std::vector<std::string> voices;
  };
  // The order matters, as each row starts from the file the row before it left. The second row
  // shows no box because the flag is already #FALSE#; the fifth shows one again because the third
  // had set it back to #TRUE#.
  const Start starts[] = {
      {"the output is gone", false, withoutSound, {told}, {}},
      {"still none: not told again", false, withoutSound, {}, {}},
      {"back again", true, withSound, {}, {"ZarnikPresents"}},
      {"still there", true, withSound, {}, {"ZarnikPresents"}},
      {"gone again: told again", false, withoutSound, {told}, {}},
  };
  std::string settings = withSound;
  for (const Start& s : starts) {
    TestGame game;
    game.writeDataFile("Settings", settings);
    // Has to be set before start(), which tries the output.
    game.audio.available = s.output;
    game.start();
    EXPECT_EQ(game.dialogs.shown, s.boxes) << s.what;
    EXPECT_EQ(game.readDataFile("Settings"), s.settingsAfter) << s.what;
    EXPECT_EQ(game.script.settings.soundAvailable, s.output) << s.what;
    EXPECT_EQ(game.audio.played(Channel::Voice), s.voices) << s.what;
    EXPECT_TRUE(game.visible(game.find<FrmInt>())) << s.what << ": the box comes before the screen";
    game.advance(5000);
    EXPECT_TRUE(game.visible(game.find<FrmMnu>())) << s.what;
    // Hands the file on to the next round, whose game is a new object and knows nothing else of
    // this one.
    settings = game.readDataFile("Settings");
  }
}

TEST(StartupTest, AFirstRunWithoutSoundOutputIsToldAfterTheLanguageChoice) {
  TestGame game;
  game.audio.available = false;
  game.start();
  game.press(keys::letter('D'));
  // Exactly one box, and in German, so it can only be shown once the language is known.
  ASSERT_EQ(game.dialogs.shown.size(), 1u);
  EXPECT_EQ(game.dialogs.shown[0],
            "Es wurde keine Tonausgabe gefunden. Das Spiel funktioniert nur ohne Sound.");
  EXPECT_EQ(game.readDataFile("Settings"), "3,0,1,4,0,#FALSE#,50,25,75\r\n");
}

}  // namespace
}  // namespace skarrow

namespace skarrow {
namespace {

TEST(SettingsSaveTest, AFileThatCannotBeWrittenIsReportedAsAnErrorNotAsSaved) {
  testing::TestGame game;
  game.writeDataFile("Settings", "3,0,0,4,0,#TRUE#,50,25,75\r\n");
  game.start();
  // A folder where the settings file should be: nothing can be written there.
  std::filesystem::remove(game.root / "Data" / "Settings");
  std::filesystem::create_directory(game.root / "Data" / "Settings");
  game.app.dispatch([&] { saveSettings(game.script); });
  // No time has passed since start(), so the menu had not come up by itself; reporting the failure
  // is what brings it into being.
  FrmMnu& menu = *game.find<FrmMnu>();
  EXPECT_EQ(menu.lblMsg->text(), "The settings could not be saved.");
  EXPECT_EQ(menu.lblMsg->color(), ui::colors::kRed);
  // Looks at the last effect only, so effects played earlier would not matter.
  EXPECT_EQ(game.audio.played(Channel::Effect).back(), "Error");
}

}  // namespace
}  // namespace skarrow

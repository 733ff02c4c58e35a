#include <gtest/gtest.h>

#include <algorithm>

#include "app/FrmMnu.h"
#include "app/FrmSet.h"
#include "support/TestGame.h"
#include "text/TextTable.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace keys = ui::keys;
using Log = std::vector<std::string>;
// A chosen entry is told apart from the others by its colour alone, so the tests read the choice
// back from these two values.
constexpr ui::Color kChosen = ui::colors::kHighlight;
constexpr ui::Color kNotChosen = ui::rgb(128, 128, 128);

// A game at its menu, started with the given settings line, that opens the settings screen.
struct SettingsGame : testing::TestGame {
  // The settings line has to be written before start(), which reads it. The 18000 ms then carry
  // the game past both waits, so that the menu is ready for a modal screen.
  explicit SettingsGame(const std::string& settingsLine) {
    writeSettings(settingsLine);
    start();
    advance(5000 + 13000);  // the start-up screen, then the menu's opening sequence
  }
  FrmSet& open() {
    app.dispatch([&] { app.showModal(script.screen<FrmSet>()); });
    // Clearing the log here leaves only the sounds that come after the opening, so the counts in
    // the tests start at zero.
    audio.log.clear();
    return *find<FrmSet>();
  }
  // Looks the screen up again on each call, so no reference to a closed screen is kept. It
  // dereferences the result unchecked and must not be called once the screen has closed.
  ui::Label& on(const std::string& name) { return label(*find<FrmSet>(), name); }
  // What reached the sound output apart from the clicks.
  Log soundWithoutClicks() const {
    Log out;
    std::copy_if(audio.log.begin(), audio.log.end(), std::back_inserter(out),
                 [](const std::string& entry) { return entry != "play Effect Click"; });
    return out;
  }
  long clicks() const {
    return std::count(audio.log.begin(), audio.log.end(), "play Effect Click");
  }
};

// The rest holds scrolling, cursor, the sound flag and the music, effect and voice volumes.
// settingsLine(1) thus gives "3,0,1,4,0,#TRUE#,50,25,75" with a line end, the defaults in German.
std::string settingsLine(int language, const std::string& rest = "4,0,#TRUE#,50,25,75") {
  return "3,0," + std::to_string(language) + "," + rest + "\r\n";
}
std::string lng(int language) { return "lblLng(" + std::to_string(language) + ")"; }

struct Letters {
  int language;
  char save, cancel;
  char inert;  // a command letter of another language
  const char* savedMessage;
};
// The rows must stand in the order of the language numbers, because the round trip picks the next
// language by index.
const Letters kLetters[] = {
    {0, 'S', 'C', 'A', "The settings have been saved."},
    {1, 'S', 'A', 'C', "Die Einstellungen wurden gesichert."},
    {2, 'M', 'C', 'S', "Le impostazioni sono state memorizzate."},
};

// Changes everything, saves with the letter of the language shown, then opens the screen again in
// the new language and leaves it with that language's cancel letter.
// Each language by its own name, the same in every language, in its place of the language box.
TEST(SettingsScreen, TheLanguagesStandInTheirPlacesByTheirOwnNames) {
  if (languageCount() != 3)
    GTEST_SKIP() << "these are the places of three languages (LanguageRows lays out more)";
  struct Place {
    int language;
    const char* text;
    float left;
  };
  for (int shownIn : {0, 2}) {
    SettingsGame game(settingsLine(shownIn));
    game.open();
    for (const Place& p :
         {Place{1, "Deutsch", 32}, Place{0, "English", 104}, Place{2, "Italiano", 176}}) {
      const ui::Label& option = game.on(lng(p.language));
      EXPECT_EQ(option.text(), p.text);
      EXPECT_EQ(option.left, p.left) << p.text;
      EXPECT_EQ(option.top, 96) << p.text;
      EXPECT_EQ(option.width, 57) << p.text;
      EXPECT_EQ(option.height, 17) << p.text;
    }
  }
}

// Changes everything, saves with the letter of the language shown, then opens the screen again in
// the new language and leaves it with that language's cancel letter.
TEST(SettingsScreen, RoundTripThroughTheFileWithEachLanguagesLetters) {
  for (const Letters& shown : kLetters) {
    SCOPED_TRACE(shown.language);
    // Goes round the languages: 0 to 1, 1 to 2 and 2 back to 0, so each one is both left and
    // entered once.
    const Letters& next = kLetters[(shown.language + 1) % 3];
    SettingsGame game(settingsLine(shown.language));
    FrmSet& set = game.open();
    game.press(keys::letter(shown.inert));
    ASSERT_EQ(game.find<FrmSet>(), &set);

    game.click(game.on(lng(next.language)));
    game.click(game.on("lblScr(1)"));
    game.click(game.on("lblCur(2)"));
    game.click(game.on("lblVolEffPls"));
    game.click(game.on("lblVolVoiMin"));
    // One click sound for each of the five choices. The inert letter was pressed after open()
    // cleared the log, so a sound from it would make this six.
    EXPECT_EQ(game.clicks(), 5);
    EXPECT_EQ(game.script.settings.scrolling, 4);  // nothing applies before Save
    game.audio.log.clear();
    game.press(keys::letter(shown.save));

    // One step is 5: the effects go from 25 up to 30 and the voice from 75 down to 70, while the
    // untouched music stays at 50.
    const std::string saved = settingsLine(next.language, "1,2,#TRUE#,50,30,70");
    EXPECT_EQ(game.find<FrmSet>(), nullptr);
    EXPECT_EQ(game.readDataFile("Settings"), saved);
    // Save sends all three volumes to the output, the unchanged music volume included.
    EXPECT_EQ(game.audio.log,
              (Log{"play Effect Click", "volume Music 50", "volume Effect 30", "volume Voice 70"}));
    const FrmMnu& menu = *game.find<FrmMnu>();
    // The message is already in the language just chosen, so the new settings must apply before
    // the text is loaded.
    EXPECT_EQ(menu.lblMsg->text(), next.savedMessage);
    EXPECT_TRUE(menu.lblMsg->visible);

    FrmSet& again = game.open();
    EXPECT_EQ(game.on(lng(next.language)).color(), kChosen);
    EXPECT_EQ(game.on(lng(shown.language)).color(), kNotChosen);
    EXPECT_EQ(game.on("lblScr(1)").color(), kChosen);
    EXPECT_EQ(game.on("lblCur(2)").color(), kChosen);
    EXPECT_EQ(game.on("lblVolEffShd").text(), "30");
    // The command letters have to follow the new language too. After a change from English to
    // German, C no longer cancels and A does.
    game.press(keys::letter(next.inert));
    ASSERT_EQ(game.find<FrmSet>(), &again);
    game.press(keys::letter(next.cancel));
    EXPECT_EQ(game.find<FrmSet>(), nullptr);
    EXPECT_EQ(game.readDataFile("Settings"), saved);
  }
}

// Music switched back on from 0 starts the menu tune from its beginning; a change of volume
// otherwise only changes the volume.
TEST(SettingsScreen, RaisingTheMusicFromZeroRestartsTheMenuTuneOtherwiseOnlyTheVolume) {
  struct Case {
    int from;
    Log sound;
  };
  // Both lists end with the three volumes that Save sets. Only a start from 0 puts the entries
  // that restart the tune before them; from 50 nothing is played again.
  const Case cases[] = {
      {0,
       {"play Music .mp3", "volume Music 5", "play Music Menu", "volume Music 5",
        "volume Effect 25", "volume Voice 75"}},
      {50, {"volume Music 55", "volume Effect 25", "volume Voice 75"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    SettingsGame game(settingsLine(0, "4,0,#TRUE#," + std::to_string(c.from) + ",25,75"));
    game.open();
    game.click(game.on("lblVolMusPls"));
    game.press(keys::kEnter);
    EXPECT_EQ(game.soundWithoutClicks(), c.sound);
    EXPECT_EQ(game.script.settings.volumeMusic, c.from + 5);
  }
}

TEST(SettingsScreen, StepsStopSilentlyAtZeroAndAHundred) {
  SettingsGame game(settingsLine(0, "4,0,#TRUE#,100,95,0"));
  game.open();
  game.click(game.on("lblVolMusPls"));
  game.click(game.on("lblVolVoiMin"));
  // The music is already at 100 and the voice at 0, so neither step changes a value and neither
  // makes a sound.
  EXPECT_EQ(game.clicks(), 0);
  game.click(game.on("lblVolEffPls"));
  game.click(game.on("lblVolEffPls"));
  // The first step takes the effects from 95 to 100 and clicks; the second finds them at the limit
  // and is silent.
  EXPECT_EQ(game.clicks(), 1);
  EXPECT_EQ(game.on("lblVolMus").text(), "100");
  EXPECT_EQ(game.on("lblVolEff").text(), "100");
  EXPECT_EQ(game.on("lblVolVoi").text(), "0");
}

TEST(SettingsScreen, ResetBringsBackTheDefaultsButKeepsTheLanguageAndSavesNothing) {
  const std::string line = settingsLine(0, "1,3,#TRUE#,20,40,60");
  SettingsGame game(line);
  game.open();
  game.click(game.on(lng(2)));
  game.press(keys::letter('R'));

  EXPECT_EQ(game.clicks(), 4);  // Italiano, then Reset and its two choices
  EXPECT_EQ(game.on(lng(2)).color(), kChosen);
  EXPECT_EQ(game.on(lng(0)).color(), kNotChosen);
  EXPECT_EQ(game.on("lblScr(4)").color(), kChosen);
  EXPECT_EQ(game.on("lblScr(1)").color(), kNotChosen);
  EXPECT_EQ(game.on("lblCur(0)").color(), kChosen);
  EXPECT_EQ(game.on("lblCur(3)").color(), kNotChosen);
  EXPECT_EQ(game.on("lblVolMus").text(), "50");
  EXPECT_EQ(game.on("lblVolEff").text(), "25");
  EXPECT_EQ(game.on("lblVolVoiShd").text(), "75");
  // Reset only changes what the screen shows. The file and the settings in use keep the old values
  // until Enter saves.
  EXPECT_EQ(game.readDataFile("Settings"), line);
  EXPECT_EQ(game.script.settings.scrolling, 1);
  EXPECT_TRUE(game.soundWithoutClicks().empty());

  game.press(keys::kEnter);
  // Saved with the language picked before Reset, 2, and the default values for everything else.
  EXPECT_EQ(game.readDataFile("Settings"), settingsLine(2, "4,0,#TRUE#,50,25,75"));
}

TEST(SettingsScreen, CancelKeepsEverything) {
  const std::string line = settingsLine(1, "2,1,#TRUE#,35,45,55");
  SettingsGame game(line);
  // A copy taken before the screen opens, to compare the settings as a whole after Escape.
  const Settings before = game.script.settings;
  game.open();
  game.click(game.on(lng(0)));
  game.click(game.on("lblScr(0)"));
  game.click(game.on("lblCur(3)"));
  game.click(game.on("lblVolMusMin"));
  game.audio.log.clear();
  game.press(keys::kEscape);

  EXPECT_EQ(game.find<FrmSet>(), nullptr);
  EXPECT_EQ(game.script.settings, before);
  EXPECT_EQ(game.readDataFile("Settings"), line);
  // The key's own click is the only sound; a volume entry here would mean that Cancel had passed
  // something on to the output.
  EXPECT_EQ(game.audio.log, Log{"play Effect Click"});
  EXPECT_NE(game.find<FrmMnu>()->lblMsg->text(), game.script.loadText(50));  // nothing was saved
}

TEST(SettingsScreen, WithoutSoundTheVolumeBoxIsHiddenAndSaveKeepsTheVolumes) {
  SettingsGame game(settingsLine(0, "4,0,#FALSE#,30,35,40"));
  FrmSet& set = game.open();
  // A sample of the box's parts: frame, title, buttons, values and their shadows. Each must be
  // hidden, or pieces of the box would remain on the screen.
  for (const char* name :
       {"shpVol", "shpVolShd", "lblVolTtl", "lblVolTtlShd", "lblVolMusMin", "lblVolMus",
        "lblVolMusPlsShd", "lblVolEff", "lblVolVoiPls", "lblVolVoiSub", "lblVolVoiSubShd"})
    EXPECT_FALSE(set.findItem(name)->visible) << name;
  for (const char* name : {"shpLng", "shpCur", "lblCurTtl", "lblScr(0)", "lblOK"})
    EXPECT_TRUE(set.findItem(name)->visible) << name;

  game.click(game.on("lblCur(1)"));
  game.press(keys::letter('S'));
  // Only the cursor changes, from 0 to 1. The hidden volumes 30, 35 and 40 and the flag for
  // missing sound must be written back as they were read.
  EXPECT_EQ(game.readDataFile("Settings"), settingsLine(0, "4,1,#FALSE#,30,35,40"));
  EXPECT_TRUE(game.audio.log.empty());
}

}  // namespace
}  // namespace skarrow

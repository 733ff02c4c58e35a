#include <gtest/gtest.h>

#include <fstream>

#include "app/FrmMan.h"
#include "app/ManualFile.h"
#include "support/TestGame.h"
#include "system/Utf8Path.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace keys = ui::keys;

// Paths are shown with the system's own separator.
const std::string kSeparator(1, static_cast<char>(std::filesystem::path::preferred_separator));
const std::string kEllipsis = "…";

// A game at its menu, in the given language, with the brief manual open; the PDF manuals stand
// in `manualFolder` (nowhere known when empty).
struct ManualGame : testing::TestGame {
  explicit ManualGame(int language, const std::filesystem::path& manualFolder = {}) {
    writeDataFile("Settings", "3,0," + std::to_string(language) + ",4,0,#TRUE#,50,25,75\r\n");
    script.manualFolder = manualFolder;
    start();
    advance(5000 + 13000);  // the start-up screen, then the menu's opening sequence
    app.dispatch([&] { app.showModal(script.screen<FrmMan>()); });
    audio.log.clear();
  }
};

TEST(Manual, ShowsItsPageInGerman) {
  ManualGame game(1);
  FrmMan& manual = *game.find<FrmMan>();
  const std::pair<const char*, const char*> texts[] = {
      {"lblTtl", "KURZANLEITUNG"},
      {"lblTxt01", "Pfeiltasten"},
      {"lblTxt05", "Leertaste"},
      {"lblTxt10", "Spiel pausieren."},
  };
  for (auto [name, text] : texts) {
    EXPECT_EQ(game.label(manual, name).text(), text);
    EXPECT_EQ(game.label(manual, std::string(name) + "Shd").text(), text);
  }
  const ui::Label& title = game.label(manual, "lblTtl");
  EXPECT_FLOAT_EQ(title.left + title.width / 2, 256);  // centred whatever the language
}

TEST(Manual, EnterEscSpaceOrTheCrossCloseItWithAClickOtherKeysDoNothing) {
  for (int key : {int(keys::kEnter), int(keys::kEscape), int(keys::kSpace), 0}) {
    SCOPED_TRACE(key);
    ManualGame game(0);
    game.press(keys::letter('X'));
    game.press(keys::letter('P'));
    game.press(keys::functionKey(4));
    ASSERT_NE(game.find<FrmMan>(), nullptr);
    if (key)
      game.press(key);
    else
      game.click(*game.find<FrmMan>()->lblCls);
    EXPECT_EQ(game.find<FrmMan>(), nullptr);
    EXPECT_EQ(game.audio.log, std::vector<std::string>{"play Effect Click"});
  }
}

// Under its pointer to "the PDF document", the screen names the manual in the player's language:
// its full path where the game's manual folder holds it, else the file's name to look for.
TEST(Manual, NamesThePdfManualInThePlayersLanguage) {
  const std::pair<int, const char*> languages[] = {
      {0, "skarrow-manual-en.pdf"}, {1, "skarrow-manual-de.pdf"}, {2, "skarrow-manual-it.pdf"}};
  for (auto [language, name] : languages) {
    SCOPED_TRACE(name);
    ManualGame nowhere(language);
    FrmMan& manual = *nowhere.find<FrmMan>();
    EXPECT_EQ(nowhere.label(manual, "lblPdf").text(), name);
    EXPECT_EQ(nowhere.label(manual, "lblPdfShd").text(), name);
    EXPECT_EQ(nowhere.label(manual, "lblTxt12").text(), nowhere.script.loadText(13130));

    const std::filesystem::path folder = nowhere.root / "manual";
    std::filesystem::create_directories(folder);
    ManualGame beside(language, folder);
    EXPECT_EQ(beside.label(*beside.find<FrmMan>(), "lblPdf").text(), name);  // not there yet
    std::ofstream(folder / name) << "%PDF-1.4\n";
    ManualGame found(language, folder);
    // Its path, or where that is too long for the line (a deep temporary folder), the path's end
    // from a folder on behind "…"; either way ending in the manual's folder and file.
    const std::string path = utf8Of(folder / name);
    const std::string shown = found.label(*found.find<FrmMan>(), "lblPdf").text();
    if (shown != path) {
      ASSERT_TRUE(shown.starts_with(kEllipsis)) << shown;
      const std::string end = shown.substr(kEllipsis.size());
      EXPECT_TRUE(end.starts_with(kSeparator) && path.ends_with(end)) << shown;
    }
    EXPECT_TRUE(shown.ends_with(kSeparator + "manual" + kSeparator + name)) << shown;
  }
}

TEST(ManualFile, ALongPathKeepsItsEndFromAFolderOn) {
  testing::TestGame game;
  std::filesystem::path folder = game.root;
  for (int i = 0; i < 8; ++i) folder /= "a-rather-long-folder-" + std::to_string(i);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "skarrow-manual-it.pdf") << "%PDF-1.4\n";
  const std::string shown = manualToOpen(folder, 2);
  EXPECT_EQ(shown, kEllipsis + kSeparator + "a-rather-long-folder-6" + kSeparator +
                       "a-rather-long-folder-7" + kSeparator + "skarrow-manual-it.pdf");
  EXPECT_EQ(manualToOpen(folder, 7), "skarrow-manual-en.pdf");  // a language it does not know
}

}  // namespace
}  // namespace skarrow

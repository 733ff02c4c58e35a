#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "MenuTestSupport.h"
#include "app/BestPlayersFlow.h"
#include "app/FrmInt.h"
#include "app/FrmLng.h"
#include "records/AtomicFile.h"
#include "script/SettingsSaving.h"
#include "support/FreshFolder.h"
#include "support/RecordingAudio.h"
#include "ui/Fakes.h"

namespace skarrow {
namespace {

namespace fs = std::filesystem;

// An installed game whose Data folder beside the program cannot be written: the records are
// written to the user's folder, and read beside the program until the user's folder has its own.
fs::path makeRoot() { return testing::makeFreshFolder("skarrow-installed"); }

struct InstalledGame {
  InstalledGame() {
    fs::create_directories(installed / "Sound");
    fs::create_directories(user);
  }
  ~InstalledGame() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  void put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }

  fs::path root = makeRoot();
  fs::path installed = root / "game" / "Data";
  fs::path user = root / "user" / "Data";
  ui::testing::Harness ui;
  testing::RecordingAudio audio;
  Script script{ui.app, audio, DataFolders{user, installed / "Sound", true, installed}};
};

TEST(InstalledDataTest, TheRecordsBesideTheProgramAreReadUntilTheUsersFolderHasItsOwn) {
  InstalledGame game;
  const std::string german = testing::settingsLine(1, true, 35);
  BestPlayers list = emptyBestPlayers();
  insertBestPlayer(list, 1, NewBestPlayer{"Mira", 4200, 17, 4, {2024, 5, 6}});
  game.put(game.installed / "Settings", german);
  game.put(game.installed / "BestPlayers", formatBestPlayersFile(list));

  game.ui.app.dispatch([&] { startProgram(game.script); });
  EXPECT_EQ(game.ui.app.find<FrmLng>(), nullptr) << "the player's settings were found";
  EXPECT_NE(game.ui.app.find<FrmInt>(), nullptr);
  EXPECT_EQ(game.script.settings.volumeMusic, 35);
  game.ui.app.dispatch([&] { readBestPlayers(game.script); });
  EXPECT_EQ(game.script.bestPlayers, list);
  EXPECT_FALSE(fs::exists(game.user / "Settings")) << "nothing is written only for being read";
  EXPECT_FALSE(fs::exists(game.user / "BestPlayers"));

  // From the first save on, the user's folder holds the record and it is read from there.
  game.script.settings.volumeMusic = 60;
  game.ui.app.dispatch([&] { saveSettings(game.script); });
  EXPECT_EQ(readWholeFile(game.user / "Settings"), testing::settingsLine(1, true, 60));
  EXPECT_EQ(readWholeFile(game.installed / "Settings"), german);
  EXPECT_EQ(game.script.recordToRead(kSettingsFile), game.user / "Settings");
}

}  // namespace
}  // namespace skarrow

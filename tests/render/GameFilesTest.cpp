#include "platform/sdlfree/GameFiles.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "records/AtomicFile.h"

namespace skarrow::platform::testing {
namespace {

namespace fs = std::filesystem;

class GameFilesFinding : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(bin);
    // Pictures under share and none under bin make this tree read as installed.
    fs::create_directories(share / "pictures");
  }
  // Declared before bin and share because both are built from its path, and members are
  // initialised in the order of declaration.
  TempFolder root;
  fs::path bin = root.path() / "usr" / "bin";
  fs::path share = root.path() / "usr" / "share" / "skarrow";
};

TEST_F(GameFilesFinding, TheInstalledGameFindsItsSharedFilesFromItsOwnFolder) {
  GameFiles files = findGameFiles(bin, "../share/skarrow");
  EXPECT_TRUE(files.installed);
  // Paths compare element by element, so an unresolved usr/bin/../share/skarrow would not be equal
  // to this.
  EXPECT_EQ(files.shared, share);
  EXPECT_EQ(files.sounds, share / "sound");

  // The build folder, with its pictures beside the program, comes first.
  fs::create_directory(bin / "pictures");
  files = findGameFiles(bin, "../share/skarrow");
  EXPECT_FALSE(files.installed);
  EXPECT_EQ(files.shared, bin);
  EXPECT_EQ(files.sounds, bin / "Data" / "Sound");
}

TEST_F(GameFilesFinding, TheManualsStandInTheDocumentationFolderInstalledAndBesideTheProgramBuilt) {
  EXPECT_EQ(findGameFiles(bin, "../share/skarrow", "../share/doc/skarrow").manual,
            root.path() / "usr" / "share" / "doc" / "skarrow");
  EXPECT_EQ(findGameFiles(bin, "../share/skarrow").manual, bin / "manual");
  fs::create_directory(bin / "pictures");
  EXPECT_EQ(findGameFiles(bin, "../share/skarrow", "../share/doc/skarrow").manual, bin / "manual");
}

TEST_F(GameFilesFinding, WithNeitherLayoutTheProgramsFolderIsUsed) {
  // From here ../share/skarrow leads to share/skarrow directly under the root, which does not
  // exist: the shared folder is under usr.
  const fs::path elsewhere = root.path() / "elsewhere";
  fs::create_directory(elsewhere);
  GameFiles files = findGameFiles(elsewhere, "../share/skarrow");
  EXPECT_FALSE(files.installed);
  EXPECT_EQ(files.shared, elsewhere);
}

TEST_F(GameFilesFinding, EachUserOfAnInstalledGameKeepsRecordsOfTheirOwnAndNothingInTheGame) {
  const GameFiles files = findGameFiles(bin, "../share/skarrow");
  const fs::path ann = root.path() / "ann" / "Skarrow";
  const fs::path bob = root.path() / "bob" / "Skarrow";
  const DataFolders forAnn = dataFoldersFor(files, ann);
  const DataFolders forBob = dataFoldersFor(files, bob);
  EXPECT_EQ(forAnn.records, ann / "Data");
  EXPECT_EQ(forBob.records, bob / "Data");
  EXPECT_TRUE(forAnn.recordsWritable && forBob.recordsWritable);
  EXPECT_EQ(forAnn.sounds, share / "sound");
  EXPECT_FALSE(fs::exists(share / "Data"));
  EXPECT_FALSE(fs::exists(bin / "Data"));

  // Without a home folder nothing is kept, and still nothing is written into the game.
  const DataFolders homeless = dataFoldersFor(files, "");
  EXPECT_FALSE(homeless.recordsWritable);
  // Tried in spite of the flag, so that the folder returned is shown to refuse a write as well.
  EXPECT_FALSE(writeFileAtomically(homeless.records / "Settings", "x"));
  EXPECT_FALSE(fs::exists(share / "Data"));
}

}  // namespace
}  // namespace skarrow::platform::testing

#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TemporaryFolder.h"

namespace skarrow::testing {

// A record file's place in a fresh folder, not yet written.
class RecordFileTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  std::filesystem::path file = folder / "Settings";
};

// A program's folder (made) and a user's data folder (not yet) side by side in a fresh folder.
class ProgramAndUserFoldersTest : public ::testing::Test {
 protected:
  TemporaryFolder root;
  std::filesystem::path program = root / "game";
  std::filesystem::path user = root / "user";
  void SetUp() override { std::filesystem::create_directory(program); }
};

}  // namespace skarrow::testing

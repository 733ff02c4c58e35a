#include "game/LevelTables.h"

#include <gtest/gtest.h>

namespace skarrow {
namespace {

class LevelTablesFilled : public ::testing::Test {
 protected:
  void SetUp() override { fillLevelTables(tables); }
  LevelTables tables;
};

TEST_F(LevelTablesFilled, SharesOfEveryOrdinarySectionAddUpToOne) {
  for (int level = 1; level <= LevelTables::kLevels; ++level) {
    for (int section = 1; section <= LevelTables::kOrdinarySections; ++section) {
      const SectionObjects& c = tables.objects(section, level);
      const float shares[] = {c.cubeShare,   c.pyramidShare, c.sphereShare, c.starShare,
                              c.copperShare, c.silverShare,  c.goldShare};
      float sum = 0;
      for (float share : shares) {
        EXPECT_GE(share, 0.0f);
        sum += share;
      }
      EXPECT_NEAR(sum, 1.0f, 1e-5f) << "level " << level << " section " << section;
      EXPECT_GT(c.maxObjects, 0) << "level " << level << " section " << section;
      EXPECT_LE(c.maxObjects, 284) << "no more objects than object images";
    }
  }
}

TEST_F(LevelTablesFilled, FinalSectionHoldsNoObjects) {
  for (int level = 1; level <= LevelTables::kLevels; ++level) {
    const SectionObjects& c = tables.objects(LevelTables::kSections, level);
    EXPECT_EQ(c.maxObjects, 0);
    for (float share : {c.cubeShare, c.pyramidShare, c.sphereShare, c.starShare, c.copperShare, c.silverShare,
                        c.goldShare})
      EXPECT_EQ(share, 0.0f) << "level " << level;
  }
}

TEST_F(LevelTablesFilled, CellsHoldTheDesignedValues) {
  // The corners of the grids, the largest cell, and the kinds a section rules out.
  EXPECT_EQ(tables.objects(1, 1).maxObjects, 90);
  EXPECT_EQ(tables.objects(9, 9).maxObjects, 240);
  EXPECT_EQ(tables.objects(1, 7).maxObjects, 284);
  EXPECT_EQ(tables.objects(6, 6).maxObjects, 277) << "the one dip in level 6";
  EXPECT_EQ(tables.objects(1, 1).cubeShare, 0.34f);
  EXPECT_EQ(tables.objects(9, 9).starShare, 0.50f);
  EXPECT_EQ(tables.objects(2, 8).goldShare, 0.04f);
  EXPECT_EQ(tables.objects(3, 5).silverShare, 0.08f);
  EXPECT_EQ(tables.objects(1, 1).starShare, 0.0f) << "no stars in the very first section";
  for (int section = 1; section <= 4; ++section) EXPECT_EQ(tables.objects(section, 1).goldShare, 0.0f);
  for (int section = 8; section <= 9; ++section) {
    const SectionObjects& c = tables.objects(section, 9);
    EXPECT_EQ(c.cubeShare + c.copperShare + c.silverShare + c.goldShare, 0.0f) << "section " << section;
  }
}

TEST_F(LevelTablesFilled, LevelCodesNameLevelsTwoToNine) {
  const char* codes[] = {"W7QA", "R2TB", "M5XC", "9KFD", "P4HE", "T8NG", "Z3UJ", "B6YK"};
  for (int level = 2; level <= 9; ++level) {
    EXPECT_EQ(tables.levelCode(level), codes[level - 2]);
    EXPECT_EQ(tables.levelForCode(codes[level - 2]), level);
  }
  for (int level : {-1, 0, 1, 10}) EXPECT_EQ(tables.levelCode(level), "") << "level " << level;
  for (const char* typed : {"", "w7qa", "W7Q", "W7QAX", "SAV1", "HXWM"})
    EXPECT_EQ(tables.levelForCode(typed), std::nullopt) << typed;
}

TEST(LevelTables, ReadOutsideTheTablesAsEmptyAndStartEmpty) {
  LevelTables tables;
  EXPECT_EQ(tables.objects(1, 1).maxObjects, 0) << "nothing before the tables are filled";
  EXPECT_EQ(tables.levelForCode("W7QA"), std::nullopt);
  fillLevelTables(tables);
  for (auto [section, level] : {std::pair{0, 1}, {11, 1}, {1, 0}, {1, 10}, {-3, -3}})
    EXPECT_EQ(tables.objects(section, level).maxObjects, 0) << section << "/" << level;
}

}  // namespace
}  // namespace skarrow

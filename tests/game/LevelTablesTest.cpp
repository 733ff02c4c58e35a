#include "script/LevelTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace skarrow {
namespace {

// Gives each test freshly filled tables of its own.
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
      // The shares are two-decimal values that single precision mostly cannot hold exactly, so
      // their sum may miss 1 by a little. In level 1, section 1 it is .34 + .22 + .11 + 0 + .22 +
      // .11 + 0.
      EXPECT_NEAR(sum, 1.0f, 1e-5f) << "level " << level << " section " << section;
      EXPECT_GT(c.maxObjects, 0) << "level " << level << " section " << section;
      // The limit is reached, not just approached: level 7, section 1 holds exactly 284.
      EXPECT_LE(c.maxObjects, 284) << "no more objects than object images";
    }
  }
}

TEST_F(LevelTablesFilled, FinalSectionHoldsNoObjects) {
  for (int level = 1; level <= LevelTables::kLevels; ++level) {
    const SectionObjects& c = tables.objects(LevelTables::kSections, level);
    EXPECT_EQ(c.maxObjects, 0);
    for (float share : {c.cubeShare, c.pyramidShare, c.sphereShare, c.starShare, c.copperShare,
                        c.silverShare, c.goldShare})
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
  for (int section = 1; section <= 4; ++section)
    EXPECT_EQ(tables.objects(section, 1).goldShare, 0.0f);
  for (int section = 8; section <= 9; ++section) {
    const SectionObjects& c = tables.objects(section, 9);
    EXPECT_EQ(c.cubeShare + c.copperShare + c.silverShare + c.goldShare, 0.0f)
        << "section " << section;
  }
}

// The designers' grids as they are written down: a row per level 1..9, a column per section 1..9.
struct Grid {
  const char* name;
  // A pointer to the member lets one loop check all seven share grids. The most objects are whole
  // numbers and do not fit this type, hence the null for them.
  float SectionObjects::*share;  // null for the most objects
  // Numbers parted by white space, level by level. Line breaks only make them readable; the
  // position alone decides the cell.
  const char* rows;
};

// The first grid has whole numbers, the others have shares with two decimals and no leading zero.
const Grid kGrids[] = {
    {"maxObjects", nullptr, R"(
      90 97 102 109 116 121 128 134 139
      146 152 158 165 171 176 180 186 191
      196 201 205 210 216 220 225 232 235
      241 242 243 246 249 249 252 255 256
      258 260 263 264 266 267 268 271 271
      273 274 275 275 278 277 281 282 282
      284 282 280 281 279 278 276 276 274
      273 271 272 269 269 265 263 262 260
      257 255 254 252 249 246 246 243 240)"},
    {"cube", &SectionObjects::cubeShare, R"(
      .34 .31 .27 .26 .25 .23 .22 .20 .19
      .18 .17 .16 .16 .15 .14 .13 .13 .13
      .12 .11 .11 .10 .10 .10 .09 .09 .09
      .08 .08 .08 .08 .07 .07 .07 .07 .07
      .07 .06 .06 .06 .06 .06 .05 .05 .05
      .05 .05 .04 .04 .04 .04 .04 .04 .04
      .04 .03 .03 .03 .03 .03 .03 .03 .03
      .02 .02 .02 .02 .02 .02 .02 .02 .01
      .01 .01 .01 .01 .01 .00 .00 .00 .00)"},
    {"pyramid", &SectionObjects::pyramidShare, R"(
      .22 .23 .24 .25 .25 .25 .25 .27 .26
      .28 .27 .28 .28 .27 .29 .30 .29 .29
      .30 .33 .32 .34 .33 .32 .33 .33 .32
      .33 .32 .32 .32 .31 .32 .30 .30 .28
      .28 .28 .27 .27 .26 .26 .26 .25 .25
      .24 .24 .24 .23 .23 .23 .22 .22 .21
      .21 .21 .21 .20 .20 .20 .20 .20 .20
      .19 .19 .19 .19 .19 .18 .18 .18 .18
      .18 .18 .18 .17 .17 .17 .17 .17 .17)"},
    {"sphere", &SectionObjects::sphereShare, R"(
      .11 .12 .13 .14 .15 .15 .16 .16 .17
      .17 .18 .18 .18 .19 .19 .19 .20 .20
      .20 .21 .21 .21 .22 .22 .22 .22 .23
      .23 .24 .24 .24 .25 .25 .26 .26 .27
      .27 .28 .28 .28 .28 .30 .30 .31 .30
      .30 .32 .32 .33 .32 .33 .34 .33 .35
      .34 .35 .35 .35 .35 .35 .34 .34 .34
      .34 .34 .34 .34 .33 .34 .33 .34 .33
      .33 .33 .33 .33 .33 .33 .33 .33 .33)"},
    {"star", &SectionObjects::starShare, R"(
      .00 .02 .03 .05 .05 .07 .07 .08 .09
      .10 .10 .11 .11 .12 .12 .13 .13 .14
      .14 .14 .15 .15 .15 .16 .16 .16 .17
      .17 .17 .18 .18 .19 .19 .20 .20 .21
      .21 .22 .22 .22 .23 .23 .24 .24 .24
      .25 .25 .26 .26 .27 .27 .27 .28 .28
      .29 .29 .30 .31 .31 .32 .33 .33 .34
      .36 .35 .35 .36 .37 .39 .40 .39 .41
      .42 .43 .44 .45 .46 .48 .49 .50 .50)"},
    {"copper", &SectionObjects::copperShare, R"(
      .22 .22 .22 .20 .20 .20 .20 .19 .19
      .18 .18 .18 .18 .18 .17 .16 .16 .15
      .14 .13 .13 .12 .12 .12 .11 .11 .10
      .10 .10 .09 .09 .09 .08 .08 .08 .08
      .08 .07 .07 .07 .07 .06 .06 .06 .06
      .06 .05 .05 .05 .05 .05 .05 .05 .04
      .04 .04 .04 .04 .04 .03 .03 .03 .03
      .03 .03 .03 .02 .02 .02 .02 .02 .02
      .02 .01 .01 .01 .01 .00 .00 .00 .00)"},
    {"silver", &SectionObjects::silverShare, R"(
      .11 .10 .11 .10 .09 .09 .09 .09 .09
      .08 .09 .08 .08 .08 .08 .08 .08 .07
      .08 .07 .07 .07 .07 .07 .07 .07 .07
      .07 .07 .07 .07 .07 .07 .07 .07 .07
      .07 .07 .08 .08 .08 .07 .07 .07 .07
      .07 .06 .06 .06 .06 .05 .05 .05 .05
      .05 .05 .04 .04 .04 .04 .04 .04 .03
      .03 .03 .03 .03 .03 .02 .02 .02 .02
      .02 .02 .01 .01 .01 .01 .00 .00 .00)"},
    {"gold", &SectionObjects::goldShare, R"(
      .00 .00 .00 .00 .01 .01 .01 .01 .01
      .01 .01 .01 .01 .01 .01 .01 .01 .02
      .02 .01 .01 .01 .01 .01 .02 .02 .02
      .02 .02 .02 .02 .02 .02 .02 .02 .02
      .02 .02 .02 .02 .02 .02 .02 .02 .03
      .03 .03 .03 .03 .03 .03 .03 .03 .03
      .03 .03 .03 .03 .03 .03 .03 .03 .03
      .03 .04 .04 .04 .04 .03 .03 .03 .03
      .02 .02 .02 .02 .01 .01 .01 .00 .00)"},
};

// Every cell of every grid, the shares as the single-precision values of their two decimals.
TEST_F(LevelTablesFilled, EveryCellHoldsItsDesignedValue) {
  for (const Grid& grid : kGrids) {
    std::istringstream rows(grid.rows);
    for (int level = 1; level <= LevelTables::kLevels; ++level) {
      for (int section = 1; section <= LevelTables::kOrdinarySections; ++section) {
        std::string written;
        ASSERT_TRUE(rows >> written) << grid.name;
        const SectionObjects& cell = tables.objects(section, level);
        if (grid.share)
          EXPECT_EQ(cell.*grid.share, std::stof(written))
              << grid.name << " level " << level << " section " << section;
        else
          EXPECT_EQ(cell.maxObjects, std::stoi(written))
              << "level " << level << " section " << section;
      }
    }
  }
}

// In every section the kinds follow each other without gap or overlap: a draw on a bound is the
// kind below, the next single-precision draw above it the next kind with a share. The bounds are
// the shares summed in single precision, up from 0 (cube, pyramid, sphere, star) and down from 1
// (gold, silver); the stars' upper bound is also the copper coins' lower one. A kind whose share
// is 0 never comes, not even for a draw of 0.
TEST_F(LevelTablesFilled, EveryDrawPicksExactlyOneKindOfTheSection) {
  for (int level = 1; level <= LevelTables::kLevels; ++level) {
    for (int section = 1; section <= LevelTables::kOrdinarySections; ++section) {
      const SectionObjects& c = tables.objects(section, level);
      const float shares[7] = {c.cubeShare,   c.pyramidShare, c.sphereShare, c.starShare,
                               c.copperShare, c.silverShare,  c.goldShare};
      const float up[7] = {c.cubeShare,
                           c.cubeShare + c.pyramidShare,
                           c.cubeShare + c.pyramidShare + c.sphereShare,
                           c.cubeShare + c.pyramidShare + c.sphereShare + c.starShare,
                           1.0f - c.goldShare - c.silverShare,
                           1.0f - c.goldShare,
                           1.0f};
      const ObjectKindBounds kinds(c);
      int first = 0, last = 6;
      while (shares[first] == 0) ++first;
      while (shares[last] == 0) --last;
      EXPECT_EQ(kinds.kindFor(0.0f), first) << "level " << level << " section " << section;
      EXPECT_EQ(kinds.kindFor(std::nextafter(1.0f, 0.0f)), last)
          << "level " << level << " section " << section;
      int below = first;
      for (int kind = first + 1; kind < 7; ++kind) {
        if (shares[kind] == 0) continue;
        const float bound = up[below];
        EXPECT_EQ(kinds.kindFor(bound), below)
            << "level " << level << " section " << section << " kind " << kind;
        EXPECT_EQ(kinds.kindFor(std::nextafter(bound, 1.0f)), kind)
            << "level " << level << " section " << section << " kind " << kind;
        below = kind;
      }
    }
  }
}

TEST_F(LevelTablesFilled, LevelCodesNameLevelsTwoToNine) {
  const char* codes[] = {"W7QA", "R2TB", "M5XC", "9KFD", "P4HE", "T8NG", "Z3UJ", "B6YK"};
  for (int level = 2; level <= 9; ++level) {
    // The list begins with level 2, so level 2 reads entry 0 and level 9 reads entry 7.
    EXPECT_EQ(tables.levelCode(level), codes[level - 2]);
    EXPECT_EQ(tables.levelForCode(codes[level - 2]), level);
  }
  // Level 1 has no code, and levels outside the game are answered with an empty text.
  for (int level : {-1, 0, 1, 10}) EXPECT_EQ(tables.levelCode(level), "") << "level " << level;
  // A code must match in full: small letters, a missing letter or an extra one find no level, and
  // neither does the empty text.
  for (const char* typed : {"", "w7qa", "W7Q", "W7QAX", "SAV1", "HXWM"})
    EXPECT_EQ(tables.levelForCode(typed), std::nullopt) << typed;
}

TEST(LevelTables, ReadOutsideTheTablesAsEmptyAndStartEmpty) {
  LevelTables tables;
  // Read before the filling on purpose, so the two checks see the tables as they are constructed.
  EXPECT_EQ(tables.objects(1, 1).maxObjects, 0) << "nothing before the tables are filled";
  EXPECT_EQ(tables.levelForCode("W7QA"), std::nullopt);
  fillLevelTables(tables);
  // Only the first pair names its type, and the others take it from there. The pairs step just
  // over each edge, sections 0 and 11 and levels 0 and 10, and the last one is negative in both.
  for (auto [section, level] : {std::pair{0, 1}, {11, 1}, {1, 0}, {1, 10}, {-3, -3}})
    EXPECT_EQ(tables.objects(section, level).maxObjects, 0) << section << "/" << level;
}

}  // namespace
}  // namespace skarrow

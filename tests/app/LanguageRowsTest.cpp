#include "app/LanguageRows.h"

#include <gtest/gtest.h>

namespace skarrow {
namespace {

// Three languages stand where the screens put them; a fourth shares the same room evenly: the
// chooser's tops from 96 to 160 a third of 64 apart, the settings' options 229 / 4 = 57.25 apart
// around the box's middle 132.5, 57 wide each (so "Français" is not cut).
TEST(LanguageRows, ThreeInTheScreensOwnPlacesAndFourEvenlyInTheSameRoom) {
  struct Case {
    std::vector<int> order;
    std::vector<float> tops, lefts;
    float width;
  };
  const Case cases[] = {
      {{1, 0, 2}, {96, 128, 160}, {32, 104, 176}, 57},
      {{1, 0, 3, 2},
       {96, 96 + 64 / 3.0f, 96 + 128 / 3.0f, 160},
       {18.125f, 75.375f, 132.625f, 189.875f},
       57},
  };
  for (const Case& c : cases) {
    const std::vector<LanguagePlace> rows = chooserRows(c.order);
    const std::vector<LanguagePlace> columns = settingsColumns(c.order);
    ASSERT_EQ(rows.size(), c.order.size());
    ASSERT_EQ(columns.size(), c.order.size());
    for (size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(rows[i].language, c.order[i]);
      EXPECT_FLOAT_EQ(rows[i].at, c.tops[i]) << i;
      EXPECT_EQ(columns[i].language, c.order[i]);
      EXPECT_FLOAT_EQ(columns[i].at, c.lefts[i]) << i;
      EXPECT_FLOAT_EQ(columns[i].width, c.width) << i;
    }
  }
}

}  // namespace
}  // namespace skarrow

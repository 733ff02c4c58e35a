#include "script/ScreenMap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace skarrow {
namespace {

TEST(ScreenMapTest, ScreensStandWhereTheMapPutsThem) {
  struct Case {
    const char* name;
    float x, y;
  } cases[] = {
      {"frmInt", 384, 288},  // small dialogs in the middle
      {"frmSet", 256, 192},  // large dialogs too
      {"frmMnu", 0, 0},      // the menu fills the desktop
      {"frmCod", 384, 416},  // code entry: relative to the menu
      {"frmInf", 0, 384},    // credits: the menu's lower half
  };
  for (const Case& c : cases) {
    ui::Point p = placeOnDesktop(screenEntry(c.name));
    EXPECT_EQ(p.x, c.x) << c.name;
    EXPECT_EQ(p.y, c.y) << c.name;
  }
}

TEST(ScreenMapTest, OnlySixScreensStandInTheTaskBarAndUnknownNamesAreRefused) {
  int inTaskbar = 0;
  for (const char* name :
       {"frmInt", "frmLng", "BlackScreen", "frmMnu", "frmCod", "frmTop", "frmMan", "frmMus",
        "frmSet", "frmInf", "frmExt",      "frmOut", "frmMsg", "frmGam", "frmShp", "frmSec",
        "frmPau", "frmCcl", "frmOvr",      "frmMad", "frmNam", "frmPal"})
    inTaskbar += screenEntry(name).inTaskbar;
  EXPECT_EQ(inTaskbar, 6);
  EXPECT_THROW(screenEntry("frmXyz"), std::logic_error);
}

}  // namespace
}  // namespace skarrow

#include "platform/sdlfree/PicturesFolder.h"

#include <gtest/gtest.h>

#include "system/UserDirs.h"

namespace skarrow::platform {
namespace {

TEST(PicturesFolder, ReadsTheFolderTheDesktopNamesAndNothingElse) {
  const std::filesystem::path home = "/home/ann";
  struct Case {
    const char* text;
    const char* folder;
  };
  // When the setting occurs twice the later line wins: Old and then New gives New.
  const Case cases[] = {
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/ann/Pictures"},
      {"# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n",
       "/home/ann/Bilder"},
      {"XDG_PICTURES_DIR=\"/srv/pictures/ann\"", "/srv/pictures/ann"},
      {"  XDG_PICTURES_DIR=\"$HOME/My \\\"Shots\\\"\"\n", "/home/ann/My \"Shots\""},
      {"XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"\n", "/home/ann/New"},
      {"XDG_PICTURES_DIR=\"$HOME/\"\n", ""},  // switched off
      {"XDG_PICTURES_DIR=\"$HOME\"\n", ""},
      {"#XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", ""},
      {"XDG_PICTURES_DIR=$HOME/Pictures\n", ""},    // not quoted
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\n", ""},  // never closed
      {"XDG_PICTURES_DIR=\"Pictures\"\n", ""},      // relative
      {"XDG_PICTURES_DIR=\"$HOMEWORK/Pictures\"\n", ""},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(picturesFolderIn(c.text, home), std::filesystem::path(c.folder)) << c.text;
  // Without a home folder $HOME cannot be filled in, and the result must be empty, not /Pictures.
  EXPECT_EQ(picturesFolderIn("XDG_PICTURES_DIR=\"$HOME/Pictures\"", ""), std::filesystem::path());
}

TEST(PicturesFolder, AScreenshotIsNamedByDateAndTimeAndLaterShotsOfOneSecondAreNumbered) {
  std::tm moment{};
  moment.tm_year = 2026 - 1900;
  // Months count from 0 in std::tm, so 4 is May and is printed as 05.
  moment.tm_mon = 4;
  moment.tm_mday = 1;
  moment.tm_hour = 9;
  moment.tm_min = 3;
  moment.tm_sec = 7;
  EXPECT_EQ(screenshotName(moment), "skarrow-2026-05-01-09-03-07.png");
  EXPECT_EQ(screenshotName(moment, 2), "skarrow-2026-05-01-09-03-07-2.png");
}

}  // namespace
}  // namespace skarrow::platform

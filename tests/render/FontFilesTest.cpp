#include <gtest/gtest.h>

#include <set>

#include "platform/FontFiles.h"

namespace skarrow::platform {
namespace {

using ui::FontFace;

struct Case {
  FontFace face;
  bool bold, italic;
  const char* file;  // "" = none
  bool addBold, addItalic;
};

void check(const std::set<std::string>& present, std::initializer_list<Case> cases) {
  auto exists = [&](const std::filesystem::path& p) { return present.count(p.string()) != 0; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + (c.bold ? " bold" : "") + (c.italic ? " italic" : ""));
    auto choice = chooseFontFile(c.face, c.bold, c.italic, "fonts", exists);
    if (std::string(c.file).empty()) {
      EXPECT_FALSE(choice);
      continue;
    }
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->file.string(), c.file);
    EXPECT_EQ(choice->addBold, c.addBold);
    EXPECT_EQ(choice->addItalic, c.addItalic);
  }
}

TEST(FontFiles, TheGamesOwnFilesServeEachStyleWithTheBestFittingFile) {
  check({"fonts/Title.ttf", "fonts/Body.ttf", "fonts/BodyBold.ttf", "fonts/Command.ttf",
         "fonts/Heavy.ttf", "fonts/HeavyItalic.ttf"},
        {
            {FontFace::Title, true, false, "fonts/Title.ttf", false, false},
            {FontFace::Body, false, false, "fonts/Body.ttf", false, false},
            {FontFace::Body, true, false, "fonts/BodyBold.ttf", false, false},
            {FontFace::Body, true, true, "fonts/BodyBold.ttf", false, true},
            {FontFace::Command, false, false, "fonts/Command.ttf", false, false},
            {FontFace::Command, true, false, "fonts/Command.ttf", true, false},
            {FontFace::Heavy, true, true, "fonts/HeavyItalic.ttf", false, false},
            {FontFace::Heavy, true, false, "fonts/Heavy.ttf", false, false},
        });
}

TEST(FontFiles, MissingFilesFallBackToTheFacesOtherFileThenToSystemFontsThenToNothing) {
  const std::string sys = "/usr/share/fonts/truetype/dejavu/";
  check(
      {"fonts/Body.ttf", sys + "DejaVuSerif-Bold.ttf", sys + "DejaVuSans-BoldOblique.ttf"},
      {
          {FontFace::Body, true, false, "fonts/Body.ttf", true, false},
          {FontFace::Title, true, false, (sys + "DejaVuSerif-Bold.ttf").c_str(), false, false},
          {FontFace::Heavy, true, true, (sys + "DejaVuSans-BoldOblique.ttf").c_str(), false, false},
          {FontFace::Command, false, false, "", false, false},
      });
}

}  // namespace
}  // namespace skarrow::platform

namespace skarrow::platform {
namespace {

TEST(FontFiles, TheDesignedHeavyFaceIsUsedWhereTheSystemHasIt) {
  check({"fonts/Heavy.ttf", "fonts/HeavyItalic.ttf",
         "/usr/share/fonts/truetype/msttcorefonts/Arial_Black.ttf"},
        {{FontFace::Heavy, true, true, "/usr/share/fonts/truetype/msttcorefonts/Arial_Black.ttf",
          false, true},
         {FontFace::Body, true, false, "", false, false}});
}

}  // namespace
}  // namespace skarrow::platform

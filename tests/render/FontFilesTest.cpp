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

#include <fstream>

#include "RenderFixture.h"
#include "platform/SdlFonts.h"

namespace skarrow::platform {
namespace {

// A file that is there but is no font (a damaged copy, a link into a font package that changed)
// is passed over like a missing one: the face's other file draws the text.
TEST(FontFiles, AFileThatWillNotOpenFallsBackAsAMissingOneDoes) {
  testing::TempFolder folder;
  std::ofstream(folder.path() / "Body.ttf") << "not a font";
  std::filesystem::copy_file(testing::gameFontsFolder() / "BodyBold.ttf",
                             folder.path() / "BodyBold.ttf");
  SdlFonts broken(folder.path());
  SdlFonts whole(testing::gameFontsFolder());
  const ui::FontSpec body{ui::FontFace::Body, 12.0f, false};
  const ui::FontSpec bold{ui::FontFace::Body, 12.0f, true};
  ASSERT_NE(broken.open(body), nullptr);
  EXPECT_EQ(broken.measure("Best Players", body).w,
            whole.measure("Best Players", bold).w);
  EXPECT_NE(broken.open(body), nullptr);  // and again from what it remembers
}

}  // namespace
}  // namespace skarrow::platform

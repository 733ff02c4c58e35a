#include "platform/sdlfree/FontFiles.h"

#include <gtest/gtest.h>

#include <set>

namespace skarrow::platform {
namespace {

using ui::FontFace;

struct Case {
  FontFace face;
  bool bold, italic;
  std::filesystem::path file;  // empty = none
  bool addBold, addItalic;
};

// The game's own files in "fonts"; the system's in folders of its own, named alike on every
// system (each system's real folders are its own small file).
const std::filesystem::path kOwn = "fonts";
const SystemFontFolders kSystem{"named", "system"};

void check(const std::set<std::filesystem::path>& present, std::initializer_list<Case> cases,
           const SystemFontFolders& system = kSystem) {
  auto exists = [&](const std::filesystem::path& p) { return present.count(p) != 0; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string() + (c.bold ? " bold" : "") + (c.italic ? " italic" : ""));
    auto choice = chooseFontFile(c.face, c.bold, c.italic, kOwn, system, exists);
    if (c.file.empty()) {
      EXPECT_FALSE(choice);
      continue;
    }
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->file, c.file);
    EXPECT_EQ(choice->addBold, c.addBold);
    EXPECT_EQ(choice->addItalic, c.addItalic);
  }
}

TEST(FontFiles, TheGamesOwnFilesServeEachStyleWithTheBestFittingFile) {
  check({kOwn / "Title.ttf", kOwn / "Body.ttf", kOwn / "BodyBold.ttf", kOwn / "Command.ttf",
         kOwn / "Heavy.ttf", kOwn / "HeavyItalic.ttf"},
        {
            {FontFace::Title, true, false, kOwn / "Title.ttf", false, false},
            {FontFace::Body, false, false, kOwn / "Body.ttf", false, false},
            {FontFace::Body, true, false, kOwn / "BodyBold.ttf", false, false},
            {FontFace::Body, true, true, kOwn / "BodyBold.ttf", false, true},
            {FontFace::Command, false, false, kOwn / "Command.ttf", false, false},
            {FontFace::Command, true, false, kOwn / "Command.ttf", true, false},
            {FontFace::Heavy, true, true, kOwn / "HeavyItalic.ttf", false, false},
            {FontFace::Heavy, true, false, kOwn / "Heavy.ttf", false, false},
        });
}

TEST(FontFiles, MissingFilesFallBackToTheFacesOtherFileThenToSystemFontsThenToNothing) {
  const std::filesystem::path sys = kSystem.standIns;
  // Linux's stand-ins (DejaVu) and Windows' (Times New Roman, Arial), each where its system has it.
  check({kOwn / "Body.ttf", sys / "DejaVuSerif-Bold.ttf", sys / "DejaVuSans-BoldOblique.ttf"},
        {
            {FontFace::Body, true, false, kOwn / "Body.ttf", true, false},
            {FontFace::Title, true, false, sys / "DejaVuSerif-Bold.ttf", false, false},
            {FontFace::Heavy, true, true, sys / "DejaVuSans-BoldOblique.ttf", false, false},
            {FontFace::Command, false, false, "", false, false},
        });
  check({sys / "times.ttf", sys / "timesbd.ttf", sys / "arial.ttf", sys / "arialbd.ttf"},
        {
            {FontFace::Title, true, false, sys / "timesbd.ttf", false, false},
            {FontFace::Body, false, false, sys / "times.ttf", false, false},
            {FontFace::Body, true, true, sys / "timesbd.ttf", false, true},
            {FontFace::Command, true, false, sys / "arialbd.ttf", false, false},
            {FontFace::Heavy, true, true, sys / "arialbd.ttf", false, true},
        });
  // A system without font folders (the browser) looks nowhere, not in the working folder.
  check({"DejaVuSerif.ttf", "arialbd.ttf"},
        {{FontFace::Body, false, false, "", false, false},
         {FontFace::Heavy, true, false, "", false, false}},
        SystemFontFolders{});
}

}  // namespace
}  // namespace skarrow::platform

namespace skarrow::platform {
namespace {

TEST(FontFiles, TheDesignedHeavyFaceIsUsedWhereTheSystemHasIt) {
  const std::filesystem::path named = kSystem.namedFaces;
  // As Debian's core fonts name its file, and as Windows does.
  for (const char* file : {"Arial_Black.ttf", "ariblk.ttf"}) {
    check({kOwn / "Heavy.ttf", kOwn / "HeavyItalic.ttf", named / file},
          {{FontFace::Heavy, true, true, named / file, false, true},
           {FontFace::Body, true, false, "", false, false}});
  }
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
  EXPECT_EQ(broken.measure("Best Players", body).w, whole.measure("Best Players", bold).w);
  EXPECT_NE(broken.open(body), nullptr);  // and again from what it remembers
}

}  // namespace
}  // namespace skarrow::platform

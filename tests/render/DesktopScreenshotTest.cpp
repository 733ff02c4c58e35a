#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

#include "RenderFixture.h"
#include "platform/PictureCache.h"
#include "platform/linux/ScreenshotWriter.h"
#include "platform/sdlfree/PicturesFolder.h"
#include "system/System.h"

namespace skarrow::platform::testing {
namespace {

namespace fs = std::filesystem;

// Fills the dialog against a black desktop, so one pixel tells whether a point lies inside it.
constexpr ui::Color kGround = ui::colors::kDialogGreen;

// Sorted because directory_iterator gives entries in no set order, while the tests compare them by
// index.
std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class DesktopScreenshot : public RenderTest {
 protected:
  // A picture of the whole desktop with one dialog on it, as the capture takes it.
  SurfacePtr desktopPicture() {
    show(256, 192, [](TestScreen& s) { s.backColor = kGround; });
    return shot();
  }
  TempFolder out;
};

TEST_F(DesktopScreenshot, TakesTheWholeDesktopOneToOneFromTheWindowsRendererAndLeavesItsFrame) {
  show(256, 192, [](TestScreen& s) { s.backColor = kGround; });
  // The window's renderer, drawing the desktop half as large again on a 1536 x 1152 display.
  SurfacePtr display(SDL_CreateRGBSurfaceWithFormat(0, 1536, 1152, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(display.get()));
  SdlRenderer drawer(renderer.get(), fonts, pictures.path());
  SDL_RenderSetScale(renderer.get(), 1.5f, 1.5f);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  drawer.draw(app);
  SDL_RenderPresent(renderer.get());

  // The renderer still has its scale of 1.5 here, and the capture must come out unscaled all the
  // same.
  SurfacePtr picture = captureDesktop(drawer, app);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 1024);
  EXPECT_EQ(picture->h, 768);
  // Centred on 1024 x 768, the 256 x 192 dialog covers x 384 to 639 and y 288 to 479. The four
  // points lie just inside and just outside two opposite corners.
  EXPECT_EQ(pixel(picture.get(), 384, 288), kGround);  // the dialog's corner, 1:1
  EXPECT_EQ(pixel(picture.get(), 639, 479), kGround);
  EXPECT_EQ(pixel(picture.get(), 640, 480), ui::colors::kBlack);
  EXPECT_EQ(pixel(picture.get(), 383, 287), ui::colors::kBlack);

  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer.get(), &scaleX, &scaleY);
  EXPECT_EQ(scaleX, 1.5f);
  // Null is the default target; with a texture still set, the window's next frame would be drawn
  // into that instead.
  EXPECT_EQ(SDL_GetRenderTarget(renderer.get()), nullptr);
  // At 1.5 the dialog's corner (384, 288) falls on (576, 432), between the two points checked.
  EXPECT_EQ(pixel(display.get(), 577, 433), kGround) << "the window's frame is left as it was";
  EXPECT_EQ(pixel(display.get(), 575, 431), ui::colors::kBlack);
}

TEST_F(DesktopScreenshot, WritesPngFilesNamedByTheMomentIntoThePicturesFolder) {
  const fs::path folder = out.path() / "Pictures";
  fs::create_directory(folder);
  const std::time_t moment = 1770000000;
  std::vector<fs::path> told;  // by the writer's thread, read once it is done
  {
    ScreenshotWriter writer(
        out.path() / "records", [&] { return folder; },
        [&](const fs::path& file) { told.push_back(file); });
    ASSERT_TRUE(writer.save(desktopPicture(), moment));
    ASSERT_TRUE(writer.save(desktopPicture(), moment));
    writer.waitUntilDone();
  }
  const std::optional<std::tm> taken = localTimeOf(moment);
  ASSERT_TRUE(taken.has_value());
  const std::tm& local = *taken;
  const std::vector<fs::path> files = filesIn(folder);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].filename(), screenshotName(local, 2));
  EXPECT_EQ(files[1].filename(), screenshotName(local, 1));
  EXPECT_EQ(told, (std::vector<fs::path>{files[1], files[0]})) << "each file told once written";
  SurfacePtr back = loadPng(files[1]);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->w, 1024);
  EXPECT_EQ(back->h, 768);
  EXPECT_EQ(pixel(back.get(), 400, 300), kGround);
  EXPECT_EQ(pixel(back.get(), 10, 10), ui::colors::kBlack);
}

TEST_F(DesktopScreenshot, FallsBackToTheRecordsFolderWithoutAPicturesFolderThatCanBeWritten) {
  const fs::path records = out.path() / "records";
  fs::create_directory(records);
  const fs::path notAFolder = out.path() / "Pictures";
  std::ofstream(notAFolder) << "a file where the folder should be";
  // Two ways of having no usable folder: an empty path, and a path that belongs to a plain file.
  // Each round has a new writer but the same moment, and the second picture must not overwrite the
  // first, hence two files at the end.
  for (const fs::path& pictures : {fs::path(), notAFolder}) {
    ScreenshotWriter writer(records, [&] { return pictures; });
    ASSERT_TRUE(writer.save(desktopPicture(), 1770000000));
    writer.waitUntilDone();
  }
  EXPECT_EQ(filesIn(records).size(), 2u);
}

// The App's notice stands in a dark box at the foot of the topmost screen in the window, for its
// time only, and never in a screenshot.
TEST_F(DesktopScreenshot, TheNoticeShowsInTheWindowForAWhileButNotInTheScreenshot) {
  show(256, 192, [](TestScreen& s) { s.backColor = kGround; });
  app.showNotice("Screenshot saved: skarrow.png");
  SurfacePtr display(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(display.get()));
  SdlRenderer drawer(renderer.get(), fonts, pictures.path());
  // The notice goes on after the desktop; drawn before it, the dialog would cover the box.
  auto frame = [&] {
    drawer.draw(app);
    drawer.drawNotice(app, {0, 0});
    SDL_RenderPresent(renderer.get());
  };
  frame();
  // The box's lower edge lies 12 pixels above the dialog's foot (288 + 192), centred on 512.
  EXPECT_EQ(pixel(display.get(), 512, 467), ui::colors::kGold);
  EXPECT_NE(pixel(display.get(), 512, 462), kGround);
  EXPECT_EQ(pixel(display.get(), 512, 475), kGround);
  SurfacePtr picture = captureDesktop(drawer, app);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(pixel(picture.get(), 512, 462), kGround);

  // One millisecond short of its time the notice still stands; the next one removes it.
  app.advanceTo(app.now() + ui::App::kNoticeMs - 1);
  EXPECT_FALSE(app.notice().empty());
  app.advanceTo(app.now() + 1);
  EXPECT_TRUE(app.notice().empty());
  frame();
  EXPECT_EQ(pixel(display.get(), 512, 462), kGround);
}

}  // namespace
}  // namespace skarrow::platform::testing

#include "platform/sdlfree/SceneHash.h"

#include <gtest/gtest.h>

#include <functional>

#include "ui/Fakes.h"
#include "ui/Gallery.h"

namespace skarrow::platform {
namespace {

struct Scene : ui::Screen {
  explicit Scene(ui::App& app) : ui::Screen(app, "scene", 256, 192) {
    label = &addLabelWithTwin("lblTxt", {16, 16, 200, 20}, {}, 2, ui::colors::kBlack, "Hello");
    image = &addImage("imgKey", 40, 60, ui::Gallery::get("Key"));
    box = &addPictureBox("picSpd", {10, 100, 32, 40});
    hidden = &addLabel("lblHidden", {0, 0, 50, 20}, {}, "quiet");
    // Hidden from the start, so new text in it must leave the hash alone.
    hidden->visible = false;
  }
  ui::Label* label;
  ui::Image* image;
  ui::PictureBox* box;
  ui::Label* hidden;
};

TEST(SceneHashTest, ChangesExactlyWhenSomethingVisibleChanges) {
  ui::testing::Harness h;
  Scene& scene = h.app.screen<Scene>([&] { return new Scene(h.app); });
  h.app.dispatch([&] { h.app.show(scene); });

  struct Case {
    const char* what;
    std::function<void()> change;
    // Whether the hash has to differ; a move of half a pixel already counts.
    bool visible;
  } cases[] = {
      {"nothing", [] {}, false},
      {"a hidden label's text", [&] { scene.hidden->setText("still quiet"); }, false},
      {"a label's text", [&] { scene.label->setText("World"); }, true},
      {"a label's colour", [&] { scene.label->setColor(ui::colors::kGold); }, true},
      {"an image's picture", [&] { scene.image->setPicture(ui::Gallery::get("Cube")); }, true},
      {"a position", [&] { scene.image->left += 0.5f; }, true},
      {"a stroke", [&] { scene.box->drawLine(0, 0, 10, 10, ui::colors::kGreen); }, true},
      {"visibility", [&] { scene.label->visible = false; }, true},
      {"the background", [&] { scene.backPicture = ui::Gallery::get("BackgroundSmall"); }, true},
  };
  for (const Case& c : cases) {
    // Taken afresh for each case because the changes pile up on one scene. Their order matters:
    // the label is hidden after its text and colour have been tried, while those changes could
    // still be seen.
    uint64_t before = sceneHash(h.app);
    c.change();
    EXPECT_EQ(sceneHash(h.app) != before, c.visible) << c.what;
  }
}

}  // namespace
}  // namespace skarrow::platform

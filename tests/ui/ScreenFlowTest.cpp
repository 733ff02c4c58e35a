#include <gtest/gtest.h>

#include "Fakes.h"
#include "ui/KeyCodes.h"

namespace skarrow::ui {
namespace {

std::vector<std::string> journal;

struct Dialog : Screen {
  // Static, so the count survives the closing of a dialog and shows whether the next one loaded
  // again.
  static inline int loads = 0;
  explicit Dialog(App& app) : Screen(app, "dialog", 256, 192) {}
  void load() override {
    ++loads;
    note = &addLabel("lblNote", {16, 16, 100, 20}, {});
  }
  void activate() override { journal.push_back("dialog activated"); }
  void keyUp(int key) override { journal.push_back("dialog key " + std::to_string(key)); }
  // Null until load has run, and set to a new empty label by each load; a test must not touch it
  // before the dialog has been loaded.
  Label* note = nullptr;
};

struct Menu : Screen {
  explicit Menu(App& app) : Screen(app, "menu", 1024, 768) {}
  void activate() override { journal.push_back("menu activated"); }
  void keyUp(int key) override { journal.push_back("menu key " + std::to_string(key)); }
};

class ScreenFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    Dialog::loads = 0;
  }
  testing::Harness h;
  Menu& menu() {
    return h.app.screen<Menu>([&] { return new Menu(h.app); });
  }
  Dialog& dialog() {
    return h.app.screen<Dialog>([&] { return new Dialog(h.app); });
  }
};

TEST_F(ScreenFlowTest, ModalContinuationRunsAsItsOwnEventAfterTheDialogGoes) {
  h.app.dispatch([&] {
    h.app.show(menu());
    h.app.showModal(dialog(), [&] { journal.push_back("continued"); });
    journal.push_back("after showModal");
  });
  h.app.keyUp(keys::kEscape);  // only the modal dialog takes keys
  h.app.dispatch([&] {
    h.app.hide(dialog());
    journal.push_back("after hide");
  });
  EXPECT_EQ(journal,
            (std::vector<std::string>{"after showModal", "dialog activated", "dialog key 27",
                                      "after hide", "continued", "menu activated"}));
}

TEST_F(ScreenFlowTest, HideKeepsStateWhileCloseLosesItAndLoadsAfresh) {
  h.app.dispatch([&] {
    h.app.show(menu());
    h.app.show(dialog());
  });
  dialog().note->setText("kept");
  h.app.dispatch([&] { h.app.hide(dialog()); });
  h.app.dispatch([&] { h.app.show(dialog()); });
  EXPECT_EQ(dialog().note->text(), "kept");
  EXPECT_EQ(Dialog::loads, 1);
  h.app.dispatch([&] { h.app.close(dialog()); });
  // This has to come before the next use of dialog(), which would create the screen again.
  EXPECT_EQ(h.app.find<Dialog>(), nullptr);
  EXPECT_EQ(dialog().note->text(), "");
  EXPECT_EQ(Dialog::loads, 2);
}

TEST_F(ScreenFlowTest, TheProgramEndsWhenNoScreenIsVisible) {
  EXPECT_FALSE(h.app.finished());  // nothing shown yet: still starting
  h.app.dispatch([&] { h.app.show(dialog()); });
  h.app.dispatch([&] { h.app.hide(dialog()); });  // a hidden screen keeps nothing on the desktop
  EXPECT_TRUE(h.app.finished());
}

TEST_F(ScreenFlowTest, PointerHitsTopmostItemAndNothingBelowAModalScreen) {
  // menuMoves counts moves over the label "under", dialogMoves those over "over", and backMoves
  // those that reach the bare screen.
  int menuMoves = 0, dialogMoves = 0, backMoves = 0;
  struct Back : Screen {
    int* count;
    Back(App& app, int* c) : Screen(app, "back", 1024, 768), count(c) {}
    void mouseMoveBackground() override { ++*count; }
  };
  Back& back = h.app.screen<Back>([&] { return new Back(h.app, &backMoves); });
  Label& under = back.addLabel("under", {0, 0, 400, 400}, {});
  Label& over = back.addLabel("over", {10, 10, 50, 50}, {});
  Line& line = back.addLine("line");  // lines let the pointer through
  // The line's box covers both labels and all three points probed below, and it was added last. If
  // lines took the pointer, none of the counters would move.
  line.x2 = line.y2 = 600;
  line.left = line.top = 0;
  line.width = line.height = 600;
  under.onMouseMove = [&] { ++menuMoves; };
  over.onMouseMove = [&] { ++dialogMoves; };
  h.app.dispatch([&] { h.app.show(back); });
  // This point lies in both labels and goes to the later one; 200, 200 is in "under" alone, and
  // 500, 500 is outside both.
  h.app.mouseMove(20, 20);
  h.app.mouseMove(200, 200);
  h.app.mouseMove(500, 500);
  EXPECT_EQ(dialogMoves, 1);
  EXPECT_EQ(menuMoves, 1);
  EXPECT_EQ(backMoves, 1);
  h.app.dispatch([&] { h.app.showModal(dialog()); });  // centred at 384, 288
  h.app.mouseMove(20, 20);  // outside the dialog, on the blocked screen below
  EXPECT_EQ(dialogMoves, 1);
  EXPECT_EQ(backMoves, 1);
}

TEST_F(ScreenFlowTest, ClickNeedsPressAndReleaseOnTheSameItem) {
  int clicks = 0;
  h.app.dispatch([&] { h.app.show(dialog()); });
  dialog().note->onClick = [&] { ++clicks; };
  // The dialog stands at 384, 288 and the label 16 further in each way, so this point is 20 right
  // and 4 down inside the label. The second release, at 600, 388, is still within the dialog but
  // off the label, and must not count.
  h.app.mouseDown(400 + 20, 288 + 20);
  h.app.mouseUp(400 + 20, 288 + 20);
  h.app.mouseDown(400 + 20, 288 + 20);
  h.app.mouseUp(400 + 200, 288 + 100);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace skarrow::ui

// What moves in a tick is drawn on its way until the next tick; what jumps is drawn at once.
#include "ui/Motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlayfieldFixture.h"
#include "game/PlayRules.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

using testing::Playfield;

// After the menu, the clock running, the figure walking east at full energy: 10 pixels a tick.
// An object and the innermost frame on the field. `tick()` runs one tick and gives its due time.
struct Walking : Playfield {
  explicit Walking(int scrolling) : Playfield(0) {
    game.app.setDrawsBetweenTicks(true);
    script.settings.scrolling = static_cast<std::int16_t>(scrolling);
    state.energy = 100;
    play.timeLeft = 100;
    hold(false, true, false, false);
    place(*gam.Object[0], 200, 40);
    play.objectCount = 1;
    gam.Background[0]->left = 112;
    gam.Background[0]->top = -80;
    gam.Background[0]->visible = true;
    gam.tmrTim->start();
  }
  double tick() {
    game.advance(40);
    return static_cast<double>(game.app.now());
  }
  static float leftAt(const ui::Item& item, double t) { return ui::drawnAt(item, t).left; }
};

TEST(MotionTest, HalfwayToTheNextTickTheFigureAndTheViewAreHalfwayOnTheirWay) {
  struct Case {
    int scrolling;
    float figureStep,
        viewStep;  // this tick's steps on screen, from the rules: speed 10 at full energy
  };
  // Scrolling 0: the figure walks across the screen. Scrolling 4: it stays at home and the view
  // moves the scene back by its step, rounded to whole pixels.
  for (const Case c : {Case{0, 10, 0}, Case{4, 0, -10}}) {
    Walking field(c.scrolling);
    const float figure = field.gam.Player->left, object = field.gam.Object[0]->left,
                frame = field.gam.Background[0]->left;
    const double t = field.tick();
    for (const auto& [fraction, part] : {std::pair{0.0, 0.0f}, {0.5, 0.5f}, {0.25, 0.25f}}) {
      SCOPED_TRACE(::testing::Message()
                   << "scrolling " << c.scrolling << ", fraction " << fraction);
      const double at = t + 40 * fraction;
      EXPECT_FLOAT_EQ(Walking::leftAt(*field.gam.Player, at), figure + c.figureStep * part);
      EXPECT_FLOAT_EQ(Walking::leftAt(*field.gam.Object[0], at), object + c.viewStep * part);
      EXPECT_FLOAT_EQ(Walking::leftAt(*field.gam.Background[0], at), frame + c.viewStep * part);
    }
    // At the next tick's moment every item is drawn where the tick put it.
    for (const auto& item : field.gam.items()) {
      EXPECT_FALSE(ui::slidingAt(*item, t + 40)) << item->name();
      EXPECT_EQ(ui::drawnAt(*item, t + 40), ui::placementOf(*item)) << item->name();
    }
  }
}

// Each case prepares a tick in which an item jumps; it is drawn where it lands from the start.
TEST(MotionTest, WhatJumpsInATickIsDrawnAtOnce) {
  struct Case {
    const char* what;
    void (*prepare)(Walking&);
    ui::Item* (*item)(Walking&);
    bool shortStep = false;
  };
  const Case cases[] = {
      {"the scene when the view is brought back around the figure at scrolling 0",
       [](Walking& f) { f.gam.Player->left = 990; },
       [](Walking& f) -> ui::Item* { return f.gam.Object[0]; }},
      {"the surprise placed at its moment",
       [](Walking& f) {
         f.place(*f.gam.Surprise, -300, 0);
         f.play.tickCount = 249;  // level 1: special items every 250 ticks
         f.script.random.script({0.25f, 0.9f, 0.9f, 0.5f, 0.5f, 0.5f, 0.5f});
       },
       [](Walking& f) -> ui::Item* { return f.gam.Surprise; }},
      {"the surprise parked off the field",
       [](Walking& f) {
         f.place(*f.gam.Surprise, -100, 0);
         f.play.tickCount = 249;
         f.script.random.script({0.75f, 0.5f, 0.5f, 0.5f, 0.5f});
       },
       [](Walking& f) -> ui::Item* { return f.gam.Surprise; }},
      {"the surprise placed again close to where it stood",
       [](Walking& f) {
         // Placed at the frame's corner plus 0.9 of the section (less the item) each way, and the
         // border the frame leaves around the section: 20 pixels from where it stands.
         const float size = f.play.sectionSize, frame = f.gam.Background[0]->left;
         const float left = frame + (size - 16) * 0.9f + (800 - size) / 2;
         const float top = f.gam.Background[0]->top + (size - 16) * 0.9f + (800 - size) / 2;
         f.place(*f.gam.Surprise, 0, 0);
         f.gam.Surprise->left = left - 20;
         f.gam.Surprise->top = top;
         f.play.tickCount = 249;
         f.script.random.script({0.25f, 0.9f, 0.9f, 0.5f, 0.5f, 0.5f, 0.5f});
       },
       [](Walking& f) -> ui::Item* { return f.gam.Surprise; }, true},
      {"the points shown again above the figure while still shown 10 pixels back",
       [](Walking& f) {
         showPopupAboveFigure(f.gam, "10");
         auto rules = f.gam.tmrTim->onTick;
         f.gam.tmrTim->onTick = [&f, rules] {
           rules();
           showPopupAboveFigure(f.gam, "20");
         };
       },
       [](Walking& f) -> ui::Item* { return f.gam.Points; }, true},
      {"an insect let loose when the time is up",
       [](Walking& f) {
         f.play.timeLeft = 0;
         f.gam.Insect[3]->x1 = f.gam.Insect[3]->x2 = 700;
         f.gam.Insect[3]->y1 = f.gam.Insect[3]->y2 = 300;
       },
       [](Walking& f) -> ui::Item* { return f.gam.Insect[3]; }},
  };
  for (const Case& c : cases) {
    Walking field(0);
    c.prepare(field);
    const double t = field.tick();
    const ui::Item& item = *c.item(field);
    ASSERT_TRUE(item.visible) << c.what;
    if (c.shortStep)
      ASSERT_LE(std::hypot(item.left - item.motion.seen.left, item.top - item.motion.seen.top),
                ui::kLeapPixels)
          << c.what << ": a short step, told from a walk only by being placed";
    // Drawn where it lands; the popup only grows there on a timer of its own.
    const ui::Placement drawn = ui::drawnAt(item, t + 1), now = ui::placementOf(item);
    const float off = std::max({std::hypot(drawn.left - now.left, drawn.top - now.top),
                                std::hypot(drawn.x1 - now.x1, drawn.y1 - now.y1),
                                std::hypot(drawn.x2 - now.x2, drawn.y2 - now.y2)});
    EXPECT_LE(off, 2.5f) << c.what;
  }
}

// At scrolling 0 the figure walks from 990 to 1000, past the edge (992): the view jumps back by
// 1000 - 496 = 504 pixels at once, and the figure walks its 10 pixels into the new view.
TEST(MotionTest, WhenTheViewJumpsTheFigureStillWalksItsStep) {
  Walking field(0);
  field.gam.Player->left = 990;
  const float object = field.gam.Object[0]->left;
  const double t = field.tick();
  ASSERT_EQ(field.gam.Player->left, kHomeLeft);
  ASSERT_EQ(field.gam.Object[0]->left, object - 504);
  for (const auto& [fraction, walked] : {std::pair{0.0, 0.0f}, {0.5, 5.0f}, {1.0, 10.0f}}) {
    EXPECT_FLOAT_EQ(Walking::leftAt(*field.gam.Player, t + 40 * fraction), kHomeLeft - 10 + walked);
    EXPECT_FLOAT_EQ(Walking::leftAt(*field.gam.Object[0], t + 40 * fraction), object - 504);
  }
}

TEST(MotionTest, ANewSectionIsDrawnWhereItIsLaidOut) {
  Walking field(4);
  const double t = field.tick();
  ASSERT_TRUE(ui::slidingAt(*field.gam.Object[0], t + 20));
  field.game.app.dispatch([&] {
    clearPlayfield(field.gam);
    field.state.section = 2;
    setupSection(field.gam);
  });
  for (const auto& item : field.gam.items()) {
    if (item->visible) {
      EXPECT_FALSE(ui::slidingAt(*item, t + 20)) << item->name();
    }
  }
}

TEST(MotionTest, PauseStopsAllMotionAtOnce) {
  Walking field(4);
  const double t = field.tick();
  ASSERT_TRUE(ui::slidingAt(*field.gam.Object[0], t + 10));
  field.game.press(ui::keys::letter('P'));
  for (const auto& item : field.gam.items())
    EXPECT_FALSE(ui::slidingAt(*item, t + 10)) << item->name();
}

}  // namespace
}  // namespace skarrow

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "game/PlayRules.h"
#include "play/PlayTestSupport.h"
#include "ui/KeyCodes.h"

// Counts the allocations made while `countingAllocations` is set: a tick must make none.
namespace {
bool countingAllocations = false;
long allocations = 0;
}  // namespace

// These pairs are matched (all malloc and free); the compiler only sees free after a new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (countingAllocations) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace skarrow {
namespace {

using testing::openPlayfield;
using testing::TestGame;
namespace keys = ui::keys;

// Everything a replay must reproduce: the game, the section's values and every item's place.
std::vector<double> snapshot(const Script& s, const FrmGam& gam) {
  const GameState& g = s.game;
  const PlayState& p = s.play;
  std::vector<double> v = {double(g.level),     double(g.section),  double(g.score),
                           double(g.money),     double(g.kills),    g.energy,
                           double(p.tickCount), double(p.timeLeft), p.speed,
                           double(p.facing),    double(p.keyFound), double(p.currentMusic),
                           p.shotAngle};
  v.insert(v.end(), p.vorlakStrength.begin(), p.vorlakStrength.end());
  for (const auto& item : gam.items())
    v.insert(v.end(), {item->left, item->top, double(item->visible)});
  for (const ui::Line* insect : gam.Insect)
    v.insert(v.end(), {insect->x1, insect->y1, insect->x2, insect->y2});
  return v;
}

// A section of level 5 played for 2000 ticks with the same keys at the same ticks: walking
// about, shooting and zapping.
std::vector<double> play2000Ticks(uint32_t seed) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  game.script.random.seed(seed);
  game.script.game.level = 5;
  game.script.game.section = 3;
  game.script.game.zaps = 5;
  game.script.play.bonusSection = true;  // no bonus section now
  setupSection(gam);
  gam.tmrTim->start();
  const int arrows[] = {keys::kUp, keys::kRight, keys::kDown, keys::kLeft};
  for (int tick = 0; tick < 2000; ++tick) {
    if (tick % 150 == 0) game.app.keyDown(arrows[(tick / 150) % 4]);
    if (tick % 150 == 100) game.app.keyUp(arrows[(tick / 150) % 4]);
    if (tick % 150 == 120) game.press(keys::kSpace);
    if (tick % 500 == 499) game.press(keys::kEnter);
    game.advance(40);
  }
  return snapshot(game.script, gam);
}

TEST(ReplayTest, OneSeedAndTheSameKeysGiveTheSameGameAfter2000Ticks) {
  std::vector<double> first = play2000Ticks(2024);
  EXPECT_EQ(first, play2000Ticks(2024));
  EXPECT_NE(first, play2000Ticks(2025));
}

TEST(ReplayTest, ABusyTickAllocatesNothing) {
  TestGame game;
  FrmGam& gam = openPlayfield(game);
  Script& s = game.script;
  s.game.level = 9;
  s.game.section = 8;
  s.play.bonusSection = true;
  setupSection(gam);
  s.settings.scrolling = 4;
  s.play.vorlakCount = kVorlakSlots;
  for (int i = 0; i < kVorlakSlots; ++i) {
    gam.Vorlak[i]->visible = true;
    s.play.vorlakSight[i] = 32767;
  }
  for (ui::Line* insect : gam.Insect) insect->visible = true;
  s.play.arrowRight = true;
  s.play.timeLeft = 100000;
  auto tick = [&] {
    s.game.energy = 100;
    gameTick(gam);
  };
  for (int i = 0; i < 100; ++i) tick();  // first pictures and strokes take their room
  allocations = 0;
  countingAllocations = true;
  for (int i = 0; i < 200; ++i) tick();
  countingAllocations = false;
  EXPECT_EQ(allocations, 0);
}

// Keeping the game's input for its replay costs a step of play nothing: the same steps with the
// same keys allocate exactly as often with the input log kept as without it.
TEST(ReplayTest, KeepingTheInputForAReplayAllocatesNothingMore) {
  auto allocationsOfSteps = [](bool recording) {
    TestGame game;
    FrmGam& gam = openPlayfield(game);
    game.script.random.seed(7);
    setupSection(gam);
    gam.tmrTim->start();
    if (recording) game.app.inputLog().start(game.app.now());
    auto step = [&](int i) {
      if (i % 5 == 0) game.app.keyDown(i % 10 == 0 ? keys::kRight : keys::kUp);
      if (i % 5 == 2) game.app.keyUp(i % 10 == 2 ? keys::kRight : keys::kUp);
      game.script.game.energy = 100;
      game.advance(40);
    };
    for (int i = 0; i < 100; ++i) step(i);
    allocations = 0;
    countingAllocations = true;
    for (int i = 100; i < 400; ++i) step(i);
    countingAllocations = false;
    EXPECT_EQ(game.app.inputLog().events().size(), recording ? 160u : 0u);
    return allocations;
  };
  EXPECT_EQ(allocationsOfSteps(true), allocationsOfSteps(false));
}

}  // namespace
}  // namespace skarrow

// Walks the game's screens headless on a virtual clock, in each language, and saves what a player
// would see as PNG files for review: `skarrow_screenshots [folder]` (default: screenshots).
// At every shot it checks that each label's text fits its place (platform/LabelFit) and lists
// the labels that do not; `skarrow_screenshots --check-fit` only checks, saves nothing, and fails
// when a label does not fit.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FrmCtl.h"
#include "app/FrmNam.h"
#include "app/ReplayWatching.h"
#include "game/FrmGam.h"
#include "game/FrmMad.h"
#include "game/FrmOvr.h"
#include "platform/LabelFit.h"
#include "platform/Screenshot.h"
#include "platform/SdlFonts.h"
#include "platform/SdlRenderer.h"
#include "script/MessageLine.h"
#include "support/TestGame.h"
#include "text/TextTable.h"
#include "ui/AccessText.h"
#include "ui/KeyCodes.h"

namespace {

using skarrow::testing::TestGame;
namespace keys = skarrow::ui::keys;
namespace fs = std::filesystem;

const fs::path kBuild = SKARROW_BUILD_DIR;

// The labels that did not fit, over the whole walk.
std::vector<std::string> misfits;

class Shooter {
 public:
  Shooter(fs::path folder, std::string prefix) : folder_(std::move(folder)), prefix_(prefix) {}
  void shoot(TestGame& game, const std::string& name) {
    check(game, name);
    if (folder_.empty()) return;  // checking only
    // The part of the desktop the window would show: the whole desktop, or the small dialog alone.
    SDL_Rect area{0, 0, 1024, 768};
    if (game.app.zOrder().size() == 1) {
      const skarrow::ui::Screen& only = *game.app.zOrder().front();
      area = {static_cast<int>(only.position().x), static_cast<int>(only.position().y),
              only.width(), only.height()};
    }
    char number[16];
    std::snprintf(number, sizeof number, "%02d", ++count_);
    fs::path file = folder_ / (prefix_ + "-" + number + "-" + name + ".png");
    if (!skarrow::platform::saveScreenshot(game.app, fonts_, kBuild / "pictures", area, file))
      std::fprintf(stderr, "could not write %s\n", file.c_str());
  }
  // Checks the labels without saving a picture.
  void check(TestGame& game, const std::string& name) {
    for (const auto& misfit : skarrow::platform::labelMisfits(game.app, fonts_))
      misfits.push_back(prefix_ + " " + name + ": " + skarrow::platform::describe(misfit));
  }
  skarrow::platform::SdlFonts& fonts() { return fonts_; }

 private:
  fs::path folder_;
  std::string prefix_;
  int count_ = 0;
  skarrow::platform::SdlFonts fonts_{kBuild / "fonts"};
};

// Into a game and through its screens: the level message, the shop over the playfield, the
// section intro, play, pause and the cancel question; the menu again at the end.
void playWalk(TestGame& game, Shooter& shot) {
  game.press(keys::functionKey(1));
  game.advance(97 * 45);
  shot.shoot(game, "level-message");
  game.advance(97 * 60);
  shot.shoot(game, "shop");
  game.press(keys::kEnter);
  game.advance(500);
  shot.shoot(game, "section-intro");
  game.press(keys::kSpace);
  game.app.keyDown(keys::kRight);
  game.advance(1500);
  game.app.keyUp(keys::kRight);
  game.app.keyDown(keys::kUp);
  game.advance(1000);
  game.app.keyUp(keys::kUp);
  game.advance(200);
  shot.shoot(game, "play");
  game.press(keys::letter('P'));
  game.advance(100);
  shot.shoot(game, "pause");
  game.press(keys::kSpace);
  game.press(keys::kEscape);
  game.advance(100);
  shot.shoot(game, "cancel");
  game.press(keys::kEnter);
  game.advance(5000);
}

// The records' screens from the menu: the best players empty and filled, the code entry with a
// code and with its answer, the hidden picture, and the name entry over the menu.
void recordsWalk(TestGame& game, Shooter& shot) {
  game.press(keys::functionKey(3));
  shot.shoot(game, "best-players-empty");
  game.press(keys::kEscape);
  skarrow::BestPlayers& list = game.script.bestPlayers;
  skarrow::insertBestPlayer(list, 1, {"Zoë Doe, Ann", 123456, 321, 10, {2026, 3, 5}});
  skarrow::insertBestPlayer(list, 2, {"Kim", 45000, 80, 5, {2025, 11, 20}});
  skarrow::insertBestPlayer(list, 3, {"R. Tanaka", 9000, 12, 2, {2024, 1, 1}});
  game.press(keys::functionKey(3));
  shot.shoot(game, "best-players");
  game.press(keys::kEscape);
  game.press(keys::functionKey(2));
  game.type("sav2");
  shot.shoot(game, "code-entry");
  game.press(keys::kEnter);
  shot.shoot(game, "code-entry-refused");
  game.type("ytrf");
  game.press(keys::kEnter);
  shot.shoot(game, "hidden-picture");
  game.advance(1000);
  game.press(keys::kEscape);
  game.script.game.score = 20000;
  game.app.dispatch([&] { skarrow::openScreen<skarrow::FrmNam>(game.script); });
  game.type("Zoë");
  shot.shoot(game, "name-entry");
  // With a gamepad: the character it offers stands in gold after the name (the first touch shows
  // it, the second offers the next letter).
  for (int i = 0; i < 2; ++i) {
    game.app.pad().press(skarrow::ui::PadButton::Up);
    game.app.pad().release(skarrow::ui::PadButton::Up);
  }
  shot.shoot(game, "name-entry-pad");
  game.press(keys::kEnter);
}

// Moments a short walk does not reach, from a game with the weapon code: a shot and its points,
// the swarm when time is up, and the final section with its fence.
void momentsOfPlay(TestGame& game, Shooter& shot) {
  game.press(keys::functionKey(2));
  game.type("HXWM");
  game.press(keys::kEnter);
  game.advance(97 * 104);
  game.press(keys::kEnter);
  game.press(keys::kSpace);
  skarrow::FrmGam& gam = *game.find<skarrow::FrmGam>();
  for (int i = 0; i < 200; ++i) {
    game.press(keys::kSpace);
    if (gam.Ray->visible) break;
    game.advance(40);
  }
  shot.shoot(game, "shot");
  game.advance(200);
  shot.shoot(game, "points");
  game.script.play.timeLeft = 2;
  game.advance(2000);
  shot.shoot(game, "out-of-time");
  game.script.game.section = 9;  // the next intro sets up the final section
  gam.Exit->visible = true;
  gam.Exit->left = gam.Player->left;
  gam.Exit->top = gam.Player->top;
  game.script.play.keyFound = true;
  game.advance(1100);
  shot.shoot(game, "final-section");
  for (int i = 0; i < 500 && !gam.Exit->visible; ++i) {  // the strong Vorlak falls, the exit shows
    game.press(keys::kSpace);
    game.advance(40);
  }
  game.advance(120);
  shot.shoot(game, "final-section-won");
  // The final section cannot be cancelled: leave it through its exit, and from the next level's
  // shop save and return to the menu, whose screens follow.
  gam.Player->left = gam.Exit->left;
  gam.Player->top = gam.Exit->top;
  game.advance(1100 + 97 * 104);
  game.press(keys::kEscape);
  game.advance(500);
}

// The Controls dialog over the settings: as it opens, waiting for the key of Shoot, refusing F1,
// and with W taken for Up and A and B swapped.
void controlsWalk(TestGame& game, Shooter& shot, int language) {
  game.press(
      static_cast<int>(skarrow::ui::parseAccessText(skarrow::loadText(7140, language)).letter));
  shot.shoot(game, "controls");
  if (!game.find<skarrow::FrmCtl>()) return std::fprintf(stderr, "no Controls dialog\n"), void();
  auto& ctl = *game.find<skarrow::FrmCtl>();
  game.app.dispatch([&] { ctl.lblKey[4]->onClick(); });
  shot.shoot(game, "controls-waiting");
  game.press(keys::functionKey(1));
  shot.shoot(game, "controls-refused");
  game.press(keys::kEscape);
  game.app.dispatch([&] { ctl.lblKey[0]->onClick(); });
  game.press(keys::letter('W'));
  game.app.dispatch([&] { ctl.lblOpt[0]->onClick(); });
  game.app.dispatch([&] { ctl.lblOpt[1]->onClick(); });
  shot.shoot(game, "controls-changed");
  for (auto b :
       {skarrow::ui::PadButton::Up, skarrow::ui::PadButton::Up, skarrow::ui::PadButton::Up}) {
    game.app.pad().press(b);
    game.app.pad().release(b);
  }
  shot.shoot(game, "controls-pad-focus");
  game.press(keys::kEscape);
}

// A game with controls of the player's own: C goes on, the gentle look, A and B swapped; the
// intro and the pause name C, the zap tints the field, the name entry's pad line names B first.
void ownControlsWalk(TestGame& game, Shooter& shot) {
  skarrow::ui::PlayControls& controls = game.app.controls();
  controls.bindKey(skarrow::ui::PlayAction::Continue, keys::letter('C'));
  controls.gentleFlashes = true;
  controls.swapAB = true;
  game.press(keys::functionKey(1));
  game.advance(97 * 105);
  game.press(keys::kEnter);
  game.advance(500);
  shot.shoot(game, "own-section-intro");
  game.press(keys::letter('C'));
  game.advance(200);
  game.script.game.zaps = 3;
  game.press(keys::kEnter);
  shot.shoot(game, "own-gentle-zap");
  game.advance(100);
  game.press(keys::letter('P'));
  game.advance(100);
  shot.shoot(game, "own-pause");
  game.press(keys::letter('C'));
  game.press(keys::kEscape);
  game.press(keys::kEnter);
  game.advance(5000);
  game.script.game.score = 20000;
  game.app.dispatch([&] { skarrow::openScreen<skarrow::FrmNam>(game.script); });
  game.app.pad().press(skarrow::ui::PadButton::Up);
  game.app.pad().release(skarrow::ui::PadButton::Up);
  shot.shoot(game, "own-name-entry-pad");
  game.type("Ann");
  game.press(keys::kEnter);
  game.advance(1000);
  controls = skarrow::ui::PlayControls::defaults();
}

// Every text of the menu's message line in turn (checked, not saved).
void messagesAndEndsWalk(TestGame& game, Shooter& shot) {
  const int language = game.script.settings.language;
  for (int base : {10, 20, 30, 40, 50, 60, 70, 90, 100, 110, 150, 160, 170, 180, 200, 7470, 7480}) {
    std::string text = skarrow::loadText(base, language);
    if (base == 60) text += " sav2)";
    if (base == 200) text += " skarrow-2027-01-04-12-00-00.png";
    skarrow::showMessage(game.script, text, false);
    shot.check(game, "message-" + std::to_string(base));
  }
  game.advance(6000);
}

// The ends of a game that the walk does not reach, each over a menu of its own: game over and
// all levels made.
void endsWalk(Shooter& shot, int language) {
  for (const char* end : {"game-over", "all-levels-made"}) {
    TestGame game(shot.fonts());
    game.writeDataFile("Settings", "3,0," + std::to_string(language) + ",4,0,#TRUE#,50,25,75\r\n");
    game.start();
    game.advance(5000 + 3000 + 9700);
    if (end == std::string("game-over"))
      game.app.dispatch([&] { skarrow::openScreen<skarrow::FrmOvr>(game.script); });
    else
      game.app.dispatch([&] { skarrow::openScreen<skarrow::FrmMad>(game.script); });
    game.advance(100);
    shot.shoot(game, end);
  }
}

void walk(const fs::path& folder, int language) {
  Shooter shot(folder, std::string(skarrow::language(language).code));
  TestGame game(shot.fonts());
  game.start();
  shot.shoot(game, "language");
  game.press(
      static_cast<int>(skarrow::ui::parseAccessText(skarrow::language(language).ownName).letter));
  shot.shoot(game, "start-up");
  game.advance(5000 + 3000);
  shot.shoot(game, "logo-building");
  game.advance(9700);
  shot.shoot(game, "menu");
  messagesAndEndsWalk(game, shot);
  recordsWalk(game, shot);
  playWalk(game, shot);
  if (language == 0) momentsOfPlay(game, shot);
  if (language == 1) ownControlsWalk(game, shot);
  for (int f : {6, 5, 4}) {
    game.press(keys::functionKey(f));
    game.advance(800);
    shot.shoot(game, f == 6 ? "settings" : f == 5 ? "jukebox" : "manual");
    if (f == 6) controlsWalk(game, shot, language);
    game.press(keys::kEscape);
  }
  game.press(keys::functionKey(7));
  game.advance(12000);
  shot.shoot(game, "credits");
  game.press(keys::kEscape);
  game.advance(2000);
  game.press(keys::kEscape);
  shot.shoot(game, "quit");
  game.press(keys::kEnter);
  shot.shoot(game, "farewell");
  endsWalk(shot, language);
}

// The desktop as the window shows it, with the notice the window draws over the screens.
void shootWindow(TestGame& game, Shooter& shot, const fs::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* software = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (software) {
    SDL_SetRenderDrawColor(software, 0, 0, 0, 255);
    SDL_RenderClear(software);
    {
      skarrow::platform::SdlRenderer drawer(software, shot.fonts(), kBuild / "pictures");
      drawer.draw(game.app, {0, 0});
      drawer.drawNotice(game.app, {0, 0});
    }
    SDL_RenderPresent(software);
    if (!skarrow::platform::savePng(surface, file))
      std::fprintf(stderr, "could not write %s\n", file.c_str());
    SDL_DestroyRenderer(software);
  }
  if (surface) SDL_FreeSurface(surface);
}

// A recorded game watched again: at its own pace, at sixteen times, and a file refused.
void replayWalk(const fs::path& folder) {
  Shooter shot(folder, "replay");
  TestGame game(shot.fonts());
  game.writeSettings("3,0,0,4,0,#TRUE#,50,25,75\r\n");
  game.start();
  game.advance(5000 + 12651);
  const auto read =
      skarrow::readReplayFile(fs::path(SKARROW_REPLAY_DIR) / "keys-whole-game.replay");
  if (!skarrow::watchReplay(game.script, read.replay)) {
    std::fprintf(stderr, "the replay could not be watched\n");
    return;
  }
  for (int t = 0; t < 90000; t += 40) game.advance(40);
  shootWindow(game, shot, folder / "replay-01-watching-x1.png");
  for (int i = 0; i < 3; ++i) game.press('F');
  for (int t = 0; t < 20000; t += 40) game.advance(40);
  shootWindow(game, shot, folder / "replay-02-watching-x16.png");
  game.press(keys::kEscape);
  game.advance(3000);
  game.writeDataFile("Photo.replay", "not a replay at all");
  skarrow::watchReplayFile(game.script, game.root / "Data" / "Photo.replay");
  game.advance(100);
  shootWindow(game, shot, folder / "replay-03-refused.png");
}

}  // namespace

int main(int argc, char** argv) {
  const bool checkOnly = argc > 1 && std::string(argv[1]) == "--check-fit";
  fs::path folder = checkOnly ? fs::path() : fs::path(argc > 1 ? argv[1] : "screenshots");
  if (!checkOnly) fs::create_directories(folder);
  for (int language = 0; language < skarrow::languageCount(); ++language) walk(folder, language);
  if (!checkOnly) replayWalk(folder);
  for (const std::string& misfit : misfits) std::printf("does not fit: %s\n", misfit.c_str());
  if (checkOnly) {
    std::printf("%zu labels do not fit\n", misfits.size());
    return misfits.empty() ? 0 : 1;
  }
  std::printf("screenshots written to %s\n", folder.c_str());
  return 0;
}

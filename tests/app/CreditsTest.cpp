#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/Constants.h"
#include "app/CreditsLines.h"
#include "app/FrmInf.h"
#include "app/FrmMnu.h"
#include "app/JukeboxTunes.h"
#include "support/TestGame.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

namespace keys = ui::keys;
using Log = std::vector<std::string>;
// Milliseconds per credits step. Tick n falls n * 32 ms after opening, so the last tick before the
// band closes by itself, 2745, comes at 87840 ms.
constexpr int kTick = 32;

// A game at its menu that then opens the credits.
struct CreditsGame : testing::TestGame {
  // The second field of `soundAndVolumes` is the music volume, which sets where the fade starts;
  // language 1 gives German texts.
  explicit CreditsGame(const std::string& soundAndVolumes = "#TRUE#,50,25,75", int language = 0) {
    writeSettings("3,0," + std::to_string(language) + ",4,0," + soundAndVolumes + "\r\n");
    start();
    advance(5000 + 13000);  // the start-up screen, then the menu's opening sequence
    // Drops the sounds of the start-up and the menu, so the tests see only what the credits cause.
    audio.log.clear();
  }
  FrmInf& open() {
    app.dispatch([&] { app.showModal(script.screen<FrmInf>()); });
    return *find<FrmInf>();
  }
  // The music volumes set from now on, in order.
  std::vector<int> musicVolumes() const {
    std::vector<int> volumes;
    // The prefix "volume Music " is 13 characters long, so the number starts at offset 13.
    for (const std::string& entry : audio.log)
      if (entry.rfind("volume Music ", 0) == 0) volumes.push_back(std::stoi(entry.substr(13)));
    return volumes;
  }
};

TEST(Credits, TimelineStillThenRisingThenFadingThenClosingIntoTheMenusReplay) {
  CreditsGame game;
  FrmInf& band = game.open();
  const ui::Point menu = game.find<FrmMnu>()->position();
  EXPECT_EQ(band.position().x, menu.x);
  EXPECT_EQ(band.position().y, menu.y + 384);
  const ui::Label& first = *band.lblTxt[0];  // "Zarnik’s", designed at the top
  EXPECT_EQ(first.top, 384);

  // The band stands still for 25 ticks, then rises one pixel a tick: at tick 2621 it has risen
  // 2621 - 25 = 2596.
  game.advance(25 * kTick);
  EXPECT_EQ(first.top, 384);
  EXPECT_EQ(game.script.sequenceStep, 25);
  game.advance(kTick);
  EXPECT_EQ(first.top, 383);
  game.advance((2621 - 26) * kTick);
  EXPECT_EQ(first.top, 384 - 2596);
  EXPECT_TRUE(game.musicVolumes().empty());

  game.advance(kTick);  // tick 2622: the fade begins at the full volume
  EXPECT_EQ(game.musicVolumes(), std::vector<int>{50});
  // Tick 2622 gave the first value and these 123 ticks give the rest, 124 in all with both ends
  // included.
  game.advance((2745 - 2622) * kTick);
  const std::vector<int> fade = game.musicVolumes();
  EXPECT_EQ(fade.size(), 124u);
  EXPECT_EQ(fade.back(), 0);
  EXPECT_EQ(first.top, 384 - 2696);  // the rise ended at tick 2721
  ASSERT_EQ(game.find<FrmInf>(), &band);

  game.audio.log.clear();
  game.advance(kTick);  // tick 2746
  EXPECT_EQ(game.find<FrmInf>(), nullptr);
  EXPECT_EQ(game.audio.log, (Log{"play Music .mp3", "volume Music 50"}));
  EXPECT_EQ(game.script.sequenceStep, 23);  // the menu takes over from the full logo
}

// The fade runs from the music volume to 0 over the last 124 ticks, rounded half to even; without
// music there is no fade (the channel keeps its volume, 0 or none) and the band closes all the
// same.
TEST(Credits, FadeStepsFollowTheMusicVolume) {
  struct Case {
    std::string sound;
    std::map<int, int> ticksAtVolume;
    Log atClose;
  };
  // With volume 5 the steps match 5 * n / 123 for n from 123 down to 0. Values above 4.5 need n of
  // at least 111, so 5 lasts 13 ticks; the counts add up to 124.
  const Case cases[] = {
      {"#TRUE#,5,25,75",
       {{5, 13}, {4, 24}, {3, 25}, {2, 25}, {1, 24}, {0, 13}},
       {"play Music .mp3", "volume Music 5"}},
      {"#TRUE#,0,25,75", {}, {"volume Music 0"}},
      {"#FALSE#,50,25,75", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    CreditsGame game(c.sound);
    game.open();
    game.advance(2745 * kTick);
    ASSERT_NE(game.find<FrmInf>(), nullptr);
    std::map<int, int> ticksAtVolume;
    for (int volume : game.musicVolumes()) ++ticksAtVolume[volume];
    EXPECT_EQ(ticksAtVolume, c.ticksAtVolume);
    const std::vector<int> fade = game.musicVolumes();
    // Read backwards the volumes must never fall; repeated values are allowed.
    EXPECT_TRUE(std::is_sorted(fade.rbegin(), fade.rend()));  // only ever down
    game.audio.log.clear();
    game.advance(kTick);
    EXPECT_EQ(game.find<FrmInf>(), nullptr);
    EXPECT_EQ(game.audio.log, c.atClose);
    EXPECT_EQ(game.script.sequenceStep, 23);
  }
}

TEST(Credits, EscEndsOnTheNextTickWithoutAFade) {
  CreditsGame game;
  FrmInf& band = game.open();
  game.advance(100 * kTick);
  game.press(keys::letter('Q'));
  game.press(keys::kSpace);
  game.audio.log.clear();
  game.press(keys::kEscape);
  EXPECT_EQ(game.audio.log, Log{"play Effect Click"});
  // Neither Q, Space nor Esc itself closes the band at once; Esc takes effect on the next tick.
  EXPECT_EQ(game.find<FrmInf>(), &band);
  EXPECT_EQ(band.lblTxt[0]->top, 384 - 75);

  game.advance(kTick);
  EXPECT_EQ(game.find<FrmInf>(), nullptr);
  // The log still begins with the click, so a fade step before the menu's music would show up
  // here.
  EXPECT_EQ(game.audio.log, (Log{"play Effect Click", "play Music .mp3", "volume Music 50"}));
  EXPECT_EQ(game.script.sequenceStep, 23);
}

TEST(Credits, OneOfTwoGameTunesPlaysByTheDraw) {
  for (auto [draw, tune] : {std::pair{0.5f, "Game06"}, {0.51f, "Game07"}}) {
    CreditsGame game;
    // Scripted after the menu is reached and before opening, when the tune is drawn. A draw of
    // exactly 0.5 still gives the first tune.
    game.script.random.script({draw});
    game.open();
    EXPECT_EQ(game.audio.played(Channel::Music), Log{tune}) << draw;
  }
}

TEST(Credits, SeventyLinesEachOnceBelowTheBandInTheCurrentLanguage) {
  const std::vector<CreditsLine> lines =
      creditsLines([](int base) { return std::to_string(base); });
  std::vector<int> seen(kCreditsLineCount, 0);
  for (const CreditsLine& line : lines) {
    // Stops the test before a bad index could reach outside `seen`.
    ASSERT_GE(line.index, 0);
    ASSERT_LT(line.index, kCreditsLineCount);
    ++seen[static_cast<size_t>(line.index)];
  }
  // A missing line would leave a 0 and a duplicate a 2.
  EXPECT_EQ(seen, std::vector<int>(kCreditsLineCount, 1));

  CreditsGame game("#TRUE#,50,25,75", 1);
  FrmInf& band = game.open();
  for (const ui::Label* label : band.lblTxt) {
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->top, 384) << label->name();
    EXPECT_EQ(label->twin(), nullptr) << label->name();
  }
  auto shown = [&](int i) { return band.lblTxt[static_cast<size_t>(i)]->shown().shown; };
  EXPECT_EQ(shown(3), "3.0");
  EXPECT_EQ(shown(4), "Programmversion");
  EXPECT_EQ(shown(6), kReleaseDate);
  EXPECT_EQ(shown(17), "Italienische Übersetzung");
  EXPECT_EQ(shown(24), kProductName);
  EXPECT_EQ(shown(25), kLegalNotice);
  EXPECT_EQ(shown(66), "&");
  EXPECT_TRUE(shown(27).starts_with("Schriften")) << shown(27);
}

// The music block as the band lays it out (tops before the start shift of 384): its heading, the
// first artist in the centre, then five rows of an artist on each side, each artist (20.25 point,
// 33 high) with its titles 32 below (9.75, 17) and its composer 48 below (15, 25).
TEST(Credits, TheMusicLinesStandInTheirPlaces) {
  struct Place {
    int index;
    float left, top, height;
  };
  std::vector<Place> places = {
      {13, 0, 672, 25}, {45, 256, 728, 33}, {44, 256, 760, 17}, {43, 256, 776, 25}};
  const float rows[] = {848, 968, 1088, 1208, 1328};
  const int left[5][3] = {{58, 59, 60}, {41, 40, 39}, {62, 63, 64}, {67, 69, 68}, {57, 56, 55}};
  const int right[5][3] = {{38, 42, 46}, {49, 48, 47}, {53, 52, 51}, {14, 15, 16}, {18, 19, 20}};
  for (int row = 0; row < 5; ++row)
    for (int side = 0; side < 2; ++side) {
      const int* labels = side == 0 ? left[row] : right[row];
      const float x = side == 0 ? 0 : 512;
      places.push_back({labels[0], x, rows[row], 33});
      places.push_back({labels[1], x, rows[row] + 32, 17});
      places.push_back({labels[2], x, rows[row] + 48, 25});
    }
  CreditsGame game;
  FrmInf& band = game.open();
  for (const Place& p : places) {
    const ui::Label& label = *band.lblTxt[static_cast<size_t>(p.index)];
    EXPECT_EQ(label.left, p.left) << label.name();
    EXPECT_EQ(label.top, p.top + 384) << label.name();
    EXPECT_EQ(label.height, p.height) << label.name();
  }
}

// Each title line of the music block has its artist 32 pixels above it and the composer 16 below.
TEST(Credits, EveryJukeboxTuneIsCreditedOnceUnderItsArtist) {
  // Language texts are left empty: titles, artists and composers have to come out without them.
  const std::vector<CreditsLine> lines = creditsLines([](int) { return std::string(); });
  auto at = [&](float left, float top) -> std::string {
    for (const CreditsLine& line : lines)
      if (line.left == left && line.top == top) return line.text;
    return "(nothing)";
  };
  for (const JukeboxTune& tune : jukeboxTunes()) {
    SCOPED_TRACE(tune.title);
    std::vector<const CreditsLine*> found;
    for (const CreditsLine& line : lines)
      if (line.text.find(quotedTitle(tune)) != std::string::npos) found.push_back(&line);
    // Must hold before `found[0]` is used below.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(at(found[0]->left, found[0]->top - 32), tune.artist);
    EXPECT_EQ(at(found[0]->left, found[0]->top + 16), composerLine(tune));
  }
}

}  // namespace
}  // namespace skarrow

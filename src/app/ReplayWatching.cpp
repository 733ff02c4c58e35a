#include "app/ReplayWatching.h"

#include <array>
#include <cstdio>
#include <memory>
#include <random>

#include "app/BlackScreen.h"
#include "app/FrmCod.h"
#include "app/FrmMnu.h"
#include "game/FrmGam.h"
#include "game/GameStart.h"
#include "records/AtomicFile.h"
#include "records/BestPlayers.h"
#include "records/Settings.h"
#include "script/MessageLine.h"
#include "script/PlayStateBytes.h"
#include "script/Script.h"
#include "ui/KeyCodes.h"

namespace skarrow {
namespace {

constexpr int kOtherVersionText = 33020, kDamagedText = 33030, kForeignText = 33040;
constexpr std::array<double, 4> kPaces = {1, 2, 4, 16};
// Skipping to the next section plays this fast until the section changes.
constexpr double kSkipPace = 400;

// The record the replay holds, read as the game reads its own file (written aside for a moment).
template <class Read>
auto readAside(const std::string& bytes, Read read) {
  static std::mt19937 random{std::random_device{}()};
  const auto file = std::filesystem::temp_directory_path() /
                    ("skarrow-replay-" + std::to_string(random()) + ".record");
  writeFileAtomically(file, bytes);
  auto result = read(file);
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  return result;
}

// What watching puts aside and gives back.
struct Session {
  Script& script;
  GameState game;
  PlayState play;
  std::uint64_t random = 0;
  ui::PlayControls controls;
  Settings settings;
  BestPlayers bestPlayers;
  bool bestPlayersUnsaved = false;
  std::int16_t newEntryRank = 1;
  std::unique_ptr<ui::InputPlayer> player;
  std::size_t paceIndex = 0;
  bool paused = false;
  bool skipping = false;
  std::int16_t skipFrom = 0;

  explicit Session(Script& s) : script(s) {}

  void showPace() {
    const double pace = skipping ? kSkipPace : paused ? 0 : kPaces[paceIndex];
    script.app.setPace(pace);
    quieter(pace > 2);
    say();
  }

  // What is watched and how, over the screens for as long as it plays.
  void say() {
    const double pace = skipping ? kSkipPace : paused ? 0 : kPaces[paceIndex];
    std::string said = pace == 0 ? "||" : "x" + std::to_string(static_cast<int>(kPaces[paceIndex]));
    if (skipping) said = ">>|";
    script.app.showNotice("REPLAY " + said + "   Esc: leave");
  }

  void restore() {
    script.game = game;
    script.play = play;
    script.random.setState(random);
    script.app.controls() = controls;
    script.settings = settings;
    script.bestPlayers = bestPlayers;
    script.bestPlayersUnsaved = bestPlayersUnsaved;
    script.newEntryRank = newEntryRank;
    script.replays.watching = false;
    script.replays.watchedEnd = nullptr;
    quieter(false);
    script.app.showNotice("");  // the word of watching goes with it
  }

  // The sound as in play; faster than x2, at a quarter of each volume.
  void quieter(bool quiet) {
    const Settings& v = script.settings;
    script.sound().setVolume(Channel::Music, quiet ? v.volumeMusic / 4 : v.volumeMusic);
    script.sound().setVolume(Channel::Effect, quiet ? v.volumeEffects / 4 : v.volumeEffects);
    script.sound().setVolume(Channel::Voice, quiet ? v.volumeVoice / 4 : v.volumeVoice);
  }

  // Back to the menu at once: every screen of the watched game closes.
  void leave() {
    Script& s = script;
    const std::vector<ui::Screen*> visible = s.app.zOrder();
    for (ui::Screen* screen : visible)
      if (screen != s.app.find<FrmMnu>() && screen != s.app.find<BlackScreen>())
        s.app.close(*screen);
    s.screen<FrmMnu>().returnFromGame();
    finish();
  }

  void finish() {
    restore();
    script.app.stopWatching();  // the last use of this session
  }

  void input(ui::InputKind kind, int key) {
    using K = ui::InputKind;
    const auto button = static_cast<ui::PadButton>(key);
    // Leaving waits for the release, so that what is under the watched game (the menu, which
    // answers Esc on its release) never hears the rest of it.
    if (kind == K::MouseUp || (kind == K::KeyUp && key == ui::keys::kEscape) ||
        (kind == K::PadRelease && (button == ui::PadButton::East || button == ui::PadButton::Back)))
      return leave();
    const bool press = kind == K::KeyDown || kind == K::PadPress;
    if (!press) return;
    const bool pad = kind == K::PadPress;
    if ((!pad && (key == ui::keys::kSpace || key == 'P')) ||
        (pad && (button == ui::PadButton::South || button == ui::PadButton::Start))) {
      paused = !paused;
    } else if ((!pad && (key == 'F' || key == ui::keys::kRight || key == 187 || key == 107)) ||
               (pad && button == ui::PadButton::RightShoulder)) {
      paceIndex = (paceIndex + 1) % kPaces.size();
      paused = false;
    } else if ((!pad && key == 'N') || (pad && button == ui::PadButton::LeftShoulder)) {
      skipping = true;
      skipFrom = script.game.section;
      paused = false;
    } else {
      return;
    }
    showPace();
  }

  void drive(std::int64_t to) {
    player->advanceTo(to);
    if (script.app.watching() && script.app.notice().empty()) say();
    if (skipping && script.replays.watching &&
        (script.game.section != skipFrom || script.app.find<FrmGam>() == nullptr)) {
      skipping = false;
      showPace();
    }
  }
};

}  // namespace

std::string refusalOf(const Script& script, ReplayFileState state) {
  switch (state) {
    case ReplayFileState::Ok:
      return {};
    case ReplayFileState::OtherVersion:
      return script.loadText(kOtherVersionText);
    case ReplayFileState::Damaged:
      return script.loadText(kDamagedText);
    case ReplayFileState::Foreign:
      break;
  }
  return script.loadText(kForeignText);
}

bool watchReplay(Script& script, const Replay& replay) {
  PlayState play;
  if (script.app.watching() || script.replays.recording() ||
      !playStateFromBytes(replay.playState, play))
    return false;
  const SettingsRead settings = readAside(replay.settings, readSettingsFile);
  const BestPlayersRead list = readAside(replay.bestPlayers, readBestPlayersFile);

  auto session = std::make_shared<Session>(script);
  session->game = script.game;
  session->play = script.play;
  session->random = script.random.state();
  session->controls = script.app.controls();
  session->settings = script.settings;
  session->bestPlayers = script.bestPlayers;
  session->bestPlayersUnsaved = script.bestPlayersUnsaved;
  session->newEntryRank = script.newEntryRank;

  // What shapes play as it stood then; the language, the currency and the volumes stay the
  // watcher's own.
  if (settings.state == SettingsFileState::Ok)
    script.settings.scrolling = settings.settings.scrolling;
  script.bestPlayers = list.list;
  script.app.controls() = replay.controls;
  script.replays.watching = true;
  script.replays.watchedEnd = [session](ReplayEnd) {
    // Said on the program's output, where one who checks a replay in the window can read it.
    const GameState& end = session->script.game;
    std::printf("Replay watched to its end: score %d, level %d, section %d\n",
                static_cast<int>(end.score), static_cast<int>(end.level),
                static_cast<int>(end.section));
    std::fflush(stdout);
    // The game's own way back to the menu goes on; watching ends once this event is done.
    session->script.app.post([session] {
      if (session->script.app.watching()) session->finish();
    });
  };
  script.app.dispatch([&] {
    if (replay.start != ReplayStart::StartGame) script.screen<FrmCod>();
    script.app.close<FrmGam>();
    script.game = gameStateOf(replay.atStart);
    script.play = play;
    script.random.setState(replay.randomState);
    startPlay(script);
  });
  session->player = std::make_unique<ui::InputPlayer>(script.app, replay.inputs, script.app.now());
  script.app.startWatching({[session](std::int64_t to) { session->drive(to); },
                            [session](ui::InputKind kind, int key) { session->input(kind, key); }});
  session->showPace();
  return true;
}

void watchReplayFile(Script& script, const std::filesystem::path& file) {
  // A replay plays on play's screens: where their files are still on their way (in the browser)
  // the menu waits for them first.
  if (script.filesArrived(GameFiles::Play) < 1) {
    script.screen<FrmMnu>().afterFilesArrived(GameFiles::Play,
                                              [&script, file] { watchReplayFile(script, file); });
    return;
  }
  const ReplayRead read = readReplayFile(file);
  if (read.state != ReplayFileState::Ok) {
    tellPlayer(script, refusalOf(script, read.state), true);
    return;
  }
  if (!watchReplay(script, read.replay))
    tellPlayer(script, refusalOf(script, ReplayFileState::Damaged), true);
}

}  // namespace skarrow

// The page's "Import replay" (tools/web/replay-transfer.js): a replay file the player chose,
// written by the page to a scratch file, checked and, when it is one the game can play, handed to
// the game as a dropped file would be.
#include "platform/web/ReplayFiles.h"

#include <emscripten.h>

#include "records/ReplayFile.h"
#include "ui/App.h"

namespace skarrow::platform {
namespace {

ui::App*& pageApp() {
  static ui::App* app = nullptr;
  return app;
}

}  // namespace

void offerReplayFilesTo(ui::App& app) { pageApp() = &app; }

}  // namespace skarrow::platform

// What the game makes of the file, as skarrow::ReplayFileState (0 played, 1 foreign, 2 another
// version, 3 damaged); 4 when the game cannot play one now (a game is on).
extern "C" EMSCRIPTEN_KEEPALIVE int skarrow_play_replay(const char* file) {
  using namespace skarrow;
  if (!file) return static_cast<int>(ReplayFileState::Foreign);
  const ReplayRead read = readReplayFile(file);
  if (read.state != ReplayFileState::Ok) return static_cast<int>(read.state);
  ui::App* app = platform::pageApp();
  if (!app || !app->onFileDropped || app->watching()) return 4;
  const std::string path = file;
  app->dispatch([app, &path] { app->onFileDropped(path); });
  return app->watching() ? 0 : 4;
}

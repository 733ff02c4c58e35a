#include <cstdio>
#include <cstring>

#include "app/FrmInt.h"
#include "app/RecordsNews.h"
#include "app/ScreenshotNews.h"
#include "platform/KeyMap.h"
#include "platform/SdlPaths.h"
#include "platform/SdlPlatform.h"
#include "platform/sdlfree/GameFiles.h"
#include "platform/sdlfree/RecordsKeeping.h"
#include "records/DataFolder.h"
#include "script/Script.h"
#include "system/System.h"

// Where an installed game's shared files stand, seen from the folder of its program.
#ifndef SKARROW_INSTALLED_SHARE
#define SKARROW_INSTALLED_SHARE "../share/skarrow"
#endif
// And where its manuals stand (empty: beside the program, as built).
#ifndef SKARROW_INSTALLED_DOCS
#define SKARROW_INSTALLED_DOCS ""
#endif

int main(int argc, char** argv) {
  using namespace skarrow;
  // --version: which release this is, for a bug report, without starting the game.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("Skarrow %s\n", SKARROW_RELEASE);
      return 0;
    }
  }
  const platform::GameFiles files = platform::findGameFiles(
      platform::programFolder(), SKARROW_INSTALLED_SHARE, SKARROW_INSTALLED_DOCS);
  platform::SdlPlatform sdl(files.shared);
  if (!sdl.ok()) {
    reportStartFailure(sdl.error());
    return 1;
  }
  // --classic-motion: the screen changes only at the game's ticks, for this run.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--classic-motion") == 0) {
      sdl.forceMotion(MotionMode::Classic);
    } else if (std::strcmp(argv[i], "--smooth-motion") == 0) {
      sdl.forceMotion(MotionMode::Smooth);
    } else {
      std::fprintf(stderr,
                   "Skarrow: unknown option %s left aside (known: --classic-motion, "
                   "--smooth-motion, --version)\n",
                   argv[i]);
    }
  }
  ui::App app(sdl.clock(), sdl.fonts(), sdl.dialogs());
  app.setMaxCatchUp(1000);  // after a suspended machine, skip missed ticks rather than race
  const platform::SdlKeyNames keyNames;  // the Controls record names keys as SDL does
  app.setKeyNames(&keyNames);
  DataFolders folders = platform::dataFoldersFor(files, UserFolderLookup(platform::userDataFolder));
  sdl.useRecordsFolder(folders.records);
  if (folders.recordsWritable) keepProgramLogIn(folders.records);
  Script script(app, sdl.audio(), std::move(folders));
  // News from outside the screens' events (a screenshot written, the browser's storage refusing
  // records) runs as an event of its own, so that what it puts on the screen is drawn at once
  // and not only with the next timer's tick.
  sdl.onScreenshotSaved([&app, &script](const std::string& name) {
    app.dispatch([&script, &name] { tellScreenshotSaved(script, name); });
  });
  platform::onRecordsNotKept([&app, &script](const std::vector<std::string>& names) {
    app.dispatch([&script, &names] { tellRecordsNotKept(script, names); });
  });
  script.manualFolder = files.manual;
  app.dispatch([&] { startProgram(script); });
  sdl.run(app);
  script.sound().close();
  return 0;
}

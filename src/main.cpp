#include <cstdio>

#include "app/FrmInt.h"
#include "platform/GameFiles.h"
#include "platform/SdlPaths.h"
#include "platform/SdlPlatform.h"
#include "records/DataFolder.h"
#include "script/Script.h"

// Where an installed game's shared files stand, seen from the folder of its program.
#ifndef SKARROW_INSTALLED_SHARE
#define SKARROW_INSTALLED_SHARE "../share/skarrow"
#endif

int main(int, char**) {
  using namespace skarrow;
  const platform::GameFiles files =
      platform::findGameFiles(platform::programFolder(), SKARROW_INSTALLED_SHARE);
  platform::SdlPlatform sdl(files.shared);
  if (!sdl.ok()) {
    std::fprintf(stderr, "Skarrow cannot start: %s\n", sdl.error().c_str());
    return 1;
  }
  ui::App app(sdl.clock(), sdl.fonts(), sdl.dialogs());
  app.setMaxCatchUp(1000);  // after a suspended machine, skip missed ticks rather than race
  DataFolders folders = platform::dataFoldersFor(files, platform::userDataFolder());
  sdl.useRecordsFolder(folders.records);
  Script script(app, sdl.audio(), std::move(folders));
  app.dispatch([&] { startProgram(script); });
  sdl.run(app);
  script.sound().close();
  return 0;
}

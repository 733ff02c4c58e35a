#include <cstdio>

#include "app/FrmInt.h"
#include "platform/SdlPaths.h"
#include "platform/SdlPlatform.h"
#include "records/DataFolder.h"
#include "script/Script.h"

int main(int, char**) {
  using namespace skarrow;
  platform::SdlPlatform sdl(platform::programFolder());
  if (!sdl.ok()) {
    std::fprintf(stderr, "Skarrow cannot start: %s\n", sdl.error().c_str());
    return 1;
  }
  ui::App app(sdl.clock(), sdl.fonts(), sdl.dialogs());
  app.setMaxCatchUp(1000);  // after a suspended machine, skip missed ticks rather than race
  Script script(app, sdl.audio(),
                chooseDataFolders(sdl.programFolder(), platform::userDataFolder()));
  app.dispatch([&] { startProgram(script); });
  sdl.run(app);
  script.sound().close();
  return 0;
}

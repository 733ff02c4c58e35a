// The page counts the bytes of each part it fetches after the first screens' files and mounts the
// part when it is all there (page/loading.js, Module.gameFilesArrived, by the part's name); a page
// that fetches everything before the program starts sets nothing, and everything is there.
#include <emscripten.h>

#include "system/System.h"

namespace skarrow {
namespace {

const char* nameOf(GameFiles part) {
  switch (part) {
    case GameFiles::MenuOpening:
      return "opening";
    case GameFiles::Menu:
      return "menu";
    case GameFiles::Play:
      return "play";
    case GameFiles::Music:
      return "music";
  }
  return "";
}

}  // namespace

double gameFilesArrived(GameFiles part) {
  // clang-format off
  return EM_ASM_DOUBLE({
    const parts = Module['gameFilesArrived'];
    const arrived = parts ? parts[UTF8ToString($0)] : undefined;
    return typeof arrived == 'number' ? arrived : 1;
  }, nameOf(part));
  // clang-format on
}

}  // namespace skarrow

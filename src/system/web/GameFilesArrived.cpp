// The page counts the bytes of the files it fetches after the first screen's and mounts them when
// they are all there (page/loading.js, Module.gameFilesArrived); a page that fetches everything
// before the program starts sets nothing, and everything is there.
#include <emscripten.h>

#include "system/System.h"

namespace skarrow {

double gameFilesArrived() {
  return EM_ASM_DOUBLE({
    const arrived = Module['gameFilesArrived'];
    return typeof arrived == 'number' ? arrived : 1;
  });
}

}  // namespace skarrow

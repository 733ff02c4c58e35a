#include "app/ScreenshotNews.h"

#include "script/MessageLine.h"
#include "script/Script.h"

namespace skarrow {

void tellScreenshotSaved(Script& script, const std::string& fileName) {
  tellPlayer(script, script.loadText(200) + " " + fileName, false);
}

}  // namespace skarrow

#include "app/ScreenshotNews.h"

#include "app/FrmMnu.h"
#include "app/MessageLine.h"
#include "script/Script.h"

namespace skarrow {

void tellScreenshotSaved(Script& script, const std::string& fileName) {
  const std::string text = script.loadText(200) + " " + fileName;
  const FrmMnu* menu = script.app.find<FrmMnu>();
  if (menu && menu->visible())
    showMessage(script, text, false);
  else
    script.app.showNotice(text);
}

}  // namespace skarrow

#include "ui/PlayActions.h"

#include "ui/App.h"

namespace skarrow::ui {

void pressAction(App& app, PlayAction action, InputSource source) {
  app.keyDown(KeyEvent{app.controls().keyOf(action), source});
}

void releaseAction(App& app, PlayAction action, InputSource source) {
  app.keyUp(KeyEvent{app.controls().keyOf(action), source});
}

}  // namespace skarrow::ui

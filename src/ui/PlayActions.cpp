#include "ui/PlayActions.h"

#include "ui/App.h"

namespace skarrow::ui {

void pressAction(App& app, PlayAction action) { app.keyDown(app.controls().keyOf(action)); }

void releaseAction(App& app, PlayAction action) { app.keyUp(app.controls().keyOf(action)); }

}  // namespace skarrow::ui

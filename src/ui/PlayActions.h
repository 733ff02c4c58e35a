#pragma once
#include "ui/InputEvent.h"
#include "ui/PlayControls.h"

namespace skarrow::ui {

class App;

// Presses and lets go an action of play as its bound key would: for what presses actions
// without knowing keys (the pad, on-screen controls), which name themselves as the source.
void pressAction(App& app, PlayAction action, InputSource source);
void releaseAction(App& app, PlayAction action, InputSource source);

}  // namespace skarrow::ui

#pragma once
#include "ui/PlayControls.h"

namespace skarrow::ui {

class App;

// Presses and lets go an action of play as its bound key would: for what presses actions
// without knowing keys (the pad, on-screen controls).
void pressAction(App& app, PlayAction action);
void releaseAction(App& app, PlayAction action);

}  // namespace skarrow::ui

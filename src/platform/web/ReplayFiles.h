#pragma once

namespace skarrow::ui {
class App;
}

namespace skarrow::platform {

// The page's "Import replay" hands the chosen file to `app` from now on (web/ReplayFiles.cpp).
void offerReplayFilesTo(ui::App& app);

}  // namespace skarrow::platform

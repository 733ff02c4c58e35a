#pragma once
#include <string>

#include "app/FrmMnu.h"
#include "support/TestGame.h"

namespace skarrow::testing {

// The opening sequence's last step comes this long after the menu appears: 1 ms to step 1, then
// the intervals the steps set.
inline constexpr int64_t kSequenceMs = 12651;

inline std::string settingsLine(int language, bool sound = true, int musicVolume = 50) {
  return "3,0," + std::to_string(language) + ",4,0," + (sound ? "#TRUE#" : "#FALSE#") + "," +
         std::to_string(musicVolume) + ",25,75\r\n";
}

// Starts the program with these settings and stops the moment the menu appears.
inline FrmMnu& reachMenu(TestGame& game, const std::string& settings = settingsLine(0)) {
  game.writeSettings(settings);
  game.start();
  game.advance(5000);
  return *game.find<FrmMnu>();
}

// The menu after its opening sequence, ready for commands; the sounds so far are forgotten.
inline FrmMnu& menuReady(TestGame& game, const std::string& settings = settingsLine(0)) {
  FrmMnu& menu = reachMenu(game, settings);
  game.advance(kSequenceMs);
  game.audio.log.clear();
  return menu;
}

}  // namespace skarrow::testing

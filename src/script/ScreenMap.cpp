#include "script/ScreenMap.h"

#include <array>
#include <stdexcept>
#include <string>

namespace skarrow {
namespace {

using enum Placement;
using enum Showing;

// Sizes in pixels. The black backdrop fills the desktop; the picture store and the sound channels
// are no screens here.
constexpr std::array<ScreenEntry, 24> kMap = {{
    {"frmInt", 256, 192, Centred, Modeless, true},         // start-up
    {"frmLng", 256, 192, Centred, Modal, false},           // language chooser
    {"BlackScreen", 1024, 768, Centred, Modeless, false},  // black backdrop
    {"frmMnu", 1024, 768, Centred, Modeless, true},        // main menu
    {"frmCod", 256, 192, CodeEntry, Modal, false},         // code entry
    {"frmTop", 512, 384, Centred, Modal, false},           // best players
    {"frmMan", 512, 384, Centred, Modal, false},           // brief manual
    {"frmMus", 512, 384, Centred, Modal, false},           // music jukebox
    {"frmSet", 512, 384, Centred, Modal, false},           // settings
    {"frmCtl", 512, 384, Centred, Modal, false},           // controls, opened from the settings
    {"frmInf", 1024, 384, CreditsBand, Modal, false},      // info and credits
    {"frmExt", 256, 192, Centred, Modal, false},           // quit confirmation
    {"frmOut", 256, 192, Centred, Modeless, true},         // farewell
    {"frmMsg", 1024, 768, Centred, Modeless, true},        // level message
    {"frmGam", 1024, 768, Centred, Modeless, true},        // playfield and status panel
    {"frmShp", 512, 384, Centred, Modal, false},           // shop
    {"frmSec", 256, 192, Centred, Modal, false},           // section intro
    {"frmPau", 256, 192, Centred, Modal, false},           // pause
    {"frmCcl", 256, 192, Centred, Modal, false},           // cancel-game confirmation
    {"frmOvr", 256, 192, Centred, Modal, false},           // game over
    {"frmMad", 1024, 768, Centred, Modeless, true},        // all levels completed
    {"frmNam", 256, 192, Centred, Modal, false},           // best-player name entry
    {"frmPal", 1024, 768, Centred, Modal, false},          // hidden picture
    {"Gallery", 0, 0, Centred, Never, false},              // store of pictures
}};

}  // namespace

const ScreenEntry& screenEntry(std::string_view name) {
  for (const ScreenEntry& e : kMap)
    if (e.name == name) return e;
  throw std::logic_error("no screen named " + std::string(name) + " in the map of screens");
}

ui::Point placeOnDesktop(const ScreenEntry& e) {
  if (e.placement != Centred) {
    ui::Point menu = placeOnDesktop(screenEntry("frmMnu"));
    return e.placement == CodeEntry ? ui::Point{menu.x + 384, menu.y + 416}
                                    : ui::Point{menu.x, menu.y + 384};
  }
  return {static_cast<float>((ui::kDesktopWidth - e.width) / 2),
          static_cast<float>((ui::kDesktopHeight - e.height) / 2)};
}

}  // namespace skarrow

// The real game with a virtual gamepad plugged in (SDL's virtual joystick lives inside the
// program), driven by commands read from standard input, one a line:
//   wait MS | press BUTTON | down BUTTON | up BUTTON | tilt X Y | unplug
//   latency N      N presses of the pad's d-pad: how long until the game has the button
//   keylatency N   the same for N presses of the Down key sent through the X server
// BUTTON is one of a b x y start back up down left right lb rb. Latencies are printed as
// median / 95th percentile / worst in milliseconds. Run from the build folder under an X display:
//   ./skarrow_padplay [--read-every MS] < commands      (see tools/measure/pad.sh)
// With --read-every the loop reads the pads every MS milliseconds while one is plugged in and
// nothing wakes it on the pad's input: the route without a waker, to measure against it. With
// --unwoken the pad's moves wake nobody either, and the pads are read as the system's own waker
// has them read (on Windows: on its clock, as a pad that sends no raw input).
#include <SDL.h>
#include <SDL_syswm.h>
// Built without X11 (for Windows, run under wine) it measures the pad only.
#ifdef SKARROW_PADPLAY_X11
#include <X11/Xlib.h>
#include <X11/keysym.h>
#else
using Window = unsigned long;
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/FrmInt.h"
#include "platform/SdlPaths.h"
#include "platform/SdlPlatform.h"
#include "platform/sdlfree/GameFiles.h"
#include "records/DataFolder.h"
#include "script/Script.h"

namespace {

using namespace skarrow;

const std::map<std::string, SDL_GameControllerButton> kButtons = {
    {"a", SDL_CONTROLLER_BUTTON_A},
    {"b", SDL_CONTROLLER_BUTTON_B},
    {"x", SDL_CONTROLLER_BUTTON_X},
    {"y", SDL_CONTROLLER_BUTTON_Y},
    {"start", SDL_CONTROLLER_BUTTON_START},
    {"back", SDL_CONTROLLER_BUTTON_BACK},
    {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},
    {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {"lb", SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {"rb", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
};

double nowMs() {
  return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

// When the event loop took the last key from the system, or handed a pad's button to the game.
std::atomic<double> arrived{0};
int SDLCALL watch(void*, SDL_Event* event) {
  if (event->type == SDL_KEYDOWN) arrived = nowMs();
  return 0;
}

// What the thread watching a real pad's device file does when the pad has input; nothing on the
// route without a waker.
Uint32 wakeType = 0;
int readEveryMs = 0;
bool unwoken = false;
void wake() {
  if (readEveryMs > 0 || unwoken) return;
  SDL_Event event{};
  event.type = wakeType;
  SDL_PushEvent(&event);
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void report(const char* what, std::vector<double> ms) {
  if (ms.empty()) return std::printf("%s: nothing arrived\n", what), void();
  std::sort(ms.begin(), ms.end());
  std::printf("%s: median %.3f ms, 95%% %.3f ms, worst %.3f ms (%zu presses)\n", what,
              ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back(), ms.size());
  std::fflush(stdout);
}

// Waits up to 100 ms for the press sent at `sent` to reach the loop.
void collect(double sent, std::vector<double>& into) {
  for (int i = 0; i < 100 && arrived.load() < sent; ++i) sleepMs(1);
  if (arrived.load() >= sent) into.push_back(arrived.load() - sent);
}

class Driver {
 public:
  Driver(SDL_Joystick* pad, Window window) : pad_(pad), window_(window) {}

  void run() {
    std::string line;
    while (std::getline(std::cin, line)) {
      std::istringstream in(line);
      std::string what;
      in >> what;
      if (what == "wait") {
        int ms = 0;
        in >> ms;
        sleepMs(ms);
      } else if (what == "press" || what == "down" || what == "up") {
        std::string name;
        in >> name;
        auto it = kButtons.find(name);
        if (it == kButtons.end() || !pad_) continue;
        if (what != "up") SDL_JoystickSetVirtualButton(pad_, it->second, 1), wake();
        if (what == "press") sleepMs(60);
        if (what != "down") SDL_JoystickSetVirtualButton(pad_, it->second, 0), wake();
      } else if (what == "tilt" && pad_) {
        int x = 0, y = 0;
        in >> x >> y;
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x));
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y));
        wake();
      } else if (what == "unplug" && pad_) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
        SDL_JoystickClose(pad_);
        pad_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
          if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        wake();
      } else if (what == "latency" && pad_) {
        int n = 0;
        in >> n;
        std::vector<double> ms;
        for (int i = 0; i < n; ++i) {
          const auto button =
              i % 2 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN;
          const double sent = nowMs();
          SDL_JoystickSetVirtualButton(pad_, button, 1);
          wake();
          collect(sent, ms);
          sleepMs(20);
          SDL_JoystickSetVirtualButton(pad_, button, 0);
          wake();
          sleepMs(37);  // off the rhythm of the menu's timers
        }
        report("pad button to the game", ms);
      } else if (what == "keylatency") {
        int n = 0;
        in >> n;
#ifdef SKARROW_PADPLAY_X11
        keyLatency(n);
#endif
      }
    }
  }

 private:
#ifdef SKARROW_PADPLAY_X11
  // The Down key sent to the game's window through the X server, as a keyboard's key arrives.
  void keyLatency(int n) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    XKeyEvent key{};
    key.display = display;
    key.window = window_;
    key.root = DefaultRootWindow(display);
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, XK_Down);
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
      key.type = KeyPress;
      const double sent = nowMs();
      XSendEvent(display, window_, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
      XFlush(display);
      collect(sent, ms);
      sleepMs(20);
      key.type = KeyRelease;
      XSendEvent(display, window_, True, KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
      XFlush(display);
      sleepMs(37);
    }
    XCloseDisplay(display);
    report("key to the event loop", ms);
  }
#endif

  SDL_Joystick* pad_;
  Window window_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--read-every") readEveryMs = std::atoi(argv[2]);
  if (argc == 2 && std::string(argv[1]) == "--unwoken") unwoken = true;
  const platform::GameFiles files =
      platform::findGameFiles(platform::programFolder(), "../share/skarrow");
  platform::SdlPlatform sdl(files.shared);
  if (!sdl.ok()) {
    std::fprintf(stderr, "Skarrow cannot start: %s\n", sdl.error().c_str());
    return 1;
  }
  ui::App app(sdl.clock(), sdl.fonts(), sdl.dialogs());
  app.setMaxCatchUp(1000);
  DataFolders folders = platform::dataFoldersFor(files, UserFolderLookup(platform::userDataFolder));
  sdl.useRecordsFolder(folders.records);
  Script script(app, sdl.audio(), std::move(folders));

  // The virtual pad is plugged in before the game starts, as a pad at hand would be.
  SDL_InitSubSystem(SDL_INIT_JOYSTICK);
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Skarrow virtual pad";
  desc.Rumble = [](void*, Uint16 low, Uint16 high) {
    std::printf("rumble %u %u\n", low, high);
    std::fflush(stdout);
    return 0;
  };
  SDL_Joystick* pad = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
  SDL_AddEventWatch(watch, nullptr);
  wakeType = SDL_RegisterEvents(1);

  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  Window window = 0;
#ifdef SKARROW_PADPLAY_X11
  if (SDL_GetWindowWMInfo(sdl.window()->window(), &info) && info.subsystem == SDL_SYSWM_X11)
    window = info.info.x11.window;
#endif
  Driver driver(pad, window);
  std::thread commands([&] { driver.run(); });
  commands.detach();

  app.dispatch([&] { startProgram(script); });
  sdl.run(app, [](platform::Gamepads& pads) {
    pads.readEvery(readEveryMs);
    pads.onButton = [](ui::PadButton) { arrived = nowMs(); };
  });
  script.sound().close();
  return 0;
}

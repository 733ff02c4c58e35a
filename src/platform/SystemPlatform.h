#pragma once
// What each system's platform provides through SDL: every function here is defined once per
// system, in platform/<system>/ (or a file another system's CMake file names), and nowhere
// else. The system layer's own contract is system/System.h. This header includes no SDL (the
// SDL types are only named), so the platform's decisions without SDL (sdlfree/) may include it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/DisplayModeFile.h"

struct SDL_Window;
struct SDL_Rect;
union SDL_Event;

namespace skarrow::ui {
class App;
class Clock;
}  // namespace skarrow::ui

namespace skarrow::platform {

class DesktopControls;
class Gamepads;
class SdlWindow;

// --- the loop (RunEventLoop.cpp) ------------------------------------------------------------
// Runs the game until its last screen is gone or the player closes the window: timers fire when
// due, the window follows the screens, a frame is drawn when something changed and, in smooth
// motion, at the display's rate while something is on its way between two ticks. A program with
// a window of its own sleeps in SDL between events until the next timer or frame is due or input
// arrives (platform/linux/, Linux's and Windows'); in the browser, which never lets a page sleep,
// one pass runs at each display frame and this returns at once, the game going on after it
// (platform/web/). The platform's own keys go to `controls`, the gamepads' events to `pads`.
// `onFrame`, when given, hears of every frame shown (a measuring tool).
struct FrameShown {
  double shownMs;  // when it was on the display
  std::optional<double>
      motionAtMs;     // the moment moving things were drawn at; none: where they stand
  double costMs = 0;  // the processor time it took to draw and show
};
using FrameObserver = std::function<void(const FrameShown&)>;
void runEventLoop(ui::App& app, const ui::Clock& clock, SdlWindow& window,
                  DesktopControls& controls, Gamepads& pads, MotionMode motion = MotionMode::Smooth,
                  const FrameObserver& onFrame = {});

// --- the loop's sleep with pads read in it (WaitForInput.cpp; a loop that sleeps) ------------
// Sleeps in SDL until input comes or `timeoutMs` (-1: no limit) has passed; true with an event.
// The pads may ask to be read more often than that: a wake that only read them and found nothing
// new goes back to sleep at once, with no pass of the loop (Windows reads a pad this way while
// it is plugged in, so the idle menu costs little more than without one); one that found a press
// ends the sleep. So does the pads' waker, only when a read then finds something new.
bool waitForInput(SDL_Event& event, int timeoutMs, Gamepads& pads);

// --- how the window starts (GraphicsDevice.cpp) ----------------------------------------------
// Whether the graphics device is there at all is the system's own question (system/System.h:
// graphicsDevicePresent).
// Whether the window's first renderer is already the accelerated one. A program with a window of
// its own starts in software, as a small dialog needs no GL context, and takes the accelerated
// one with the first full-screen layout; a browser's canvas keeps the kind of drawing context it
// was first given, so a start in software would shut WebGL out for good.
bool acceleratedFromTheStart();
// Whether the window draws at the device's own pixels where a point is several of them (a
// high-density screen): the browser's canvas does, so the page shows it sharp; a program with
// a window of its own keeps the system's scaling.
bool drawsAtDevicePixels();
// The display the game's window is laid out on, given what SDL says of it. A browser's screen
// turns with the phone or tablet while SDL keeps the size it had at the start, so there the
// page's screen as it is now stands for it.
SDL_Rect displayNow(SDL_Rect sdlBounds);

// --- the window's icon, the hand pointer's size (SystemLook.cpp) -----------------------------
// The window's icon: `Icon.png` where the window would otherwise have none; on Windows the
// program's own icon (all its sizes, from its resources, which SDL gives its windows) stays.
void setWindowIcon(SDL_Window* window, const std::filesystem::path& picturesFolder);
// How much larger than its own pixels the system draws its pointers on the window's display: the
// hand pointer is drawn as large. 1 where the system keeps pointers at one size.
float pointerScale(SDL_Window* window);

// --- the sound device's buffer (AudioBuffer.cpp) ---------------------------------------------
// In sample frames. A program with a window of its own mixes on a thread of its own and keeps it
// short (about 23 ms), so a command's click follows the key at once; the browser mixes on the
// page's one thread, between frames, so its buffer must outlast a slow frame (about 93 ms) or the
// sound stutters.
int audioBufferFrames();

// --- records kept after the write (RecordsKeeping.cpp) ---------------------------------------
// A record the game wrote may still be lost afterwards: the browser keeps the records folder in
// its own storage, copied out after each write, and that copy can fail (storage full, private
// mode). `tell` hears, on the game's thread, the file names of the records such a failure left
// unkept, so the game can say so as it does when the write itself fails. A program with a window
// of its own has kept a record once the write returned, and never tells.
using RecordsNotKept = std::function<void(const std::vector<std::string>& names)>;
void onRecordsNotKept(RecordsNotKept tell);

// --- the user's data folder (UserDataFolder.cpp) ---------------------------------------------
// The player's own writable folder for the game's data (on Windows in the roaming application
// data folder, %APPDATA%\Skarrow\Skarrow); empty when the system has none.
std::filesystem::path userDataFolder();

// --- waking for a pad (GamepadWaking.cpp) ----------------------------------------------------
// What ends the loop's wait when a pad has input, each system its own way: on Linux a thread
// watching the pads' device files, on Windows the pads' raw input and a clock for pads that send
// none, in the browser nothing but the event virtual pads' movers post.
class PadWaking {
 public:
  virtual ~PadWaking() = default;
  // The event that ends the loop's wait for the pads; 0 when nothing can wake it.
  virtual std::uint32_t eventType() const = 0;
  // Whether the pad at `devicePath` (SDL's path of it; may be null) can wake the loop.
  virtual bool watchable(const char* devicePath) const = 0;
  // Watches the pads at these paths (null: a pad without one). False when some pad would then go
  // unread while the loop sleeps: every pad is then read as one nothing watches.
  virtual bool watch(const std::vector<const char*>& devicePaths) = 0;
};
std::unique_ptr<PadWaking> startPadWaking();

// --- the desktop's keys (DesktopControls.cpp) -------------------------------------------------
// What the platform's own keys do on each system (platform/DesktopControls carries them out): a
// program with a window of its own switches between full screen and a window, remembered in the
// Display record, and writes screenshots on a thread of its own; in the browser the page is the
// display, and each screenshot is offered as a download.
class DesktopSystem {
 public:
  virtual ~DesktopSystem() = default;
  // The records folder is known: the window starts as the player last chose.
  virtual void useRecordsFolder(const std::filesystem::path& records, SdlWindow& window) = 0;
  // Alt+Enter and F11; `motion` is kept beside the choice.
  virtual void toggleFullScreen(SdlWindow& window, MotionMode motion) = 0;
  // F12: the desktop as `window` draws it, kept as a PNG.
  virtual void takeScreenshot(SdlWindow& window, const ui::App& app) = 0;
  // The file names (without their folder) of the shots written since the last call.
  virtual std::vector<std::string> takeSaved() = 0;
};
std::unique_ptr<DesktopSystem> startDesktopSystem();

}  // namespace skarrow::platform

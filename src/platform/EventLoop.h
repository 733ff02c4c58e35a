#pragma once
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/DesktopKeys.h"
#include "platform/SystemPlatform.h"
#include "platform/sdlfree/FramePacing.h"
#include "platform/sdlfree/LoopPass.h"
#include "ui/App.h"
#include "ui/Clock.h"

namespace skarrow::platform {

class DesktopControls;
class Gamepads;
class SdlWindow;

// runEventLoop, FrameShown and FrameObserver: platform/SystemPlatform.h (defined per system).

// The frame pacing for `motion` on the window's display.
FramePacer pacerFor(MotionMode motion, const SdlWindow& window);
// What a loop pass does with the window: the clock it reads, the window following the screens
// (a new pacing when its display changed), and a frame drawn and told to `onFrame`.
LoopHooks windowHooks(const ui::Clock& clock, ui::App& app, SdlWindow& window, MotionMode motion,
                      FrameObserver onFrame);

// What one SDL event means for the loop.
enum class EventResult { Handled, Redraw, Quit };
// Window coordinates of the pointer to desktop coordinates.
using PointerMap = std::function<ui::Point(int x, int y)>;
// Hands one SDL event to the App: keys as virtual key codes, typed text as key presses, the
// left mouse button and the pointer on whole desktop pixels, the fingers to the App's touch
// controls (the pointer SDL makes of a finger is left out).
EventResult deliverEvent(const SDL_Event& event, ui::App& app, const PointerMap& toDesktop);
// As deliverEvent, except that the platform's own keys go to `onDesktopKey` and never to the App.
EventResult routeEvent(const SDL_Event& event, DesktopKeys& keys, ui::App& app,
                       const PointerMap& toDesktop,
                       const std::function<void(DesktopAction)>& onDesktopKey);
// As routeEvent, after the gamepads have taken theirs.
EventResult takeEvent(const SDL_Event& event, Gamepads& pads, DesktopKeys& keys, ui::App& app,
                      const PointerMap& toDesktop,
                      const std::function<void(DesktopAction)>& onDesktopKey);

}  // namespace skarrow::platform

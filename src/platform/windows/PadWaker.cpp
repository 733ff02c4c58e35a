#include "platform/windows/PadWaker.h"

#include <SDL_events.h>
#include <SDL_hints.h>
#include <SDL_system.h>
#include <SDL_timer.h>

#include <algorithm>

#include "platform/Gamepads.h"

#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace skarrow::platform {

PadWaker::PadWaker() {
  const Uint32 type = SDL_RegisterEvents(1);
  eventType_ = type == static_cast<Uint32>(-1) ? 0 : type;
  // SDL's defaults: raw input on, read by the thread that pumps the events (the game's).
  const bool rawInputHere = SDL_GetHintBoolean(SDL_HINT_JOYSTICK_RAWINPUT, SDL_TRUE) &&
                            !SDL_GetHintBoolean(SDL_HINT_JOYSTICK_THREAD, SDL_FALSE);
  if (!eventType_ || !rawInputHere) return;
  SDL_SetWindowsMessageHook(&PadWaker::onMessage, this);
  hooked_ = true;
}

PadWaker::~PadWaker() {
  tickEvery(0);
  if (hooked_) SDL_SetWindowsMessageHook(nullptr, nullptr);
}

bool PadWaker::readPads(int rawInputPads, int otherPads) {
  rawInputPads_ = rawInputPads;
  otherPads_ = otherPads;
  return updateClock();
}

bool PadWaker::updateClock() {
  const bool clock =
      otherPads_ > 0 || static_cast<int>(lastReports_.size()) < rawInputPads_ || !hooked_;
  return tickEvery(clock && otherPads_ + rawInputPads_ > 0 ? Gamepads::kReadUnwatchedMs : 0);
}

bool PadWaker::tickEvery(int ms) {
  if (ms == tickMs_ && (ms == 0 || timer_)) return true;
  if (timer_) SDL_RemoveTimer(timer_);
  timer_ = 0;
  tickMs_ = ms;
  if (ms <= 0 || !eventType_) return ms <= 0;
  timer_ = SDL_AddTimer(static_cast<Uint32>(ms), &PadWaker::onTick, this);
  return timer_ != 0;
}

// On SDL's timer thread: only the event type is read there, set before the timer started.
Uint32 SDLCALL PadWaker::onTick(Uint32 interval, void* self) {
  static_cast<PadWaker*>(self)->wake();
  return interval;
}

// One wake waits at a time: a loop busy elsewhere does not find a queue full of them.
void PadWaker::wake() const {
  if (SDL_HasEvent(eventType_)) return;
  SDL_Event event{};
  event.type = eventType_;
  SDL_PushEvent(&event);
}

void SDLCALL PadWaker::onMessage(void* self, void*, unsigned int message, Uint64, Sint64 lParam) {
  if (message != WM_INPUT) return;
  // Read before SDL's joystick window handles it; the report stays readable for SDL.
  alignas(RAWINPUT) unsigned char data[sizeof(RAWINPUTHEADER) + sizeof(RAWHID) + 512];
  UINT size = sizeof data;
  const HRAWINPUT input = reinterpret_cast<HRAWINPUT>(lParam);
  auto* waker = static_cast<PadWaker*>(self);
  // A report it cannot read wakes the loop all the same: the pads are read, nothing is missed.
  if (static_cast<int>(GetRawInputData(input, RID_INPUT, data, &size, sizeof(RAWINPUTHEADER))) <= 0)
    return waker->wake();
  const auto* raw = reinterpret_cast<const RAWINPUT*>(data);
  if (raw->header.dwType != RIM_TYPEHID) return;  // the mouse's or the keyboard's own
  const DWORD bytes = raw->data.hid.dwSizeHid * raw->data.hid.dwCount;
  if (bytes > size - (sizeof(RAWINPUTHEADER) + offsetof(RAWHID, bRawData))) return waker->wake();
  waker->heard(raw->header.hDevice, raw->data.hid.bRawData, bytes);
}

// Many pads repeat their whole state every few milliseconds although nothing changed: only a
// report unlike the device's last one wakes the loop.
void PadWaker::heard(void* device, const void* report, unsigned size) {
  const std::string bytes(static_cast<const char*>(report), size);
  auto last = std::find_if(lastReports_.begin(), lastReports_.end(),
                           [device](const auto& seen) { return seen.first == device; });
  if (last == lastReports_.end()) {
    lastReports_.emplace_back(device, bytes);
    updateClock();  // one more pad heard: the clock may no longer be needed
  } else {
    if (last->second == bytes) return;
    last->second = bytes;
  }
  wake();
}

}  // namespace skarrow::platform

#include "platform/KeyMap.h"

#include "ui/KeyCodes.h"

namespace skarrow::platform {
namespace {

namespace k = ui::keys;

struct Mapped {
  SDL_Keycode sdl;
  int key;
};

// Keys with a code of their own; the first of two SDL keys for one code is the one named.
constexpr Mapped kMapped[] = {
    {SDLK_RETURN, k::kEnter},
    {SDLK_KP_ENTER, k::kEnter},
    {SDLK_ESCAPE, k::kEscape},
    {SDLK_SPACE, k::kSpace},
    {SDLK_BACKSPACE, k::kBackspace},
    {SDLK_TAB, k::kTab},
    {SDLK_LEFT, k::kLeft},
    {SDLK_UP, k::kUp},
    {SDLK_RIGHT, k::kRight},
    {SDLK_DOWN, k::kDown},
    {SDLK_LSHIFT, k::kShift},
    {SDLK_RSHIFT, k::kShift},
    {SDLK_LCTRL, k::kControl},
    {SDLK_RCTRL, k::kControl},
    {SDLK_PAGEUP, k::kPageUp},
    {SDLK_PAGEDOWN, k::kPageDown},
    {SDLK_END, k::kEnd},
    {SDLK_HOME, k::kHome},
    {SDLK_INSERT, k::kInsert},
    {SDLK_DELETE, k::kDelete},
};

constexpr SDL_Keycode kFunctionKeys[12] = {SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,  SDLK_F5,  SDLK_F6,
                                           SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11, SDLK_F12};
// F1..F7 are the game's; F8..F12 only have names (F11 and F12 are the desktop's own).
constexpr int kGameFunctionKeys = 7;
constexpr SDL_Keycode kKeypadDigits[10] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                           SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};

}  // namespace

int virtualKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return k::kA + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  for (int i = 0; i < kGameFunctionKeys; ++i)
    if (key == kFunctionKeys[i]) return k::functionKey(1 + i);
  for (int i = 0; i < 10; ++i)
    if (key == kKeypadDigits[i]) return k::kKeypad0 + i;
  for (const Mapped& m : kMapped)
    if (m.sdl == key) return m.key;
  return 0;
}

int virtualKey(const SDL_Keysym& key) {
  const int code = virtualKey(key.sym);
  return code == k::kTab && (key.mod & KMOD_SHIFT) ? k::kBackTab : code;
}

SDL_Keycode sdlKeyOf(int key) {
  if (key >= k::kA && key <= k::letter('Z')) return SDLK_a + (key - k::kA);
  if (key >= '0' && key <= '9') return SDLK_0 + (key - '0');
  if (k::isFunctionKey(key)) return kFunctionKeys[key - k::kF1];
  if (key >= k::kKeypad0 && key < k::kKeypad0 + 10) return kKeypadDigits[key - k::kKeypad0];
  for (const Mapped& m : kMapped)
    if (m.key == key) return m.sdl;
  return SDLK_UNKNOWN;
}

std::string SdlKeyNames::nameOf(int key) const {
  const SDL_Keycode sdl = sdlKeyOf(key);
  return sdl == SDLK_UNKNOWN ? std::string() : std::string(SDL_GetKeyName(sdl));
}

int SdlKeyNames::keyNamed(std::string_view name) const {
  if (name.empty()) return 0;
  return virtualKey(SDL_GetKeyFromName(std::string(name).c_str()));
}

}  // namespace skarrow::platform

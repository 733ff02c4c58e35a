#pragma once
#include <string>
#include <string_view>

#include "ui/Font.h"

namespace skarrow::ui {

struct TextSize {
  int w = 0, h = 0;
};

// Measures text as the platform will draw it, so labels can size themselves to their text.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual TextSize measure(std::string_view utf8, const FontSpec& font) = 0;
};

// The system's own message box with one OK button; it returns when the player has closed it.
class SystemDialogs {
 public:
  virtual ~SystemDialogs() = default;
  virtual void messageBox(const std::string& title, const std::string& text) = 0;
};

// The rumble of the gamepad in use, where it has one.
class Haptics {
 public:
  virtual ~Haptics() = default;
  // `strength` from 0 to 1 for `ms` milliseconds; a new rumble replaces the one running.
  virtual void rumble(float strength, int ms) = 0;
  virtual void stopRumble() = 0;
};

}  // namespace skarrow::ui

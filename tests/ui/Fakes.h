#pragma once
#include <string>
#include <vector>

#include "ui/App.h"

namespace skarrow::ui::testing {

// Every character is half the pixel size wide; lines are the pixel size plus a quarter high.
struct FixedMetrics : TextMetrics {
  TextSize measure(std::string_view utf8, const FontSpec& font) override {
    return {static_cast<int>(utf8.size()) * font.pixelSize() / 2, font.pixelSize() * 5 / 4};
  }
};

struct NoDialogs : SystemDialogs {
  void messageBox(const std::string&, const std::string& text) override { shown.push_back(text); }
  std::vector<std::string> shown;
};

struct Harness {
  VirtualClock clock;
  FixedMetrics metrics;
  NoDialogs dialogs;
  App app{clock, metrics, dialogs};
  void advance(int64_t ms) {
    clock.set(clock.nowMs() + ms);
    app.advanceTo(clock.nowMs());
  }
};

}  // namespace skarrow::ui::testing

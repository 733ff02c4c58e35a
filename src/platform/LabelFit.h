#pragma once
#include <string>
#include <vector>

#include "platform/SdlFonts.h"
#include "ui/App.h"

namespace skarrow::platform {

// A label whose text, laid out as the renderer lays it out with the game's fonts, does not fit
// its place: a word broken across two lines, more lines than its box is high, or text standing
// out of its screen's sides.
struct LabelMisfit {
  std::string screen, label, text, problem;
};

// Every visible label of every visible screen of `app` that does not fit.
std::vector<LabelMisfit> labelMisfits(const ui::App& app, SdlFonts& fonts);

// One misfit as a line for a report.
std::string describe(const LabelMisfit& misfit);

}  // namespace skarrow::platform

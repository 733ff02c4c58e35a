#include "game/PlayRules.h"

#include "game/FrmGam.h"

#include <cmath>

#include "script/Rounding.h"

namespace skarrow {

void setupSection(FrmGam&) {}
void placeVorlak(FrmGam&, int) {}
void placeInsect(FrmGam&, int) {}
void placeExit(FrmGam&) {}

std::int32_t fullSectionTime(std::int16_t sectionSize) {
  return roundHalfEven(240.0f / std::sqrt(1000.0f) * std::sqrt(static_cast<float>(sectionSize)) /
                       15.0f) *
         15;
}

}  // namespace skarrow

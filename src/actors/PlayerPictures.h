#pragma once
#include "ui/Picture.h"

namespace skarrow {

// The figure's poses in each of the eight directions: standing, the two walking steps, firing.
enum class PlayerPose { Standing, Step1, Step2, Firing };

// The figure's picture facing `facing` (0 north ... 7 north-west) in `pose`. The 32 pictures are
// looked up once, so that walking and turning copy a picture without building its name.
const ui::Picture& playerPicture(int facing, PlayerPose pose);

}  // namespace skarrow

#pragma once
#include <cstdint>

#include "ui/Picture.h"

namespace skarrow {

// The figure's pictures for each facing (0 north, 1 north-east, ... 7 north-west).
enum class FigurePose { Standing, Walking1, Walking2, Firing };

// The figure's picture facing `facing` in `pose`, from the picture store. The 32 pictures are
// looked up once, so that walking, turning and firing copy a picture without building its name.
const ui::Picture& figurePicture(std::int16_t facing, FigurePose pose);

}  // namespace skarrow

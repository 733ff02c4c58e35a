#include "system/System.h"

namespace skarrow {

// A page has no folders of the player's: the browser offers each screenshot as a download.
std::filesystem::path userPicturesFolder() { return {}; }

}  // namespace skarrow

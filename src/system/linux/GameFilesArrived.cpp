// Linux's, and Windows': an installed game has every file on the disk from the start.
#include "system/System.h"

namespace skarrow {

double gameFilesArrived(GameFiles) { return 1.0; }

}  // namespace skarrow

# The layers' rule, held against the code: the system layer includes nothing of the game's and no
# SDL; the runtime, texts, records and sound include no SDL and neither the platform nor the game;
# the platform includes the runtime, records and sound but never the game, and its decisions
# that need no SDL (platform/sdlfree/) include neither SDL nor the platform's SDL files.
#   cmake -DSOURCE=<checkout>/src -P cmake/CheckLayerIncludes.cmake
set(game "(script|app|game|shop)/")
set(rules
  "system|#include [\"<](SDL|(ui|text|records|sound|platform|script|app|game|shop)/)"
  "ui|#include [\"<](SDL|platform/|${game})"
  "text|#include [\"<](SDL|platform/|${game})"
  "records|#include [\"<](SDL|platform/|${game})"
  "sound|#include [\"<](SDL|platform/|${game})"
  "platform|#include \"${game}"
  "platform/sdlfree|#include [\"<](SDL|platform/[A-Za-z]+\\.h|${game})")
set(broken 0)
foreach(rule ${rules})
  string(FIND "${rule}" "|" bar)
  string(SUBSTRING "${rule}" 0 ${bar} layer)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${rule}" ${from} -1 forbidden)
  file(GLOB_RECURSE files ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX "${forbidden}")
    foreach(line ${lines})
      file(RELATIVE_PATH name ${SOURCE} ${file})
      message(SEND_ERROR "${name} breaks the layers: ${line}")
      set(broken 1)
    endforeach()
  endforeach()
endforeach()
if(NOT broken)
  message(STATUS "Every layer includes only what lies below it")
endif()

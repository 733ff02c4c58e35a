# The layers' check must fail where a file breaks the layers and pass where none does: each case
# is one planted file in a scratch tree of its own, checked as the real tree is.
#   cmake -DCHECK=<checkout>/cmake/CheckLayerIncludes.cmake -DSCRATCH=<folder> -P <this file>
# Each case: "<file> % <its include line> % pass|fail".
set(cases
  "ui/Planted.h % #include \"records/Settings.h\" % fail"
  "script/Planted.cpp % #include \"app/FrmMnu.h\" % fail"
  "game/Planted.cpp % #include \"shop/ShopPrices.h\" % fail"
  "script/Planted.cpp % #include \"platform/SdlClock.h\" % fail"
  "platform/Planted.cpp % #include \"script/Script.h\" % fail"
  "records/Planted.cpp % #include <SDL.h> % fail"
  "platform/sdlfree/Planted.cpp % #include \"platform/SdlWindow.h\" % fail"
  "records/Planted.cpp % #include \"ui/PlayControls.h\" % pass"
  "sound/Planted.cpp % #include \"records/AtomicFile.h\" % pass"
  "game/Planted.cpp % #include \"shop/FrmShp.h\" % pass"
  "platform/linux/Planted.cpp % #include <SDL.h> % pass"
  "platform/SystemPlatform.h % #include <SDL_video.h> % fail"
  "platform/sdlfree/Planted.h % #include \"platform/SystemPlatform.h\" % pass")
set(wrong 0)
set(n 0)
foreach(case ${cases})
  string(REPLACE " % " ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 line)
  list(GET parts 2 expected)
  math(EXPR n "${n} + 1")
  set(tree ${SCRATCH}/case${n})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/src/${file} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${tree}/src -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0)
    set(got pass)
  else()
    set(got fail)
  endif()
  if(NOT got STREQUAL expected)
    message(SEND_ERROR "${file} with ${line}: the check should ${expected}, it did not")
    set(wrong 1)
  endif()
endforeach()
if(NOT wrong)
  message(STATUS "The layers' check fails on each planted fault and passes the rest")
endif()

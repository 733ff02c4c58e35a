# The layers' rule, held against the code: each folder of src/ stands on a floor of the diagram in
# docs/ARCHITECTURE.md and includes only folders on its own floor or below, but for the exceptions
# listed here with their reasons. script/ and platform/ stand side by side and never include each
# other. No folder but platform/ includes SDL, and the platform's decisions that need no SDL
# (platform/sdlfree/) and the platform's contract (platform/SystemPlatform.h) include neither SDL
# nor the platform's SDL files.
#   cmake -DSOURCE=<checkout>/src -P cmake/CheckLayerIncludes.cmake
# The exceptions, the game's flow: "<folder> % <included header, a regular expression> % <why>".
set(allowed
  "app % game/(GameStart|FrmGam|PanelFormat)\\.h % the menu starts a game (new, by code, saved) and the best players show the panel's format"
  "game % shop/FrmShp\\.h % the playfield opens the shop between sections")

# Floors, from the bottom; the folders of a floor stand side by side.
set(index 0)
foreach(entry "system" "ui text" "records sound" "script platform" "app" "game" "shop")
  string(REPLACE " " ";" names "${entry}")
  foreach(name ${names})
    set(floor_${name} ${index})
    list(APPEND folders ${name})
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()
list(JOIN folders "|" folder_names)

set(broken 0)
function(complain name line why)
  message(SEND_ERROR "${name} breaks the layers (${why}): ${line}")
  set(broken 1 PARENT_SCOPE)
endfunction()

foreach(layer ${folders})
  file(GLOB_RECURSE files ${SOURCE}/${layer}/*.h ${SOURCE}/${layer}/*.cpp)
  foreach(file ${files})
    file(RELATIVE_PATH name ${SOURCE} ${file})
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      if(line MATCHES "#[ \t]*include[ \t]*[\"<]SDL" AND NOT layer STREQUAL "platform")
        complain(${name} "${line}" "SDL belongs to the platform")
        set(broken 1)
        continue()
      endif()
      # The platform's contract (platform/SystemPlatform.h) names SDL's types without including SDL.
      if((name MATCHES "^platform/sdlfree/" OR name STREQUAL "platform/SystemPlatform.h")
         AND line MATCHES "#[ \t]*include[ \t]*([\"<]SDL|\"platform/[A-Za-z]+\\.h)"
         AND NOT line MATCHES "\"platform/SystemPlatform\\.h\"")
        complain(${name} "${line}" "the platform's decisions without SDL")
        set(broken 1)
        continue()
      endif()
      if(NOT line MATCHES "#[ \t]*include[ \t]*\"((${folder_names})/[^\"]*)\"")
        continue()
      endif()
      set(header ${CMAKE_MATCH_1})
      set(target ${CMAKE_MATCH_2})
      set(why "")
      if(floor_${target} GREATER floor_${layer})
        set(why "${target}/ stands above ${layer}/")
      elseif(NOT target STREQUAL layer AND floor_${target} EQUAL floor_${layer}
             AND "${layer}${target}" MATCHES "^(scriptplatform|platformscript)$")
        set(why "script/ and platform/ stand side by side")
      endif()
      if(why STREQUAL "")
        continue()
      endif()
      set(excused 0)
      foreach(entry ${allowed})
        string(REPLACE " % " ";" parts "${entry}")
        list(GET parts 0 from)
        list(GET parts 1 what)
        if(layer STREQUAL from AND header MATCHES "^${what}$")
          set(excused 1)
        endif()
      endforeach()
      if(NOT excused)
        complain(${name} "${line}" "${why}")
        set(broken 1)
      endif()
    endforeach()
  endforeach()
endforeach()
if(NOT broken)
  message(STATUS "Every layer includes only what lies below it, but for the exceptions listed")
endif()

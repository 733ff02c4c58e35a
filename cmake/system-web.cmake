# The browser (emscripten; tools/web/build.sh): the SDL family built from Debian's sources as
# static libraries (tools/sdl-family.sh web, cmake/WebSdl.cmake). The browser calls the loop once
# a frame and keeps the records in its own storage. It shares Linux's POSIX files; having no
# threads, it reads the pads at every frame.
set(SKARROW_SYSTEM_SOURCES system/web platform/web
    system/linux/FileReplace.cpp system/linux/LocalTime.cpp system/linux/DecimalSeparator.cpp
    system/linux/StartFailure.cpp system/linux/ProgramLog.cpp platform/linux/UserDataFolder.cpp
    platform/linux/SystemLook.cpp)
set(SKARROW_SYSTEM_TESTS web)

include(${CMAKE_SOURCE_DIR}/cmake/WebSdl.cmake)

# The game as a page, and the frame-pacing measure as a page of its own
# (see tools/measure/FramePacing.cpp).
function(skarrow_system_programs)
  skarrow_web_program(skarrow)
  add_executable(skarrow_frame_pacing ${CMAKE_SOURCE_DIR}/tools/measure/FramePacing.cpp)
  target_link_libraries(skarrow_frame_pacing PRIVATE skarrow_platform skarrow_game)
  skarrow_web_program(skarrow_frame_pacing)
endfunction()

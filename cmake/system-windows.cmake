# Windows (64-bit, mingw-w64; tools/windows/build.sh): the SDL family built from Debian's sources
# (tools/sdl-family.sh windows). A program with a window of its own, as on Linux, whose files it
# shares; its PadWaker hears the pads' raw input (platform/windows/PadWaker).
set(SKARROW_SYSTEM_SOURCES system/windows platform/windows
    system/linux/GameFilesArrived.cpp
    platform/linux/RunEventLoop.cpp platform/linux/DesktopControls.cpp
    platform/linux/ScreenshotWriter.cpp platform/linux/RecordsKeeping.cpp
    platform/linux/GraphicsDevice.cpp platform/linux/WaitForInput.cpp platform/linux/AudioBuffer.cpp)
set(SKARROW_SYSTEM_TESTS windows)

# Every program carries GCC's runtime itself, so a player needs no compiler's DLLs.
add_link_options(-static-libgcc -static-libstdc++)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image)

# The game's icon, version information and manifest (cmake/Windows.cmake). The Windows build has
# no benchmarks, but the gamepad measure runs there too, under wine (tools/measure/pad-wine.sh),
# without the keyboard's half, which needs X11.
function(skarrow_system_programs)
  include(${CMAKE_SOURCE_DIR}/cmake/Windows.cmake)
  if(NOT SKARROW_BENCHMARKS)
    add_executable(skarrow_padplay EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tools/measure/PadPlay.cpp)
    target_link_libraries(skarrow_padplay PRIVATE skarrow_platform skarrow_game)
  endif()
endfunction()

# Linux: the SDL family from the system's own packages (pkg-config). A program with a window of
# its own; pads are device files that a thread waits on (platform/linux/PadWaker).
set(SKARROW_SYSTEM_SOURCES system/linux platform/linux)
set(SKARROW_SYSTEM_TESTS linux)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image)

# Nothing more than the executable itself.
function(skarrow_system_programs)
endfunction()

# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads, for std::thread).
# Libraries built for Windows (the SDL family) are found through CMAKE_PREFIX_PATH, which is
# also searched as a root, so nothing from the build machine's own /usr is taken by mistake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads only the .pc files of the Windows libraries.
set(ENV{PKG_CONFIG_LIBDIR} "")
foreach(dir ${CMAKE_PREFIX_PATH})
  set(ENV{PKG_CONFIG_LIBDIR} "$ENV{PKG_CONFIG_LIBDIR}:${dir}/lib/pkgconfig")
endforeach()
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
# Test programs run under wine on the build machine, through a wrapper that tells wine's own
# failures at a process's end from the program's (tools/windows/wine-run.sh).
find_program(SKARROW_WINE NAMES wine wine64)
if(SKARROW_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/windows/wine-run.sh)
endif()

# The Windows program: no console window, the game's icon, its version information and a
# manifest with per-monitor DPI awareness (the game scales itself, as on Linux), UTF-8 as the
# narrow code page and the themed common controls. GCC's own runtime is linked in; only libwinpthread-1.dll and the SDL family's
# DLLs go beside the program (tools/windows/build.sh checks the program imports nothing else).
enable_language(RC)
set_target_properties(skarrow PROPERTIES WIN32_EXECUTABLE ON)
set(SKARROW_ICON ${CMAKE_SOURCE_DIR}/assets/windows/skarrow.ico)
set(SKARROW_MANIFEST ${CMAKE_BINARY_DIR}/skarrow.manifest)
# The version block names the release (3.0.1 is 3,0,1,0).
string(REPLACE "." "," SKARROW_VERSION_COMMAS "${SKARROW_RELEASE},0")
set(SKARROW_VERSION_QUAD ${SKARROW_RELEASE}.0)
configure_file(${CMAKE_SOURCE_DIR}/assets/windows/skarrow.manifest ${SKARROW_MANIFEST} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/assets/windows/skarrow.rc.in ${CMAKE_BINARY_DIR}/skarrow.rc @ONLY)
target_sources(skarrow PRIVATE ${CMAKE_BINARY_DIR}/skarrow.rc)

# The game's fonts, cut to the characters it can draw (tools/fonts), into BUILD/fonts: the game
# beside the build, the install, the Windows zip and the browser's package all take them from
# there. The characters come from the game's own code (DrawnCharacters), run behind the build's
# emulator when the build is for another system (wine for Windows, node for the browser).
set(SKARROW_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python, with reportlab, that builds the manuals")
execute_process(COMMAND ${SKARROW_PYTHON} -c "import fontTools.subset"
                RESULT_VARIABLE skarrow_no_fonttools OUTPUT_QUIET ERROR_QUIET)
if(skarrow_no_fonttools)
  message(FATAL_ERROR "Cutting the fonts needs ${SKARROW_PYTHON} with fontTools (Debian's "
                      "python3-fonttools; tools/install-deps.sh installs it)")
endif()
add_executable(skarrow_drawn_characters ${CMAKE_SOURCE_DIR}/tools/fonts/DrawnCharacters.cpp)
target_link_libraries(skarrow_drawn_characters PRIVATE skarrow_game skarrow_text skarrow_records)
set(skarrow_run_on_build_machine ${CMAKE_CROSSCOMPILING_EMULATOR})
if(EMSCRIPTEN)
  # Node as it is (the toolchain's emulator passes it an option newer ones refuse), with the
  # WebAssembly inside the script: this emscripten would fetch a file, which node cannot.
  find_program(skarrow_node NAMES node nodejs REQUIRED)
  set(skarrow_run_on_build_machine ${skarrow_node})
  target_link_options(skarrow_drawn_characters PRIVATE -sSINGLE_FILE=1)
endif()
file(GLOB skarrow_font_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/fonts/*.ttf
     ${CMAKE_SOURCE_DIR}/assets/fonts/*.txt)
set(skarrow_fonts ${CMAKE_BINARY_DIR}/fonts)
add_custom_command(OUTPUT ${skarrow_fonts}/characters.list
  COMMAND ${SKARROW_PYTHON} ${CMAKE_SOURCE_DIR}/tools/fonts/subset_fonts.py
          ${CMAKE_SOURCE_DIR}/assets/fonts ${skarrow_fonts}
          -- ${skarrow_run_on_build_machine} $<TARGET_FILE:skarrow_drawn_characters>
  DEPENDS skarrow_drawn_characters ${skarrow_font_sources} ${CMAKE_SOURCE_DIR}/tools/fonts/subset_fonts.py
  COMMENT "Cutting the fonts to the characters the game draws")
add_custom_target(skarrow_fonts ALL DEPENDS ${skarrow_fonts}/characters.list)

# The browser build: SDL2, SDL2_ttf, SDL2_mixer, SDL2_image and FreeType as static libraries
# built from source by tools/web/build.sh into SKARROW_WEB_DEPS. They are linked by their full
# paths: emscripten takes -lSDL2_mixer and the like for its own ports, which it would download.
set(SKARROW_WEB_DEPS "" CACHE PATH "Where tools/web/build.sh installed the browser's SDL family")
if(NOT EXISTS "${SKARROW_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "SKARROW_WEB_DEPS (${SKARROW_WEB_DEPS}) holds no SDL2 built for the browser: "
                      "build through tools/web/build.sh")
endif()
add_library(PkgConfig::SDL INTERFACE IMPORTED)
set_target_properties(PkgConfig::SDL PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${SKARROW_WEB_DEPS}/include/SDL2;${SKARROW_WEB_DEPS}/include"
  INTERFACE_LINK_LIBRARIES
    "${SKARROW_WEB_DEPS}/lib/libSDL2_mixer.a;${SKARROW_WEB_DEPS}/lib/libSDL2_image.a;${SKARROW_WEB_DEPS}/lib/libSDL2_ttf.a;${SKARROW_WEB_DEPS}/lib/libfreetype.a;${SKARROW_WEB_DEPS}/lib/libSDL2.a")

# How a program of the game becomes a page: the loop is called by the browser once a frame,
# the records live in the browser's storage (IndexedDB, through the page's own store), the game's
# files come in packages the page downloads (see tools/web/publish.py).
function(skarrow_web_program target)
  set(web ${CMAKE_SOURCE_DIR}/tools/web)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1
    -sMINIFY_HTML=0 -sEXIT_RUNTIME=0
    # SDL's audio calls these from JavaScript; named in a file, as "$" survives no build tool.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"addRunDependency\",\"removeRunDependency\",\"ccall\"]"
    "-sEXPORTED_FUNCTIONS=[\"_main\"]"
    # (SHELL: keeps each "--pre-js", which cmake would otherwise give only once.)
    "SHELL:--pre-js ${web}/records-store.js" "SHELL:--pre-js ${web}/records.js"
    "SHELL:--pre-js ${web}/zip.js" "SHELL:--pre-js ${web}/records-transfer.js"
    "SHELL:--pre-js ${web}/replay-transfer.js"
    --shell-file ${web}/shell.html)
  set_target_properties(${target} PROPERTIES SUFFIX ".html"
    LINK_DEPENDS "${web}/records-store.js;${web}/records.js;${web}/zip.js;${web}/records-transfer.js;${web}/replay-transfer.js;${web}/shell.html")
endfunction()

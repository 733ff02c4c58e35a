# The player's manual: docs/manual/<language>.md (for each language of src/text/languages.tsv) built into manual/skarrow-manual-<language>.pdf
# beside the program, with the game's own texts, pictures and fonts (tools/manual/build_manual.py,
# Debian's python3-reportlab). Installed into the documentation folder, where the installed game
# finds it (SKARROW_INSTALLED_DOCS, from the program's folder).
option(SKARROW_MANUAL "Build the PDF manuals" ON)
set(SKARROW_PYTHON /usr/bin/python3 CACHE FILEPATH "The Python, with reportlab, that builds the manuals")

set(skarrow_docs_from_bin "")
if(SKARROW_MANUAL)
  execute_process(COMMAND ${SKARROW_PYTHON} -c "import reportlab" RESULT_VARIABLE no_reportlab
                  OUTPUT_QUIET ERROR_QUIET)
  if(no_reportlab)
    message(FATAL_ERROR "The manuals need ${SKARROW_PYTHON} with reportlab (Debian's python3-reportlab, "
                        "installed by tools/install-deps.sh); -DSKARROW_MANUAL=OFF builds without them.")
  endif()
  set(manual_dir ${CMAKE_BINARY_DIR}/manual)
  file(GLOB manual_screens CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual/screens/*.png)
  set(manual_pdfs)
  set(index 0)
  foreach(language ${SKARROW_LANGUAGES})
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/docs/manual/${language}.md)
      message(WARNING "No manual for the language ${language}: docs/manual/${language}.md is missing")
      math(EXPR index "${index} + 1")
      continue()
    endif()
    set(pdf ${manual_dir}/skarrow-manual-${language}.pdf)
    add_custom_command(OUTPUT ${pdf}
      COMMAND ${SKARROW_PYTHON} ${CMAKE_SOURCE_DIR}/tools/manual/build_manual.py
              ${CMAKE_SOURCE_DIR}/docs/manual/${language}.md
              ${CMAKE_SOURCE_DIR}/src/text ${index} ${CMAKE_SOURCE_DIR} ${pdf}
      DEPENDS ${CMAKE_SOURCE_DIR}/docs/manual/${language}.md ${CMAKE_SOURCE_DIR}/tools/manual/build_manual.py
              ${CMAKE_SOURCE_DIR}/tools/text/catalogue.py ${skarrow_languages_table}
              ${SKARROW_TEXT_CATALOGUES} ${manual_screens}
      COMMENT "Writing the manual skarrow-manual-${language}.pdf"
      VERBATIM)
    list(APPEND manual_pdfs ${pdf})
    math(EXPR index "${index} + 1")
  endforeach()
  add_custom_target(skarrow_manual ALL DEPENDS ${manual_pdfs})
  install(FILES ${manual_pdfs} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  file(RELATIVE_PATH skarrow_docs_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DOCDIR})
endif()
target_compile_definitions(skarrow PRIVATE SKARROW_INSTALLED_DOCS="${skarrow_docs_from_bin}")

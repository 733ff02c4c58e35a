# The game's texts: src/text/languages.tsv lists the languages, src/text/po/<code>.po holds each
# one's texts. tools/text/generate_text_table.py turns them into the C++ text table at build time,
# on the building machine (for the Windows and web builds too), with Python's standard library.
find_program(SKARROW_HOST_PYTHON NAMES python3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# SKARROW_LANGUAGES: the languages' codes in the order of their numbers, for every loop over them.
set(skarrow_languages_table ${CMAKE_SOURCE_DIR}/src/text/languages.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${skarrow_languages_table})
file(STRINGS ${skarrow_languages_table} skarrow_language_rows ENCODING UTF-8)
set(SKARROW_LANGUAGES)
foreach(row ${skarrow_language_rows})
  if(row MATCHES "^#" OR row STREQUAL "")
    continue()
  endif()
  string(REGEX MATCH "^[^\t]+" code "${row}")
  list(APPEND SKARROW_LANGUAGES ${code})
endforeach()
set(SKARROW_TEXT_CATALOGUES)
foreach(code ${SKARROW_LANGUAGES})
  list(APPEND SKARROW_TEXT_CATALOGUES ${CMAKE_SOURCE_DIR}/src/text/po/${code}.po)
endforeach()

set(skarrow_text_table ${CMAKE_BINARY_DIR}/generated/TextTableData.cpp)
add_custom_command(OUTPUT ${skarrow_text_table}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${SKARROW_HOST_PYTHON} ${CMAKE_SOURCE_DIR}/tools/text/generate_text_table.py
          ${CMAKE_SOURCE_DIR}/src/text ${skarrow_text_table}
  DEPENDS ${skarrow_languages_table} ${SKARROW_TEXT_CATALOGUES}
          ${CMAKE_SOURCE_DIR}/tools/text/generate_text_table.py ${CMAKE_SOURCE_DIR}/tools/text/catalogue.py
  COMMENT "Writing the text table from the catalogues"
  VERBATIM)
target_sources(skarrow_text PRIVATE ${skarrow_text_table})

# AppStream metadata, share/metainfo: the suite, launched by the launcher's
# desktop entry, and hotspot-studio. The programs listed and the release
# come from the catalogue and the changelog.
# Kept as text, not as lists: a catalogue line may hold a semicolon, which
# travels as <semicolon> until the end.
function(suite_xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<semicolon>" "\n" text "${text}")  # out of the escapes' way
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

get_property(programs GLOBAL PROPERTY SUITE_PROGRAMS)
set(SUITE_PROGRAM_ITEMS "")
set(SUITE_PROVIDED_BINARIES "")
foreach(name IN LISTS programs ITEMS hotspot-export suite-launcher multimedia-suite-start)
  string(APPEND SUITE_PROVIDED_BINARIES "    <binary>${name}</binary>\n")
endforeach()
foreach(name IN LISTS programs)
  suite_catalogue_entry(${name} line ignored)
  # "what it is: what it does" reads as "NAME (what it is): what it does".
  if(line MATCHES "^([^:]+): (.+)$")
    set(line "${CMAKE_MATCH_1}): ${CMAKE_MATCH_2}")
  else()
    set(line "${line})")
  endif()
  suite_xml_text("${name} (${line}" item)
  string(APPEND SUITE_PROGRAM_ITEMS "      <li>${item}</li>\n")
endforeach()
string(STRIP "${SUITE_PROGRAM_ITEMS}" SUITE_PROGRAM_ITEMS)
string(STRIP "${SUITE_PROVIDED_BINARIES}" SUITE_PROVIDED_BINARIES)
set(SUITE_PROGRAM_ITEMS "      ${SUITE_PROGRAM_ITEMS}")
set(SUITE_PROVIDED_BINARIES "    ${SUITE_PROVIDED_BINARIES}")

foreach(id local.multimedia_suite.suite local.multimedia_suite.hotspot_studio)
  set(file ${CMAKE_BINARY_DIR}/metainfo/${id}.metainfo.xml)
  configure_file(metainfo/${id}.metainfo.xml.in ${file} @ONLY)
  install(FILES ${file} DESTINATION share/metainfo)
  suite_expect_installed(share/metainfo/${id}.metainfo.xml)
endforeach()

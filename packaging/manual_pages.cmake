# Manual pages, section 1, made at build time by help-to-man.awk: the tools'
# from their own --help, so that page and help cannot differ; the eight
# programs, which take no options, from a help text written here from the
# catalogue. Installed gzipped into share/man/man1.
set(man_folder ${CMAKE_BINARY_DIR}/man/man1)
set(man_pages)

# suite_man_page(NAME WHATIS SEEALSO COMMAND...): NAME.1.gz from what
# COMMAND prints, which DEPENDS lists what it needs to run.
function(suite_man_page name whatis seealso)
  cmake_parse_arguments(PARSE_ARGV 3 page "" "" "COMMAND;DEPENDS")
  set(page ${man_folder}/${name}.1.gz)
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${man_folder}
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/make_man_page.sh ${CMAKE_CURRENT_SOURCE_DIR}/help-to-man.awk ${page}
            ${name} "${whatis}" ${PROJECT_VERSION} ${SUITE_RELEASE_DATE} "${seealso}" ${page_COMMAND}
    DEPENDS ${page_DEPENDS} ${CMAKE_CURRENT_SOURCE_DIR}/help-to-man.awk ${CMAKE_CURRENT_SOURCE_DIR}/make_man_page.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/changelog
    COMMENT "Writing the manual page of ${name}"
    VERBATIM)
  set(man_pages ${man_pages} ${page} PARENT_SCOPE)
  suite_expect_installed(share/man/man1/${name}.1.gz)
endfunction()

set(editors "hotspot-studio(1), quorlin2(1), quorlin4(1)")
suite_man_page(hotspot-export "turn the hotspot editors' data files into HTML image maps, JSON or SVG" "${editors}"
  COMMAND $<TARGET_FILE:hotspot-export> --help DEPENDS hotspot-export)
suite_catalogue_entry(hotspot-studio studio_line ignored)
suite_man_page(hotspot-studio "${studio_line}" "hotspot-export(1), quorlin2(1), quorlin4(1), multimedia-suite-start(1)"
  COMMAND $<TARGET_FILE:hotspot-studio> --help DEPENDS hotspot-studio)
suite_man_page(suite-launcher "start the programs of the multimedia suite" "multimedia-suite-start(1)"
  COMMAND $<TARGET_FILE:suite-launcher> --help DEPENDS suite-launcher)
set(wrapper ${CMAKE_BINARY_DIR}/generated/multimedia-suite-start)
suite_man_page(multimedia-suite-start "start an installed program of the multimedia suite in a folder of its own"
  "suite-launcher(1)" COMMAND sh ${wrapper} --help DEPENDS ${wrapper})

get_property(programs GLOBAL PROPERTY SUITE_PROGRAMS)
get_property(art GLOBAL PROPERTY SUITE_ART_OUTPUTS)
foreach(name IN LISTS programs)
  suite_catalogue_entry(${name} line ignored)
  string(SUBSTRING "${line}" 0 1 first)
  string(TOUPPER "${first}" first)
  string(SUBSTRING "${line}" 1 -1 rest)
  set(samples ${art})
  list(FILTER samples INCLUDE REGEX "/demo/${name}/[^/]+$")
  list(TRANSFORM samples REPLACE ".*/" "")
  list(JOIN samples ", " samples)
  set(help "Usage: ${name}\n\n${first}${rest}.\n\n"
    "${name} reads and writes its files by fixed names in the folder it starts in, and takes no arguments. "
    "The desktop's menu and suite-launcher start it through multimedia-suite-start, in a folder of its own, "
    "$XDG_DATA_HOME/multimedia-suite/${name} (by default ~/.local/share/multimedia-suite/${name}), "
    "into which the suite's sample files for it are copied: ${samples}.\n")
  if(EXISTS ${CMAKE_SOURCE_DIR}/help/${name}.html)
    list(APPEND help "\nF1 shows its help page, ${SUITE_HELP_INSTALL_FOLDER}/${name}.html of the installation, "
      "with the desktop's opener.\n")
  endif()
  string(JOIN "" help ${help})
  string(REPLACE "<semicolon>" ";" help "${help}")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.help CONTENT "${help}" @ONLY)
  suite_man_page(${name} "${line}" "multimedia-suite-start(1), suite-launcher(1)"
    COMMAND cat ${CMAKE_CURRENT_BINARY_DIR}/${name}.help DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${name}.help)
endforeach()

add_custom_target(suite_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION share/man/man1)
suite_installable_files(suite_man_pages "the manual pages" ${man_pages})

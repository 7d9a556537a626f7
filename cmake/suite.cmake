# A library of every .cpp in the folder, its include root the project root.
function(suite_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources} ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# One test program per folder under tests/, run on Qt's offscreen platform.
function(suite_test name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gmock GTest::gtest)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0"
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# At start-up every symbol of Qt and of the program is looked up in the
# program's libraries in the order they are named, then in theirs. Named
# first, Qt and then the C and C++ runtimes find nearly all at once, where a
# library that defines little (X11, fontconfig) named before them would be
# searched, in vain, for each of some ten thousand symbols. The sanitizers'
# runtimes must come first, so their builds keep the linker's order.
function(suite_order_start_up_libraries name)
  if(SUITE_SANITIZE OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
    return()
  endif()
  target_link_options(${name} PRIVATE
    "LINKER:--push-state,--no-as-needed"
    "$<TARGET_LINKER_FILE:Qt6::Widgets>" "$<TARGET_LINKER_FILE:Qt6::Core>" "$<TARGET_LINKER_FILE:Qt6::Gui>"
    "LINKER:-lstdc++,-l:libm.so.6,-lgcc_s,-l:libc.so.6"
    "LINKER:--pop-state")
endfunction()

# A dialog or document program: its classes in a library the tests link,
# main.cpp alone in the executable.
function(suite_program name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/programs/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_lib STATIC ${sources} ${CMAKE_BINARY_DIR}/generated/${name}_art.cpp)
  target_include_directories(${name}_lib PUBLIC ${CMAKE_SOURCE_DIR})
  add_executable(${name} ${CMAKE_SOURCE_DIR}/programs/${name}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  suite_order_start_up_libraries(${name})
  add_dependencies(${name}_lib suite_art_files)
  set_property(GLOBAL APPEND PROPERTY SUITE_PROGRAMS ${name})
  suite_install_program(${name})
endfunction()

# The catalogue of programs, launcher/programs.txt: the one line on what each
# does and its desktop categories. Its semicolons travel as <semicolon> while
# CMake holds the text, since CMake would split lists on them.
set(SUITE_CATALOGUE ${CMAKE_SOURCE_DIR}/launcher/programs.txt)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SUITE_CATALOGUE})

function(suite_catalogue_lines out)
  file(READ ${SUITE_CATALOGUE} text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  list(FILTER lines INCLUDE REGEX "^[a-z0-9-]+\\|[^|]*\\|.+$")
  set(${out} ${lines} PARENT_SCOPE)
endfunction()

function(suite_catalogue_entry name out_comment out_categories)
  suite_catalogue_lines(lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^${name}\\|([^|]*)\\|(.+)$")
      set(${out_categories} "${CMAKE_MATCH_1}" PARENT_SCOPE)
      set(${out_comment} "${CMAKE_MATCH_2}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${name} has no line in ${SUITE_CATALOGUE}")
endfunction()

# The programs' help pages: where the build puts them, beside the folders of
# the executables, and where an install puts them, beside bin/. The platform
# looks for them there too.
set(SUITE_HELP_BUILD_FOLDER help)
set(SUITE_HELP_INSTALL_FOLDER share/multimedia-suite/help)

# Every file the install puts in place, relative to the prefix, for the test
# that checks an install.
function(suite_expect_installed)
  set_property(GLOBAL APPEND PROPERTY SUITE_INSTALLED_FILES ${ARGN})
endfunction()

function(suite_install_icons name)
  get_property(sizes GLOBAL PROPERTY SUITE_ICON_SIZES)
  foreach(size IN LISTS sizes)
    set(folder ${size}x${size}/apps)
    install(FILES ${CMAKE_BINARY_DIR}/icons/hicolor/${folder}/${name}.png DESTINATION share/icons/hicolor/${folder})
    suite_expect_installed(share/icons/hicolor/${folder}/${name}.png)
  endforeach()
endfunction()

# A desktop entry in share/applications, written at install time because its
# Exec names the binary by the prefix the install is given. Media types after
# the categories: the program opens a file of these, given on its command line.
function(suite_install_desktop_entry id name exec argument comment categories)
  list(JOIN ARGN " " mime_types)
  install(CODE "set(SUITE_ENTRY_ID [==[${id}]==])
set(SUITE_ENTRY_NAME [==[${name}]==])
set(SUITE_ENTRY_EXEC [==[${exec}]==])
set(SUITE_ENTRY_ARGUMENT [==[${argument}]==])
set(SUITE_ENTRY_COMMENT [==[${comment}]==])
set(SUITE_ENTRY_CATEGORIES [==[${categories}]==])
set(SUITE_ENTRY_MIME_TYPES [==[${mime_types}]==])
set(SUITE_ENTRY_STAGING [==[${CMAKE_BINARY_DIR}/desktop-entries]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/install_desktop_entry.cmake]==])")
  suite_expect_installed(share/applications/${id}.desktop)
endfunction()

# A program installs into bin/, with its sample files, icons and desktop
# entry; from a desktop menu it starts through the start wrapper.
# suite_install_program(NAME [OPENS MEDIA-TYPE...]): the media types of the
# file it opens when given one.
function(suite_install_program name)
  cmake_parse_arguments(PARSE_ARGV 1 program "" "" OPENS)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  get_property(art GLOBAL PROPERTY SUITE_ART_OUTPUTS)
  set(samples ${art})
  list(FILTER samples INCLUDE REGEX "/demo/${name}/[^/]+$")
  if(samples)
    install(FILES ${samples} DESTINATION share/multimedia-suite/demo/${name})
  endif()
  set(expected bin/${name})
  foreach(sample IN LISTS samples)
    get_filename_component(file ${sample} NAME)
    list(APPEND expected share/multimedia-suite/demo/${name}/${file})
  endforeach()
  suite_expect_installed(${expected})
  suite_install_icons(${name})
  suite_catalogue_entry(${name} comment categories)
  suite_install_desktop_entry(${name} ${name} multimedia-suite-start ${name} "${comment}" "${categories}"
    ${program_OPENS})
endfunction()

# The suite's one version, from project(): the tools answer --version with it.
add_compile_definitions(SUITE_VERSION="${PROJECT_VERSION}")

# An install copies what the build made, and after ./run some of it may not
# be made yet: ./run builds first what it starts and the rest in the
# background, holding a lock on SUITE_RUN_LOCK meanwhile. So the install's
# first step, before any file is copied, waits for that build and checks
# that everything is there: an incomplete build installs nothing and says
# what to build. ./run names the lock and the log too.
set(SUITE_RUN_LOCK ${CMAKE_BINARY_DIR}/run-build.lock)
set(SUITE_RUN_LOG ${CMAKE_BINARY_DIR}/background-build.log)
install(CODE "include([==[${CMAKE_BINARY_DIR}/install-needs.cmake]==])")

# suite_installable_files(TARGET WHAT FILE...): files the install copies that
# a custom target makes (the manual pages, say); WHAT names them where one
# is missing.
function(suite_installable_files target what)
  set_property(GLOBAL APPEND PROPERTY SUITE_INSTALLABLE_TARGETS ${target})
  foreach(file IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY SUITE_INSTALLABLE_WHAT "${what}")
    set_property(GLOBAL APPEND PROPERTY SUITE_INSTALLABLE_FILES ${file})
  endforeach()
endfunction()

# Run at the end of the top directory, when every install rule is known:
# the target suite_installables builds what the install copies (every
# installed executable and the art), and install-needs.cmake lists the files.
function(suite_write_install_needs)
  get_property(installed GLOBAL PROPERTY SUITE_INSTALLED_FILES)
  set(targets)
  set(what)
  set(files)
  foreach(file IN LISTS installed)
    string(REGEX REPLACE "^bin/" "" name "${file}")
    if(NOT name STREQUAL file AND TARGET "${name}")
      list(APPEND targets ${name})
      list(APPEND what ${name})
      list(APPEND files "$<TARGET_FILE:${name}>")
    endif()
  endforeach()
  add_custom_target(suite_installables)
  get_property(made_by GLOBAL PROPERTY SUITE_INSTALLABLE_TARGETS)
  add_dependencies(suite_installables ${targets} ${made_by} suite_art_files)
  get_property(art GLOBAL PROPERTY SUITE_ART_OUTPUTS)
  foreach(file IN LISTS art)
    list(APPEND what "the pictures and icons")
    list(APPEND files ${file})
  endforeach()
  get_property(made_what GLOBAL PROPERTY SUITE_INSTALLABLE_WHAT)
  get_property(made_files GLOBAL PROPERTY SUITE_INSTALLABLE_FILES)
  list(APPEND what ${made_what})
  list(APPEND files ${made_files})
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/install-needs.cmake CONTENT
"set(SUITE_BUILD [==[${CMAKE_BINARY_DIR}]==])
set(SUITE_RUN_LOCK [==[${SUITE_RUN_LOCK}]==])
set(SUITE_RUN_LOG [==[${SUITE_RUN_LOG}]==])
set(SUITE_NEEDED_WHAT [==[${what}]==])
set(SUITE_NEEDED_FILES [==[${files}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/install_check.cmake]==])
")
endfunction()
cmake_language(DEFER CALL suite_write_install_needs)

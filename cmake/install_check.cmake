# Run by `cmake --install` before it copies anything (see suite.cmake). Set
# by the caller: SUITE_BUILD, SUITE_RUN_LOCK, SUITE_RUN_LOG, and
# SUITE_NEEDED_WHAT and SUITE_NEEDED_FILES, two lists of the same length:
# each file the install copies from the build and the name it is built by.

# A build that ./run left running in the background is what makes the rest:
# wait for it rather than find half of it. Without flock there is nothing to
# wait on, and the check below still speaks.
if(EXISTS "${SUITE_RUN_LOCK}")
  execute_process(COMMAND flock -n "${SUITE_RUN_LOCK}" true RESULT_VARIABLE free OUTPUT_QUIET ERROR_QUIET)
  if(free STREQUAL "1")
    message(STATUS "Waiting for the build that ./run started in the background (${SUITE_RUN_LOG})")
    execute_process(COMMAND flock "${SUITE_RUN_LOCK}" true)
  endif()
endif()

set(missing)
list(LENGTH SUITE_NEEDED_FILES count)
set(i 0)
while(i LESS count)
  list(GET SUITE_NEEDED_FILES ${i} file)
  if(NOT EXISTS "${file}")
    list(GET SUITE_NEEDED_WHAT ${i} what)
    list(APPEND missing "${what}")
  endif()
  math(EXPR i "${i} + 1")
endwhile()
if(missing)
  list(REMOVE_DUPLICATES missing)
  list(JOIN missing ", " names)
  set(text "Nothing was installed: the build in ${SUITE_BUILD} is not complete.\n"
           "Not built yet: ${names}.\n"
           "Build what the install needs, then install again:\n"
           "  cmake --build \"${SUITE_BUILD}\" --target suite_installables\n")
  if(EXISTS "${SUITE_RUN_LOG}")
    list(APPEND text "./run builds it in the background after it starts a program; "
                     "what that build said last is in ${SUITE_RUN_LOG}\n")
  endif()
  string(JOIN "" text ${text})
  message(FATAL_ERROR "${text}")
endif()

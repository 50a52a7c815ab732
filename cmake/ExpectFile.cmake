# Script run by ctest: removes FILE, runs PROGRAM with the ;-separated ARGS and
# expects exit code 0, then FILE to exist and to contain each of the
# ;-separated CONTAINS texts.
file(REMOVE ${FILE})
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "expected exit code 0, got ${rc}")
endif()
if(NOT EXISTS ${FILE})
  message(FATAL_ERROR "${FILE} was not written")
endif()
file(READ ${FILE} content)
foreach(text IN LISTS CONTAINS)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${FILE} does not contain '${text}'")
  endif()
endforeach()

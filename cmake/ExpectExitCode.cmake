# Script run by ctest: runs PROGRAM with the ;-separated ARGS and expects exit
# code 2 and a message on standard error.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc ERROR_VARIABLE message OUTPUT_QUIET)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "expected exit code 2, got ${rc}")
endif()
if(message STREQUAL "")
  message(FATAL_ERROR "expected a message on standard error")
endif()

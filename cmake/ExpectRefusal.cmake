# Script run by ctest: runs PROGRAM with the ;-separated ARGS and expects exit
# code CODE, standard error matching each ;-separated regular expression of
# MESSAGES, and no file at NOT_WRITTEN (when given).
if(NOT_WRITTEN)
  file(REMOVE ${NOT_WRITTEN})
endif()
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc ERROR_VARIABLE message OUTPUT_QUIET)
if(NOT rc EQUAL CODE)
  message(FATAL_ERROR "expected exit code ${CODE}, got ${rc}: ${message}")
endif()
foreach(expected IN LISTS MESSAGES)
  if(NOT message MATCHES "${expected}")
    message(FATAL_ERROR "expected \"${expected}\" on standard error, got: ${message}")
  endif()
endforeach()
if(NOT_WRITTEN AND EXISTS ${NOT_WRITTEN})
  message(FATAL_ERROR "${NOT_WRITTEN} was written")
endif()

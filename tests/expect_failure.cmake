# cmake -DPROGRAM=<file> -DARGUMENT=<text> -DEXPECTED=<text> -P expect_failure.cmake
# Passes only when the program exits with a status other than 0 and prints
# the expected text. A test with PASS_REGULAR_EXPRESSION alone would pass on
# the text whatever the exit status. ARGUMENT may hold several arguments
# split by blanks.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENT}")
execute_process(COMMAND ${PROGRAM} ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} exited with 0")
endif()
string(FIND "${output}" "${EXPECTED}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} did not print: ${EXPECTED}")
endif()

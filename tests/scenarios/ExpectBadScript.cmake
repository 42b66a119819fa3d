execute_process(COMMAND ${EXE} --headless --data-dir ${DATA} --script ${SCRIPT}
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "expected exit code 2, got ${status}")
endif()
if(NOT errors MATCHES "bad_line.scenario:3: SECONDS must be a number")
  message(FATAL_ERROR "the error does not name the file and line:\n${errors}")
endif()

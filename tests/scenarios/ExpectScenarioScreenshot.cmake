# Plays screenshot.scenario in DATA and checks that its picture came out: a PNG large enough that it
# cannot be one flat colour.
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
execute_process(COMMAND "${EXE}" --headless --seed 42 --data-dir "${DATA}" --script "${SCRIPT}"
                WORKING_DIRECTORY "${DATA}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output
                TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scenario failed (exit ${status}):\n${output}")
endif()
set(shot "${DATA}/first_city_bought.png")
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "no screenshot at ${shot}:\n${output}")
endif()
file(READ "${shot}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${shot} is not a PNG file (starts with ${signature})")
endif()
file(SIZE "${shot}" size)
if(size LESS 40000)
  message(FATAL_ERROR "${shot} is only ${size} bytes: the frame looks empty")
endif()

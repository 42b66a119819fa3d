# Runs `brickvale --screenshot` and checks that a real picture came out: a PNG file, and large
# enough that it cannot be one flat colour (a flat 720 x 1280 PNG packs into a few kilobytes).
file(REMOVE "${OUT}")
execute_process(COMMAND "${EXE}" --screenshot "${OUT}" --data-dir "${DATA}" --seed 7
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "brickvale --screenshot exited with ${status}:\n${output}")
endif()
if(NOT EXISTS "${OUT}")
  message(FATAL_ERROR "no screenshot at ${OUT}:\n${output}")
endif()
file(READ "${OUT}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${OUT} is not a PNG file (starts with ${signature})")
endif()
file(SIZE "${OUT}" size)
if(size LESS 40000)
  message(FATAL_ERROR "${OUT} is only ${size} bytes: the frame looks empty")
endif()

# A screenshot with --all-built shows every plot built, but the player's save must not keep the free
# buildings: the game played next on the same data directory has none.
file(REMOVE_RECURSE "${DATA}")
execute_process(COMMAND "${EXE}" --screenshot "${DATA}/all_built.png" --all-built --data-dir "${DATA}" --seed 7
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
if(NOT status EQUAL 0 OR NOT EXISTS "${DATA}/all_built.png")
  message(FATAL_ERROR "brickvale --screenshot --all-built failed (exit ${status}):\n${output}")
endif()
execute_process(COMMAND "${EXE}" --headless --seed 42 --data-dir "${DATA}" --script "${SCRIPT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 120)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the scenario failed (exit ${status}):\n${errors}")
endif()
if(NOT output STREQUAL "HousesBuilt 0\nBusinessesBuilt 0\nVehiclesBuilt 0\n")
  message(FATAL_ERROR "the save kept the screenshot's buildings:\n${output}")
endif()

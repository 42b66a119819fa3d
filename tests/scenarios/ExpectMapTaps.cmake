# Plays map_taps.scenario and checks that each tap-object reached the building it named, and that
# the bank answered with its one line, and the lift over the tram stop promoted a citizen; then that a tap on a plot the map does not hold
# stops the run at its line.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
expect(LastBuildingTap 0 "none")
expect(LastBuildingTap 1 "house 1")
expect(LastBuildingTap 2 "house 3")
expect(LastBuildingTap 3 "business 2")
expect(LastBuildingTap 4 "vehicle 2")
string(FIND "${output}" "Purchases are not available in this version.\nLastBuildingTap vehicle 2\n" bank)
if(bank EQUAL -1)
  message(FATAL_ERROR "the bank did not answer its tap with its line\n${output}")
endif()
expect(LastBuildingTap 5 "vehicle 2")
list(GET value_People 0 before)
list(GET value_People 1 after)
math(EXPR promoted "${after} - ${before}")
if(NOT promoted EQUAL 1)
  message(FATAL_ERROR "the tram stop brought ${promoted} citizens, not 1\n${output}")
endif()

file(WRITE ${DATA}/missing.scenario "advance 1\ntap-object Houses/Plot 999\n")
execute_process(COMMAND ${EXE} --headless --data-dir ${DATA}/missing --script ${DATA}/missing.scenario
                RESULT_VARIABLE status ERROR_VARIABLE errors OUTPUT_QUIET)
if(NOT status EQUAL 2 OR NOT errors MATCHES "missing.scenario:2: no object \"Houses/Plot 999\" is in a loaded scene")
  message(FATAL_ERROR "a missing plot was not refused at its line (exit ${status}):\n${errors}")
endif()

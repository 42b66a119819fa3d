# Plays stacked_boost_restart.scenario and checks what it printed: five stacked x50 boosts run 1,500 s,
# and after a restart 60 s in they run on to their saved end, not to the length of one boost.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
expect(BoostValue 0 "50")
expect(BoostEndsIn 0 "1500")
expect(BoostValue 1 "50")
list(GET value_BoostEndsIn 1 left)
to_micro("${left}" leftMicro)
# 1,440 s less the frames the restart took to load.
if(leftMicro LESS 1430000000 OR leftMicro GREATER 1440000000)
  message(FATAL_ERROR "after the restart the boost ends in ${left} s, not about 1440 s\n${output}")
endif()
expect(BoostValue 2 "50")
expect(BoostValue 3 "1")

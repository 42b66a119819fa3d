# Plays citizens.scenario: the promoted citizens are on the map and counted as running in, a tap on
# one counts, and later they have all stepped into their house while a walker is out.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
list(GET value_citizens 0 first)
if(NOT first MATCHES "^arriving ([0-9]+) walking 0$" OR CMAKE_MATCH_1 EQUAL 0)
  message(FATAL_ERROR "no citizen came by tram: ${first}\n${output}")
endif()
expect(RunningPeople 0 "${CMAKE_MATCH_1}")
expect(PeopleTaps 0 "1")
list(GET value_citizens 1 last)
if(NOT last MATCHES "^arriving 0 walking [1-9][0-9]*$")
  message(FATAL_ERROR "the arrivals did not all get home, or nobody went shopping: ${last}\n${output}")
endif()
expect(RunningPeople 1 "0")

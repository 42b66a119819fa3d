# Plays a tutorial scenario and checks that the steps came in order, the tutorial ended with Done,
# and it took a new player less than five minutes of game time, also when the game restarts in the
# middle.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

# Fingers, time and prints only: the player does everything.
expect_only_commands("advance|tap|tap-object|press|print|screenshot|restart")

set(steps "[Tutorial] Hello" "[Tutorial] BuyCar" "[Tutorial] BuildStore" "[Tutorial] BuildHouse"
          "[Tutorial] Promote" "[Tutorial] Missions" "[Tutorial] BuildAnotherHouse" "[Tutorial] Done after")
set(output "${output}${errors}")
expect_in_order("${steps}")
# Each step ran once: a restart comes back at the first step the save does not meet.
foreach(step IN LISTS steps)
  string(REPLACE "${step}" "" without "${output}")
  string(LENGTH "${output}" with_length)
  string(LENGTH "${without}" without_length)
  string(LENGTH "${step}" step_length)
  math(EXPR times "(${with_length} - ${without_length}) / ${step_length}")
  if(NOT times EQUAL 1)
    message(FATAL_ERROR "\"${step}\" came ${times} times\n${output}")
  endif()
endforeach()

list(GET value_Tutorial -1 done)
if(NOT done MATCHES "^done in ([0-9]+)\\.[0-9] s$")
  message(FATAL_ERROR "the tutorial did not end: Tutorial ${done}\n${output}")
endif()
if(NOT CMAKE_MATCH_1 LESS 300)
  message(FATAL_ERROR "the tutorial took ${CMAKE_MATCH_1} s, five minutes or more")
endif()
expect(LifetimePeoplePromotion -1 "25")

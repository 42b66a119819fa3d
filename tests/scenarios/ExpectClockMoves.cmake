# Plays clock_moves.scenario: the doubler's two hours and the daily reward's day follow real time
# whichever way the device's date is moved, on one boot or across a restart of the device.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
# Seconds the doubler may have left after each block: two hours less the frames the restarts took
# (under a second each), then one hour less once an hour has been played.
set(lowest 7199 7198 7197 7196 3595)
set(highest 7200 7200 7200 7200 3600)
foreach(block RANGE 0 4)
  list(GET value_AdEndsIn ${block} left)
  list(GET lowest ${block} low)
  list(GET highest ${block} high)
  to_micro("${left}" leftMicro)
  if(leftMicro LESS ${low}000000 OR leftMicro GREATER ${high}000000)
    message(FATAL_ERROR "block ${block}: the doubler has ${left} s left, not ${low} to ${high} s\n${output}")
  endif()
  expect(DailyRewardReady ${block} "0")
endforeach()
expect(AdEndsIn 5 "0")
expect(DailyRewardReady 5 "1")

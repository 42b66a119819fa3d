# Plays first_prestige.scenario and checks what it printed: every mission from the first was claimed
# in order up to the prestige, the prestige started the run again in the first city with nothing of
# the old run left, and the permanent progress (gold, epic research, parcels, missions, prestige
# points) came through the prestige and a restart unchanged.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

# The missions were claimed one after another, from the first; the prestige mission (28) was current
# when the run started again.
list(LENGTH value_MissionID shown)
if(NOT shown EQUAL 31)
  message(FATAL_ERROR "${shown} missions were shown, not 31\n${output}")
endif()
foreach(index RANGE 0 28)
  expect(MissionID ${index} "${index}")
endforeach()

# Before the prestige (#0), after it (#1), after a restart (#2).
expect(CurrentCityID 0 "2")
expect(CurrentCityID 1 "0")
expect(CurrentCityID 2 "0")
expect(CurrentCity 0 "Pebbleton")
expect(Prestiges 0 "0")
expect(Prestiges 1 "1")
expect(Prestiges 2 "1")
foreach(name Money HousesBuilt BusinessesBuilt VehiclesBuilt CommonUpgradesDone PrestigeEarnings)
  expect(${name} 0 "0")
endforeach()
foreach(name EpicUpgradesDone OpenedParcels LifetimeCommonUpgrades)
  list(GET value_${name} 0 before)
  expect(${name} 1 "${before}")
  expect(${name} 2 "${before}")
endforeach()
list(GET value_EpicUpgradesDone 0 epic)
list(GET value_OpenedParcels 0 opened)
if(epic LESS 1 OR opened LESS 3)
  message(FATAL_ERROR "the run opened ${opened} parcels for ${epic} epic levels\n${output}")
endif()

# The prestige paid the points its earnings were worth on top of the mission's point.
list(GET value_PrestigePoints 0 pointsBefore)
list(GET value_PrestigePointsToCollect 0 collected)
math(EXPR pointsAfter "${pointsBefore} + ${collected}")
if(collected LESS 1)
  message(FATAL_ERROR "the prestige was worth ${collected} points\n${output}")
endif()
expect(PrestigePoints 1 "${pointsAfter}")
expect(PrestigePoints 2 "${pointsAfter}")

# Claiming the prestige mission in the first city gave its 50 gold, and the next mission is current.
list(GET value_MissionsCompleted 0 done)
expect(MissionsCompleted 1 "${done}")
math(EXPR doneAfter "${done} + 1")
expect(MissionsCompleted 2 "${doneAfter}")
list(GET value_Gold 0 goldBefore)
expect(Gold 1 "${goldBefore}")
math(EXPR goldAfter "${goldBefore} + 50")
expect(Gold 2 "${goldAfter}")
expect(MissionID 29 "29")
expect(MissionID 30 "29")

# Plays new_game_by_touch.scenario and checks that a new game reached the second city by touch alone:
# the script holds nothing but fingers, time and prints, the first city grew (every plot built,
# missions claimed in the mission panel, research bought in the research panel) until it could be
# sold, and the city panel's sell button moved the game on to Marrowgate under the loading overlay.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

# Fingers (tap, hold, drag, pinch, tap-object, press), time and prints only: no command that acts for
# the player. The tutorial is skipped (its own walk-through by touch is tutorial_by_touch.scenario).
expect_only_commands("advance|frames|tap|hold|drag|pinch|tap-object|press|print|print-text|print-panel|screenshot|skip-tutorial")

# The free first car, store and house, bought on the map.
expect(VehiclesBuilt 0 "1")
expect(BusinessesBuilt 0 "1")
expect(HousesBuilt 0 "1")
# Missions claimed one after another in the mission panel, each closing it.
list(LENGTH value_MissionsCompleted claims)
if(claims LESS 5)
  message(FATAL_ERROR "only ${claims} missions were claimed\n${output}")
endif()
math(EXPR last "${claims} - 1")
foreach(index RANGE 0 ${last})
  math(EXPR done "${index} + 1")
  expect(MissionsCompleted ${index} "${done}")
endforeach()
# The mission panel closes on each claim, and nothing is left open after the first purchases.
string(REGEX MATCHALL "MissionsCompleted [0-9]+\n[^\n]*\n" after_claims "${output}")
foreach(after IN LISTS after_claims)
  if(NOT after MATCHES "\nnone\n$")
    message(FATAL_ERROR "a panel stayed open after a claim: ${after}\n${output}")
  endif()
endforeach()
if(NOT output MATCHES "HousesBuilt 1\nnone\n")
  message(FATAL_ERROR "a panel stayed open after the first purchases\n${output}")
endif()
# Research bought through the research panel.
list(GET value_CommonUpgradesDone 0 first_research)
list(GET value_CommonUpgradesDone 1 researched)
expect(CommonUpgradesDone 0 "1")
if(researched LESS 30)
  message(FATAL_ERROR "only ${researched} researches were bought\n${output}")
endif()

# Ready to move on in the first city, every plot built.
expect(CurrentCity 0 "Pebbleton")
expect(PrestigeAble 0 "1")
expect(HousesBuilt 1 "6")
expect(BusinessesBuilt 1 "6")
expect(VehiclesBuilt 1 "6")
string(FIND "${output}" "CityPanel\nPebbleton (Stonmark)\nMarrowgate (Stonmark)\nSell city and start in...\nMarrowgate\n" panel)
if(panel EQUAL -1)
  message(FATAL_ERROR "the flag did not open the city panel on Pebbleton with the sell button on Marrowgate\n${output}")
endif()
expect(Loading 0 "shown")

# In Marrowgate: a new city with no money or buildings, the overlay gone and no panel open.
expect(CurrentCity 1 "Marrowgate")
list(GET value_Money -1 money_there)
if(NOT money_there STREQUAL "0")
  message(FATAL_ERROR "Marrowgate started with ${money_there} money\n${output}")
endif()
expect(HousesBuilt 2 "0")
expect(Loading 1 "hidden")
if(NOT output MATCHES "HousesBuilt 0\nnone\nLoading hidden\n")
  message(FATAL_ERROR "a panel or the overlay was left over in Marrowgate\n${output}")
endif()

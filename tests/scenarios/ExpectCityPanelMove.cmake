# Plays city_panel_move.scenario and checks the move made in the city panel: the panel opened on the
# current city, paged to the next one with its sell button, and the sale covered the screen with the
# next city's name, then uncovered it in the next city with what a move keeps (the gold, not the
# money or the buildings) and no panel open.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

expect(CurrentCity 0 "Pebbleton")
expect(PrestigeAble 0 "1")
string(FIND "${output}" "CityPanel\nPebbleton (Stonmark)\nCurrent city\nMarrowgate (Stonmark)\nSell city and start in...\nMarrowgate\n" pages)
if(pages EQUAL -1)
  message(FATAL_ERROR "the panel did not show the current city and then the sell button for Marrowgate\n${output}")
endif()
string(FIND "${output}" "none\nLoading shown\nLoadind\nMarrowgate (Stonmark)\n" covered)
if(covered EQUAL -1)
  message(FATAL_ERROR "the sale did not close the panel under the loading overlay\n${output}")
endif()

expect(CurrentCity 1 "Marrowgate")
expect(Money 1 "0")
list(GET value_Gold 0 gold)
expect(Gold 1 "${gold}")
expect(HousesBuilt 0 "0")
expect(Loading 0 "shown")
expect(Loading 1 "hidden")
if(NOT output MATCHES "HousesBuilt 0\nnone\nLoading hidden\n")
  message(FATAL_ERROR "a panel or the overlay was left over in the next city\n${output}")
endif()

# A day later the second daily gift is collected by a finger on its cell in the new city.
if(NOT output MATCHES "DailyRewardButton shown\nDailyRewardPanel\nRewardsCollected 1\n")
  message(FATAL_ERROR "the daily gift's button or panel did not open in the new city\n${output}")
endif()
expect(RewardsCollected 1 "2")
if(NOT output MATCHES "DailyRewardDay2Done shown\n")
  message(FATAL_ERROR "the collected day was not marked done\n${output}")
endif()

# Plays building_panel.scenario on a fresh data directory (it needs a new game) and checks what it
# printed: the panel's name while open, the free first house bought, then the SORRY pop-up over the
# still open panel, whose button opened the boosts shop.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
set(expected "none\nBuildingPanel\n<sprite=6>0/94\nnone\nMoney 0\nHouse\nSORRY\nMORE MONEY\nBuildingPanel\nBoostsPanel\nnone\n")
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the building panel did not play as expected:\n${output}")
endif()

# Plays research_panel.scenario on a fresh data directory and checks that the research panel opened
# from its HUD button, that its cell's button bought one level, and that the panel closed.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
set(expected "UpgradesPanel\nx1\nx2\nnone\n")
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the research panel did not play as expected:\n${output}")
endif()

# Plays settings_leaderboard.scenario on a fresh data directory (it needs a new game) and checks what
# it printed: the music and shadows switched off from the settings panel, the shadow map gone at
# once, both switches still off after a restart (the other two still on), then the leaderboard panel
# opened from the HUD on the run under way, and closed.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
set(expected "ShadowMap on\nSettingsPanel\nON\nOFF\nOFF\nShadowMap off\nnone\n"
             "ShadowMap off\nOFF\nON\nON\nOFF\n"
             "LeaderboardPanel\nThis run: #1 of 1 by city value\nThis run\nnone\n")
string(CONCAT expected ${expected})
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the settings and the leaderboards did not play as expected:\n${output}")
endif()

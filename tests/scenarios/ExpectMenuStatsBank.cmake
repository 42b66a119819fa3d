# Plays menu_stats_bank.scenario on a fresh game and checks that each button reached its panel, that
# the stats showed the city and its citizens as the game counts them, that the stats' close went back
# to the menu, and that the bank, not bought, said so.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

list(GET value_People 0 people)
set(expected
    "none\nMenuPanel\nPeople ${people}\nStatsPanel\nPebbleton (Stonmark)\n<sprite=6>${people}\n"
    "Pebbleton PURCHASES MADE\n+0%\n0\n0\nMenuPanel\nBankPanel\nNot bought yet\n")
string(CONCAT expected ${expected})
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the menu, the stats and the bank did not play as expected:\n${output}")
endif()
string(FIND "${output}" "</color>\nnone\n" closed)
if(closed EQUAL -1)
  message(FATAL_ERROR "the bank panel did not close by its button:\n${output}")
endif()

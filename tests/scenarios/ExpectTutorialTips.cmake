# Plays tutorial_tips.scenario on a fresh data directory and checks what it printed: the tip panel
# opened from the HUD's icon and closed again, its tip asking for citizens in an empty city and for
# cars once the first car, store and house are bought, the city line with the way to the next city,
# and the reminder's hands on the promote button only once 25 citizens live in the city and the meter
# has stood full for a while.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
set(expected "TutorialInfoPanel\n<#FF0000FF>TIP: </color>Invite more <sprite=6>\nPebbleton (Stonmark)\n"
             "<sprite=3>0 / <sprite=3>12.90m\nnone\n"
             "<#FF0000FF>TIP: </color>Buy more <sprite=0>\nPebbleton (Stonmark)\n"
             "<sprite=3>259,200.00 / <sprite=3>12.90m\n"
             "offline reward waiting\nPromoteHand1 hidden\n")
string(CONCAT expected ${expected})
string(FIND "${output}" "${expected}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the tip panel did not read as expected:\n${output}")
endif()
list(GET value_People 0 people)
if(people LESS 25)
  message(FATAL_ERROR "the reminder needs 25 citizens, the city has ${people}:\n${output}")
endif()
string(FIND "${output}" "PromoteHand1 shown\nPromoteHand2 shown\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the reminder's hands did not show on the full meter:\n${output}")
endif()

# Plays boosts_shop.scenario on a fresh game and checks that the first boost of the shop asked for
# more gold than the player had, said so, and that nothing was spent or started.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

string(FIND "${output}" "<sprite=13>10\nSORRY\nNot enough <sprite=13>\n" refused)
if(refused EQUAL -1)
  message(FATAL_ERROR "the shop did not refuse the boost for want of gold\n${output}")
endif()
expect(Gold 0 "5")
expect(Gold 1 "5")
expect(MultipliersUsed 0 "0")

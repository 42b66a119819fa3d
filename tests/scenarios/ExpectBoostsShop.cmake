# Plays boosts_shop.scenario on a fresh game and checks that the first boost of the shop asked for
# more gold than the player had, said so, led to the gold shop, and that nothing was spent or started.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

string(FIND "${output}" "<sprite=13>10\nSORRY\nNot enough <sprite=13>\nTo Shop\nShopPanel\n" refused)
if(refused EQUAL -1)
  message(FATAL_ERROR "the shop did not refuse the boost for want of gold and offer the gold shop\n${output}")
endif()
string(FIND "${output}" "MultipliersUsed 0\nnone\n" closed)
if(closed EQUAL -1)
  message(FATAL_ERROR "the gold shop did not close by its button\n${output}")
endif()
expect(Gold 0 "5")
expect(Gold 1 "5")
expect(MultipliersUsed 0 "0")

# Plays shop.scenario on a fresh game and checks that the shop opened from the gold plate, that a gold
# pack said purchases are not available and gave no gold, that the savings account went back to the
# shop by its close button, that the doubled profits' tile opened the special offer, and that the
# SORRY pop-up of a boost too dear led to the shop with nothing spent.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

set(expected "ShopPanel\nPurchases are not available in this version.\nGold 5\nSavingsPanel\nShopPanel\nSpecialOffersPanel\nSTARTER PACK\nnone\n")
string(FIND "${output}" "${expected}" shop)
if(shop EQUAL -1)
  message(FATAL_ERROR "the shop did not play as expected\n${output}")
endif()
string(FIND "${output}" "To Shop\nShopPanel\n" toShop)
if(toShop EQUAL -1)
  message(FATAL_ERROR "the not-enough-gold pop-up did not lead to the shop\n${output}")
endif()
expect(Gold 1 "5")

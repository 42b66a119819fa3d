# Plays economy_first_city.scenario and checks what it printed: the purchases went through, births
# were researched and added a citizen, money grew by the income formula, and a restart found
# everything as it was.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
expect(CurrentCity 0 "Pebbleton")
expect(plots 0 "house 1 2 3 4 5 6 business 1 2 3 4 5 6 vehicle 1 2 3 4 5 6")
expect(People 0 "94")
expect(C_BirthsPerHouse 0 "0.5")
# The first house is full at 94 (it holds 94.2): two and a half minutes of births at half a citizen
# a minute in the second house.
expect(People 1 "95")
expect(HousesBuilt 0 "2")
expect(BusinessesBuilt 0 "1")
expect(VehiclesBuilt 0 "1")
expect(CommonUpgradesDone 0 "1")
expect(LifetimePeoplePromotion 0 "94")

# Ten seconds of income at the printed rate, to within a tick at either end.
list(GET value_MoneyPerSec 0 perSecond)
list(GET value_Money 0 before)
list(GET value_Money 1 after)
to_micro("${perSecond}" perSecondMicro)
to_micro("${before}" beforeMicro)
to_micro("${after}" afterMicro)
if(perSecondMicro LESS_EQUAL 0)
  message(FATAL_ERROR "no income: MoneyPerSec ${perSecond}")
endif()
math(EXPR miss "${afterMicro} - ${beforeMicro} - 10 * ${perSecondMicro}")
if(miss LESS -50000 OR miss GREATER 50000)
  message(FATAL_ERROR "money grew from ${before} to ${after} in 10 s at ${perSecond} a second")
endif()

# After the restart: everything as it was saved when the game went away.
expect(Money 2 "${after}")
foreach(name People HousesBuilt BusinessesBuilt VehiclesBuilt CommonUpgradesDone LifetimePeoplePromotion)
  list(GET value_${name} -1 restarted)
  list(GET value_${name} -2 saved)
  if(NOT restarted STREQUAL saved)
    message(FATAL_ERROR "${name} was ${saved} before the restart and ${restarted} after it\n${output}")
  endif()
endforeach()
expect(C_BirthsPerHouse 1 "0.5")

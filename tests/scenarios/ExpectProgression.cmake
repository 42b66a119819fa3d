# Plays progression_offline_boost.scenario and checks what it printed: the doubler ran, two hours away
# were held as one offline reward worth exactly the formula's money, the income tick did not pay the
# absence again, and doubling then collecting credited twice the reward.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)
function(expect_near what actualMicro expectedMicro tolerance)
  math(EXPR miss "${actualMicro} - ${expectedMicro}")
  if(miss LESS -${tolerance} OR miss GREATER ${tolerance})
    message(FATAL_ERROR "${what}: ${actualMicro} millionths, expected ${expectedMicro}\n${output}")
  endif()
endfunction()

expect(BoostValue 0 "2")
expect(AdsCount 0 "1")
expect(OfflineWaiting 0 "1")
expect(OfflineSeconds 0 "7200")
expect(BoostValue 1 "1")
expect(OfflineWaiting 1 "0")

list(GET value_MoneyPerSec 1 perSecond)
list(GET value_OfflineMoney 0 reward)
list(GET value_OfflineMoney 1 doubled)
list(GET value_Money 0 beforeAway)
list(GET value_Money 1 afterReturn)
list(GET value_Money 2 collected)
to_micro("${perSecond}" perSecondMicro)
to_micro("${reward}" rewardMicro)
to_micro("${doubled}" doubledMicro)
to_micro("${beforeAway}" beforeAwayMicro)
to_micro("${afterReturn}" afterReturnMicro)
to_micro("${collected}" collectedMicro)
if(perSecondMicro LESS_EQUAL 0)
  message(FATAL_ERROR "no income: MoneyPerSec ${perSecond}")
endif()

# The doubler started 30 s before the game went away and ran its two hours: 7170 s at ×2, then 30 s
# at the plain rate, too short for the offline ratio.
math(EXPR formulaMicro "(7170 * 2 + 30) * ${perSecondMicro}")
expect_near("the offline reward" ${rewardMicro} ${formulaMicro} 20000)
# The frames after the return pay well under a second of income, never the absence.
math(EXPR secondMicro "${perSecondMicro}")
math(EXPR paidMicro "${afterReturnMicro} - ${beforeAwayMicro}")
if(paidMicro LESS 0 OR paidMicro GREATER secondMicro)
  message(FATAL_ERROR "the return itself paid ${paidMicro} millionths\n${output}")
endif()
math(EXPR twiceMicro "2 * ${rewardMicro}")
expect_near("the doubled reward" ${doubledMicro} ${twiceMicro} 2)
math(EXPR creditedMicro "${collectedMicro} - ${afterReturnMicro}")
expect_near("the collected money" ${creditedMicro} ${doubledMicro} 2)

# Plays offline_income_panel.scenario on a fresh game and checks that the panel showed the absence and
# the reward, and that pressing its collect button paid the reward once and left nothing waiting.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

string(FIND "${output}" "offline reward waiting\nYou were away for\n<sprite=16>1h 30m/<sprite=16>2h\n<sprite=3>360.00\n"
       shown)
if(shown EQUAL -1)
  message(FATAL_ERROR "the panel did not show the absence and the reward\n${output}")
endif()
expect(OfflineWaiting 0 "1")
expect(OfflineWaiting 1 "0")

list(GET value_OfflineMoney 0 reward)
list(GET value_Money 0 before)
list(GET value_Money 1 after)
list(GET value_MoneyPerSec 0 perSecond)
to_micro("${reward}" rewardMicro)
to_micro("${before}" beforeMicro)
to_micro("${after}" afterMicro)
to_micro("${perSecond}" perSecondMicro)
# The press and the second after it earn at most two seconds of income beside the reward.
math(EXPR paidMicro "${afterMicro} - ${beforeMicro} - ${rewardMicro}")
math(EXPR slackMicro "2 * ${perSecondMicro}")
if(paidMicro LESS 0 OR paidMicro GREATER slackMicro)
  message(FATAL_ERROR "collecting paid ${paidMicro} millionths beside the reward of ${reward}\n${output}")
endif()

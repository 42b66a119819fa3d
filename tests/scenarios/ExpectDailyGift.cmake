# Plays rewards_daily_gift.scenario on a fresh game and checks that the first daily gift was ready at
# once, gave its five gold, and left the next one waiting.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

expect(DailyRewardReady 0 "1")
expect(Gold 0 "0")
expect(RewardsCollected 0 "1")
expect(DailyRewardReady 1 "0")
expect(Gold 1 "5")

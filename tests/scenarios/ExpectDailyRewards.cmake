# Plays daily_rewards.scenario and checks the daily gifts taken on their panel: the HUD button hidden
# while a new game earns too little, shown once a gift is ready after a day, hidden again by the
# collection; a future day refused; the collected day marked done and the next one still unknown; the
# next gift ready exactly a day of play after the collection, and its ten gold given by the tap.
include(${CMAKE_CURRENT_LIST_DIR}/ScenarioOutput.cmake)

expect(DailyRewardButton 0 "hidden")  # the first gift is ready, the income is not
expect(DailyRewardButton 1 "hidden")  # the first gift taken
expect(DailyRewardButton 2 "shown")   # a day later
expect(DailyRewardButton 3 "hidden")  # the second gift taken on the panel
expect(DailyRewardButton 4 "hidden")  # ten seconds short of a day
expect(DailyRewardButton 5 "shown")
expect(RewardsCollected 0 "1")        # the tap on day 3 gave nothing
expect(RewardsCollected 1 "2")
expect(Gold 0 "5")
expect(Gold 1 "15")

# The panel's labels and marks, in the order the scenario read them.
set(shown
    "DailyRewardPanel\n<sprite=16>1h\nDailyRewardDay2Border shown\n"
    "DailyRewardDay2Done shown\nDailyRewardDay2Border hidden\nunknown\n"
    "<sprite=13>10\n"
    "DailyRewardDay3Done shown\n"
    "DailyRewardDay4Border shown\n")
expect_in_order("${shown}")

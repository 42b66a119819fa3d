/*
 * Plays short scenario scripts against a running city to check the commands for prestige, daily
 * gifts and gifts waiting as notifications. The fixture registers the commands, readies a scripted
 * advertisement service and starts the game; Run then parses its text, executes it on the
 * fixture's engine and clock, and hands back the error. Printed lines gather in one list that is
 * not cleared between runs, so a test compares everything printed since it began.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "economy/EconomyCommands.h"
#include "platform/ScenarioCommands.h"
#include "platform/ScenarioScript.h"
#include "platform/headless/ScenarioRunner.h"
#include "progression/DailyRewardManager.h"
#include "progression/MissionsManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/RewardsCommands.h"
#include "services/ads/ScriptedAdvertisementService.h"

namespace brickvale::testing {
namespace {

class RewardsCommandsRun : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    EconomyCommands::Register(commands);
    RewardsCommands::Register(commands);
    ScriptedAdvertisementService::Installed();
    StartGame();
  }
  void TearDown() override {
    CityFixture::TearDown();
    // The advertisement service is installed globally, so it is removed here, after the city is
    // torn down, or it would carry over into the next test.
    IAdvertisementService::Install(nullptr);
  }
  // Runs the lines; returns the error, or "" when every line ran.
  std::string Run(const std::string& text) {
    auto failure = runner.Run(platform::ScenarioScript::Parse("test.scenario", text));
    return failure.value_or("");
  }
  // Marks the missions that pay prestige points as done, because the prestige command refuses
  // until one of them is completed.
  static void CompletePrestigeMission() {
    for (Mission& mission : MissionsManager::instance->Missions) {
      if (mission.Reward.RewardType == ICRewardType::PrestigePoints) mission.Completed = true;
    }
  }

  // Must stay above the runner, which is built from it: members are constructed in the order they
  // are declared and destroyed in reverse.
  platform::ScenarioCommands commands;
  std::vector<std::string> printed;
  platform::headless::ScenarioRunner runner{engine, clock, commands,
                                            [this](const std::string& line) { printed.push_back(line); }};
};

TEST_F(RewardsCommandsRun, PrestigeRestartsTheRunInTheFirstCityBeforeTheNextLine) {
  std::string error = Run("prestige\n");
  EXPECT_NE(error.find("prestige is unavailable: no mission rewarding prestige points is completed"),
            std::string::npos)
      << error;
  CompletePrestigeMission();
  // With a mission done, the refusal now rests on the earnings: 590000 is worth 0 points, and the
  // 1e9 added next lifts the same run to 2.
  Game().AddMoney(590000);
  error = Run("prestige\n");
  EXPECT_NE(error.find("the earnings of this run, 590000, give 0 points"), std::string::npos) << error;
  Game().AddMoney(1e9);
  Cities().PrestigeAble = true;
  // The script moves to the next city first, so that CurrentCityID 0 after the prestige proves a
  // return and not a city never left. The 2 points are read after that move, so the run's earnings
  // outlast it.
  ASSERT_EQ(Run("next-city\nprint PrestigeAvailable\nprint PrestigePointsToCollect\nprestige\n"
                "print CurrentCityID\nprint PrestigePoints\nprint Prestiges\nprint Money\nprint "
                "PrestigeAvailable\n"),
            "");
  EXPECT_EQ(printed,
            (std::vector<std::string>{"PrestigeAvailable 1", "PrestigePointsToCollect 2", "CurrentCityID 0",
                                      "PrestigePoints 2", "Prestiges 1", "Money 0", "PrestigeAvailable 0"}));
}

TEST_F(RewardsCommandsRun, DailyCollectTakesTheReadyGiftAndSaysWhenTheNextIsDue) {
  const int32_t gold = Gold().Gold;
  ASSERT_EQ(Run("print DailyRewardReady\ndaily-collect\nprint RewardsCollected\nprint DailyRewardReady\n"),
            "");
  EXPECT_EQ(printed,
            (std::vector<std::string>{"DailyRewardReady 1", "RewardsCollected 1", "DailyRewardReady 0"}));
  EXPECT_EQ(Gold().Gold, gold + 5);
  // Only the first digits of the wait are compared, so whatever follows 864 is left open.
  EXPECT_NE(Run("daily-collect\n").find("the next daily gift is ready in 864"), std::string::npos);
  // Setting the count to the length of the list reaches its end without waiting out each gift.
  // This refusal must win over the one about waiting, which would also apply now.
  DailyRewardManager::Instance->RewardsCollected =
      static_cast<int32_t>(DailyRewardManager::Instance->DailyRewards().size());
  EXPECT_NE(Run("daily-collect\n").find("every daily gift has been collected"), std::string::npos);
}

TEST_F(RewardsCommandsRun, GiftCollectAcceptsTheWaitingOfferAsThePanelDoes) {
  BuyFirstBuildings();
  Houses().Houses[0].BaseCapacity = 1000;
  Houses().Houses[0].PeopleCount = 300;
  // Before the first mission is done the column holds gifts back.
  std::string error = Run("gift-random\ngift-collect\n");
  EXPECT_NE(
      error.find(
          "no gift is waiting among the notifications (1 on hold until the first mission is completed)"),
      std::string::npos)
      << error;
  // The held gift is closed before the first mission is completed; otherwise it could be collected
  // by the next run, which expects to find none.
  Notifications().CloseNotificationByType(NotificationType::RandomGift);
  MissionsManager::instance->Missions.front().Completed = true;
  EXPECT_NE(Run("gift-collect\n").find("no gift is waiting among the notifications"), std::string::npos);
  const double money = Game().Money;
  const int32_t gold = Gold().Gold;
  ASSERT_EQ(Run("gift-random\ngift-collect\n"), "");
  // The gift may hold money or gold, so a rise in either is accepted.
  EXPECT_TRUE(Game().Money > money || Gold().Gold > gold);
  EXPECT_TRUE(Notifications().Notifications().empty());
  EXPECT_EQ(ScriptedAdvertisementService::Installed().InterstitialsShown(), 1);

  // An advertisement offer is given only when its video finishes.
  const double before = Game().Money + Gold().Gold + Houses().Houses[0].PeopleCount;
  ScriptedAdvertisementService::Installed().SetRewardedFinished(false);
  ASSERT_EQ(Run("gift-rewarded\ngift-collect\n"), "");
  // Money, gold and people are added into one number, so a single comparison notices whichever of
  // them the offer pays.
  EXPECT_EQ(Game().Money + Gold().Gold + Houses().Houses[0].PeopleCount, before);
  ScriptedAdvertisementService::Installed().SetRewardedFinished(true);
  ASSERT_EQ(Run("gift-rewarded\ngift-collect\n"), "");
  EXPECT_GT(Game().Money + Gold().Gold + Houses().Houses[0].PeopleCount, before);
  // The video that was not finished counts as shown too, hence 2.
  EXPECT_EQ(ScriptedAdvertisementService::Installed().RewardedShown(), 2);
}

}  // namespace
}  // namespace brickvale::testing

#include <gtest/gtest.h>

#include <memory>

#include "services/social/LocalGameServices.h"
#include "services/social/SocialManager.h"
#include "support/LogCapture.h"

namespace brickvale {
namespace {

class SocialManagerTest : public ::testing::Test {
 protected:
  ~SocialManagerTest() override { SocialManager::Install(nullptr); }
};

TEST_F(SocialManagerTest, LocalServicesKeepEachLeaderboardsBestScoreAndShowThem) {
  auto local = std::make_unique<LocalGameServices>();
  LocalGameServices& services = *local;
  SocialManager::Install(std::move(local));
  ASSERT_TRUE(SocialManager::IsInitialized());

  SocialManager::ReportScore("city", 500);
  SocialManager::ReportScore("city", 200);
  SocialManager::ReportScore("prestige", 9000000000);
  EXPECT_EQ(services.BestScore("city"), 500);
  EXPECT_EQ(services.BestScore("prestige"), 9000000000);
  EXPECT_EQ(services.BestScore("houses"), std::nullopt);

  testing_support::LogCapture log;
  SocialManager::ShowLeadearbordsUi();
  EXPECT_TRUE(log.Contains("[LocalGameServices] leaderboards: city 500; prestige 9000000000"));
  SocialManager::ReportScore("", 7);
  EXPECT_TRUE(
      log.Contains("[LocalGameServices] ReportScore: the leaderboard id is empty; score 7 not reported"));
}

TEST_F(SocialManagerTest, NothingReachesServicesThatAreNotInitialised) {
  struct Offline final : GameServices {
    bool IsInitialized() const override { return false; }
    void ShowLeaderboardsUi() override { ++calls; }
    void ReportScore(std::string_view, int64_t) override { ++calls; }
    int calls = 0;
  };
  auto offline = std::make_unique<Offline>();
  Offline& services = *offline;
  SocialManager::Install(std::move(offline));
  SocialManager::ReportCityValue();
  SocialManager::ShowLeadearbordsUi();
  SocialManager::ReportScore("city", 1);
  EXPECT_EQ(services.calls, 0);
}

}  // namespace
}  // namespace brickvale

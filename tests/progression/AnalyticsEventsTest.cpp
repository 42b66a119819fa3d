/*
 * Checks the decision whether a player's progress is logged. It is made when first asked for in a
 * running city, stored under kKey with its sign as the answer, and held in memory until Reset,
 * which here stands for the start of a new run.
 */
#include <gtest/gtest.h>

#include "economy/CityFixture.h"
#include "platform/PlayerPrefs.h"
#include "progression/AnalyticsEvents.h"
#include "progression/PrestidgeManager.h"

namespace brickvale::testing {
namespace {

class ProgressionLogging : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    // The remembered answer is static and outlasts the fixture, so one left by an earlier test
    // would decide this one.
    AnalyticsEvents::Reset();
  }
  void TearDown() override {
    AnalyticsEvents::Reset();
    CityFixture::TearDown();
  }
  static platform::KeyValueStore& Store() { return platform::PlayerPrefs::Store(); }
};

TEST_F(ProgressionLogging, AFreshPlayerIsLoggedAndTheAnswerIsKeptForTheDevice) {
  EXPECT_FALSE(AnalyticsEvents::ShouldLogProgression()) << "undecided before the city runs";
  EXPECT_FALSE(Store().HasKey(AnalyticsEvents::kKey));
  StartGame();
  EXPECT_TRUE(AnalyticsEvents::ShouldLogProgression());
  EXPECT_EQ(Store().GetInt(AnalyticsEvents::kKey), 1);
  // Read once a run: what the store says later changes nothing until the next run.
  Store().SetInt(AnalyticsEvents::kKey, -1);
  EXPECT_TRUE(AnalyticsEvents::ShouldLogProgression());
  AnalyticsEvents::Reset();
  EXPECT_FALSE(AnalyticsEvents::ShouldLogProgression());
}

TEST_F(ProgressionLogging, APlayerWhoHasPrestigedIsNot) {
  StartGame();
  // Set before the first question, which is when the decision is made; starting the game has not
  // fixed it yet.
  PrestidgeManager::instance->Prestiges = 1;
  EXPECT_FALSE(AnalyticsEvents::ShouldLogProgression());
  EXPECT_EQ(Store().GetInt(AnalyticsEvents::kKey), -1);
  // A stored answer wins over the prestige count: 3 is positive and means yes, although Prestiges
  // is still 1.
  Store().SetInt(AnalyticsEvents::kKey, 3);
  AnalyticsEvents::Reset();
  EXPECT_TRUE(AnalyticsEvents::ShouldLogProgression());
}

}  // namespace
}  // namespace brickvale::testing

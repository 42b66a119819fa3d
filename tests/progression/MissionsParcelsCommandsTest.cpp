/*
 * Runs scenario scripts for parcels and missions through the headless runner against a live city,
 * then checks both the text they print and the state they leave. Run turns script text into an
 * empty string on success or an error message on failure, and printed lines collect in a vector
 * the tests compare whole. Slots, missions and gold are set up directly on the game's shared
 * objects before a script touches them, so the order of setup and scripts within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "foundation/ZorvTime.h"
#include "platform/ScenarioCommands.h"
#include "platform/ScenarioScript.h"
#include "platform/headless/ScenarioRunner.h"
#include "progression/MissionsManager.h"
#include "progression/MissionsParcelsCommands.h"
#include "progression/ParcelManager.h"
#include "services/ads/ScriptedAdvertisementService.h"

namespace brickvale::testing {
namespace {

class MissionAndParcelCommands : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    MissionsParcelsCommands::Register(commands);
    StartGame();
  }
  void TearDown() override {
    // Takes away the advertisement service that a test may have installed, so it does not stay in
    // place for the next test.
    IAdvertisementService::Install(nullptr);
    CityFixture::TearDown();
  }
  // The script is always named test.scenario, which is why located errors start with
  // "test.scenario:" and the line number.
  std::string Run(const std::string& text) {
    auto failure = runner.Run(platform::ScenarioScript::Parse("test.scenario", text));
    return failure.value_or("");
  }
  static Parcel& Slot(int index) { return ParcelManager::Instance->Parcels[static_cast<size_t>(index)]; }

  platform::ScenarioCommands commands;
  std::vector<std::string> printed;
  // Stays below the members it uses: members are built in declaration order, and the runner is
  // given commands and a callback that appends to printed.
  platform::headless::ScenarioRunner runner{engine, clock, commands,
                                            [this](const std::string& line) { printed.push_back(line); }};
};

TEST_F(MissionAndParcelCommands, ParcelsGoThroughTheSlotRules) {
  ScriptedAdvertisementService::Installed();
  Slot(0).SetParcel(ParcelType::Common);
  Slot(2).SetParcel(ParcelType::Rare);
  Gold().Gold = 240;
  // The speed-up leaves the 240 gold alone, so parcel-buy can spend exactly the Rare parcel's
  // price.
  EXPECT_EQ(Run("parcel-unlock 0\nparcel-speedup 0\nprint Parcels\nparcel-buy 2\nparcel-open 2\nprint "
                "OpenedParcels\n"),
            "");
  EXPECT_EQ(printed,
            (std::vector<std::string>{"Parcels Common:Unlocking:6300:105 Empty Rare:Locked:0:240 Empty",
                                      "OpenedParcels 1"}));
  EXPECT_EQ(Slot(2).ParcelType, ParcelType::Empty);
  // Bought for all 240, then opened for 10 to 19 of its own.
  EXPECT_GE(Gold().Gold, 10);
  EXPECT_LE(Gold().Gold, 19);
}

TEST_F(MissionAndParcelCommands, RefusalsNameTheLineAndTheReason) {
  Slot(0).SetParcel(ParcelType::Common);
  Slot(1).SetParcel(ParcelType::Epic);
  struct Case {
    const char* lines;
    const char* error;
  };
  // The cases share one game and run in order. "parcel-unlock 0" succeeds inside the two-line
  // case, so the second "parcel-speedup 0" gets past "not unlocking" and fails for want of a
  // video.
  const Case cases[] = {
      {"parcel-open 4", "test.scenario:1: SLOT must be a whole number from 0 to 3, not \"4\""},
      {"parcel-unlock -1", "test.scenario:1: SLOT must be a whole number from 0 to 3, not \"-1\""},
      {"parcel-buy one", "SLOT must be a whole number from 0 to 3, not \"one\""},
      {"parcel-unlock 3", "test.scenario:1: slot 3 is empty"},
      {"parcel-open 0", "the Common parcel in slot 0 is not unlocked"},
      {"parcel-speedup 0", "the Common parcel in slot 0 is not unlocking"},
      {"parcel-unlock 0\nparcel-unlock 1",
       "test.scenario:2: another parcel is unlocking; buy this one instead"},
      {"parcel-buy 1", "the Epic parcel in slot 1 costs 480 gold, and there are 0"},
      {"parcel-speedup 0", "no rewarded video is ready"},
      {"claim-mission", "test.scenario:1: mission"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const std::string error = Run(c.lines);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST_F(MissionAndParcelCommands, ClaimingAMissionMovesToTheNext) {
  MissionsManager& missions = *MissionsManager::instance;
  missions.Missions = {Mission(4, MissionType::MoneyInBank, 5, ICReward(ICRewardType::Gold, 3)),
                       Mission(5, MissionType::Prestige, 1, ICReward(ICRewardType::Gold, 1))};
  missions.SetCurrentMission();
  EXPECT_NE(
      Run("claim-mission").find("mission 4 (Money in bank: 5.00<sprite=3>) is not done: its progress is 0"),
      std::string::npos);
  // Exactly the goal of 5, which is enough for the claim to pay 3 gold.
  Game().Money = 5;
  EXPECT_EQ(Run("print MissionID\nclaim-mission\nprint MissionID\nprint MissionType\nprint Mission\nprint "
                "MissionsCompleted\n"),
            "");
  EXPECT_EQ(printed, (std::vector<std::string>{"MissionID 4", "MissionID 5", "MissionType Prestige",
                                               "Mission Prestige once", "MissionsCompleted 1"}));
  EXPECT_EQ(Gold().Gold, 3);
  // Marked done by hand, so picking the current mission again finds none left.
  missions.Missions[1].Completed = true;
  missions.SetCurrentMission();
  EXPECT_NE(Run("claim-mission").find("every mission is done"), std::string::npos);
}

}  // namespace
}  // namespace brickvale::testing

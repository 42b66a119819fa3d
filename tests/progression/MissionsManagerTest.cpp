/*
 * Checks how MissionsManager measures the current mission, pays it out and moves on, and which
 * mission data is accepted. Tests put in their own list with Play, set the economy's counters
 * directly and read CurrentMissionProgress; for the counting kinds that is the counter less the
 * mission's StartValue, divided by its target. CompleteMission succeeds from a progress of 1 on:
 * it pays the reward, announces the mission and makes the next one current with its own
 * StartValue. MissionsDataFile does without a game and loads hand-written lists from a scratch
 * folder, and the last test reads the shipped list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "economy/AssetRegistry.h"
#include "economy/CaughtPackages.h"
#include "economy/CityFixture.h"
#include "foundation/SaveCodec.h"
#include "foundation/SceneIndex.h"
#include "platform/ScratchDirectory.h"
#include "progression/MissionsData.h"
#include "progression/MissionsManager.h"
#include "progression/MultipliersManager.h"
#include "progression/ParcelManager.h"
#include "support/LogCapture.h"

namespace brickvale::testing {
namespace {

// A mission rewarding one gold, so a claim shows in the gold count.
Mission Goal(int32_t id, MissionType type, double target, double start = 0.0) {
  Mission mission(id, type, target, ICReward(ICRewardType::Gold, 1));
  mission.StartValue = start;
  return mission;
}

// A running first city whose mission list the test replaces.
class Missions : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
  }
  static MissionsManager& Manager() { return *MissionsManager::instance; }
  // SetCurrentMission has to follow the new list, as it picks the current mission from it: the
  // lowest ID not yet completed. It leaves the StartValue a test gave; only a claim sets the start
  // of the mission after it.
  static void Play(std::vector<Mission> missions) {
    Manager().Missions = std::move(missions);
    Manager().SetCurrentMission();
  }
  // Maxes out `count` of the common researches of `tier`.
  static void CompleteResearches(int32_t tier, int count) {
    for (Upgrade& upgrade : Upgrades().Upgrades) {
      // The count goes down only for researches of the tier, because && does not reach count-- for
      // the others. Once it is used up, the remaining researches are left alone.
      if (upgrade.Tier == tier && count-- > 0) upgrade.SetLevel(upgrade.MaxLevel);
    }
  }
};

TEST_F(Missions, EveryKindReadsItsCounterAndIsClaimableAtOne) {
  // One kind of mission, the state that gives it progress, and the progress expected. The
  // expectation is a function because some of the figures exist only after setup has run.
  struct Case {
    const char* name;
    Mission mission;
    std::function<void()> setup;
    // The progress, or a reading of the economy it must equal (for the kinds whose figures the city derives).
    std::function<double()> expected;
  };
  // Wraps a plain number as a function, so that fixed expectations fit the same field as those
  // read from the economy.
  auto fixed = [](double value) { return [value] { return value; }; };
  // Counting kinds subtract their start: Research gives (13 - 3) / 20 = 0.5 and CarTap (38 - 37) /
  // 20 = 0.05. Totals divide alone, as 250 / 1000 = 0.25, and are not capped: 3000 / 1000 stays 3.
  // StartNewCity keeps a city in its start: 0.005 still counts as the first city, ID 0, and gives
  // 0, while 1 is another city and gives 1.
  const Case cases[] = {
      {"CityEarnings", Goal(1, MissionType::CityEarnings, 1000), [] { Game().CityEarnings = 250; },
       fixed(0.25)},
      {"MoneyInBank", Goal(1, MissionType::MoneyInBank, 1000), [] { Game().Money = 1000; }, fixed(1)},
      {"Research", Goal(1, MissionType::Research, 20, 3), [] { Upgrades().LifetimeCommonUpgrades = 13; },
       fixed(0.5)},
      {"PurchasesPerSec", Goal(1, MissionType::PurchasesPerSec, 40),
       [] { Houses().Houses[0].PeopleCount = 10; }, [] { return People().TotalPurchasesPerSec() / 40; }},
      {"EarningsPerSec", Goal(1, MissionType::EarningsPerSec, 0.5),
       [] {
         // Citizens give an income and the ad bonus a boost, so the boost has something to act on
         // in the product below.
         Houses().Houses[0].PeopleCount = 10;
         MultipliersManager::Instance->AddAdBonus();
       },
       [] {
         // The mission counts what is really earned: the base income times the boost times the
         // bonus for running businesses, divided by the target of 0.5.
         return BoostsManager::Instance->BoostValue() * Game().MoneyPerSec() *
                Businesses().CurrentBonusPerRunning() / 0.5;
       }},
      {"People", Goal(1, MissionType::People, 40), [] { Houses().Houses[0].PeopleCount = 10; }, fixed(0.25)},
      {"GrowCity", Goal(1, MissionType::GrowCity, 40, 10), [] { People().LifetimePeoplePromotion = 30; },
       fixed(0.5)},
      {"StartNewCityInItsCity", Goal(1, MissionType::StartNewCity, 1, 0.005), [] {}, fixed(0)},
      {"StartNewCityElsewhere", Goal(1, MissionType::StartNewCity, 1, 1), [] {}, fixed(1)},
      {"UseBoost", Goal(1, MissionType::UseBoost, 2, 1),
       [] { BoostsManager::Instance->LifetimeBoostUsed = 3; }, fixed(1)},
      {"TransportPerSec", Goal(1, MissionType::TransportPerSec, 10), [] {},
       [] { return Vehicles().VehiclesCapacity() / 10; }},
      {"CompleteTier", Goal(1, MissionType::CompleteTier, 1), [] { CompleteResearches(1, 3); }, fixed(0.5)},
      {"ResearchMoreEpic", Goal(1, MissionType::ResearchMoreEpic, 4, 1),
       [] { Upgrades().EpicUpgrades[0].SetLevel(3); }, fixed(0.5)},
      {"LifetimeEarnings", Goal(1, MissionType::LifetimeEarnings, 1000),
       [] { Game().LifetimeEarnigns = 3000; }, fixed(3)},
      {"CarTap", Goal(1, MissionType::CarTap, 20, 37), [] { Vehicles().CarTaps = 38; }, fixed(0.05)},
      {"PeopleTap", Goal(1, MissionType::PeopleTap, 10), [] { People().PeopleTaps = 10; }, fixed(1)},
      {"OpenParcels", Goal(1, MissionType::OpenParcels, 4, 1),
       [] { ParcelManager::Instance->OpenedParcels = 2; }, fixed(0.25)},
      {"WatchTVAds", Goal(1, MissionType::WatchTVAds, 3),
       [] { MultipliersManager::Instance->TVAdsWatched = 3; }, fixed(1)},
      {"UseMultipliers", Goal(1, MissionType::UseMultipliers, 4),
       [] { MultipliersManager::Instance->MultipliersUsed = 1; }, fixed(0.25)},
      {"PrestigedTwice", Goal(1, MissionType::Prestige, 1), [] { PrestidgeManager::instance->Prestiges = 2; },
       fixed(2)},
  };
  // Needed before the loop, since several setups work on the first house. All cases share this one
  // game, so whatever a setup changes stays for the cases after it.
  BuyFirstBuildings();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup();
    // The second mission is out of reach at 1e30. It gives a successful claim something to move on
    // to and shows by its ID whether the claim did.
    Play({c.mission, Goal(2, MissionType::LifetimeEarnings, 1e30)});
    // Read before the claim, because afterwards the figure belongs to the next mission.
    const double progress = Manager().CurrentMissionProgress();
    EXPECT_NEAR(progress, c.expected(), 1e-12);
    EXPECT_TRUE(progress > 0.0 || std::string(c.name) == "StartNewCityInItsCity")
        << "a figure of 0 proves little";
    const int32_t gold = Gold().Gold;
    // Return value, payment, completed mark and move to the next mission go together: all happen
    // from 1 on, or none does. Progress beyond 1, such as the 3 of LifetimeEarnings, still pays
    // the reward once.
    EXPECT_EQ(Manager().CompleteMission(), progress >= 1.0);
    EXPECT_EQ(Gold().Gold, gold + (progress >= 1.0 ? 1 : 0));
    EXPECT_EQ(Manager().Missions[0].Completed, progress >= 1.0);
    EXPECT_EQ(Manager().CurrentMission()->ID, progress >= 1.0 ? 2 : 1);
  }
}

TEST_F(Missions, PackagesCountFromWhatThePlanesPublishAndStayAtNothingWithoutPlanes) {
  // Stands in for the planes through the interface the manager reads, with a count the test sets.
  struct Planes final : CaughtPackages {
    int32_t LifetimePackagesCaught() const override { return caught; }
    int32_t caught = 0;
  } planes;
  // The city's own planes step aside, so the test decides what is published.
  const CaughtPackages* cityPlanes = CaughtPackages::instance;
  // With nobody publishing a count, the progress is 0 and not the (0 - 3) / 10 = -0.3 that the
  // start alone would give.
  CaughtPackages::instance = nullptr;
  Play({Goal(1, MissionType::PackagesCaught, 10, 3), Goal(2, MissionType::LifetimeEarnings, 1e30)});
  EXPECT_EQ(Manager().CurrentMissionProgress(), 0.0);

  // Counted from the start of 3, (8 - 3) / 10 is 0.5; the 13 set below gives (13 - 3) / 10 = 1,
  // just enough for the claim.
  planes.caught = 8;
  CaughtPackages::instance = &planes;
  EXPECT_DOUBLE_EQ(Manager().CurrentMissionProgress(), 0.5);
  planes.caught = 13;
  EXPECT_TRUE(Manager().CompleteMission());
  // The test's planes are a local object, so the pointer has to go back to the city's before they
  // are gone; the teardown would otherwise find it dangling.
  CaughtPackages::instance = cityPlanes;
}

// Claims a simple first mission for each kind and looks at the StartValue which that claim gives
// to the second.
TEST_F(Missions, TheNextMissionCountsFromItsCounterWhenItBecomesCurrent) {
  // Each counter gets a different number from 5 to 13, so a start taken from the wrong counter
  // shows up as a wrong value.
  Upgrades().LifetimeCommonUpgrades = 5;
  People().LifetimePeoplePromotion = 6;
  BoostsManager::Instance->LifetimeBoostUsed = 7;
  Upgrades().EpicUpgrades[0].SetLevel(8);
  Vehicles().CarTaps = 9;
  People().PeopleTaps = 10;
  ParcelManager::Instance->OpenedParcels = 11;
  MultipliersManager::Instance->TVAdsWatched = 12;
  MultipliersManager::Instance->MultipliersUsed = 13;
  struct Case {
    MissionType type;
    double start;
  };
  // The second mission is made with a start of 42. Counting kinds have it overwritten by their
  // counter, and StartNewCity by the current city's ID, here 0; a 42 left over there would mean
  // that the claim did not set the start.
  const Case cases[] = {{MissionType::Research, 5},
                        {MissionType::GrowCity, 6},
                        {MissionType::UseBoost, 7},
                        {MissionType::ResearchMoreEpic, 8},
                        {MissionType::CarTap, 9},
                        {MissionType::PeopleTap, 10},
                        {MissionType::OpenParcels, 11},
                        {MissionType::WatchTVAds, 12},
                        {MissionType::UseMultipliers, 13},
                        {MissionType::StartNewCity, 0},
                        // Totals keep the start they had.
                        {MissionType::CityEarnings, 42},
                        {MissionType::Prestige, 42},
                        {MissionType::CompleteTier, 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Mission::TypeName(c.type));
    // Ten in the bank against a target of 10 is a progress of exactly 1, so the first mission can
    // be claimed at once in every round.
    Game().Money = 10;
    Play({Goal(1, MissionType::MoneyInBank, 10), Goal(2, c.type, 1, 42)});
    ASSERT_TRUE(Manager().CompleteMission());
    EXPECT_EQ(Manager().CurrentMission()->ID, 2);
    EXPECT_EQ(Manager().CurrentMission()->StartValue, c.start);
    EXPECT_EQ(Manager().CurrentMissionType, c.type);
  }
}

// Taps beyond the first target are not carried over: the claim at 37 / 10 makes 37 the start of
// the next mission, which begins at 0.
TEST_F(Missions, TapsAfterAClaimCountFromTheClaim) {
  Vehicles().CarTaps = 37;
  Play({Goal(1, MissionType::CarTap, 10), Goal(2, MissionType::CarTap, 20)});
  ASSERT_TRUE(Manager().CompleteMission());
  EXPECT_EQ(Manager().CurrentMissionProgress(), 0.0);
  Vehicles().CarTaps = 38;
  EXPECT_DOUBLE_EQ(Manager().CurrentMissionProgress(), 0.05);
  Vehicles().CarTaps = 56;
  // 56 taps are (56 - 37) / 20 = 0.95, still too few; the 57th makes it 20 / 20.
  EXPECT_FALSE(Manager().CompleteMission());
  Vehicles().CarTaps = 57;
  EXPECT_TRUE(Manager().CompleteMission());
}

// 990 / 1000 is 0.99. Nothing is rounded up in the player's favour, and a refused claim neither
// pays nor announces anything.
TEST_F(Missions, ClaimingBelowOneChangesNothing) {
  int raised = 0;
  platform::Subscription onCompleted =
      MissionsManager::OnMissionCompleted.Subscribe([&](const Mission&) { ++raised; });
  Game().Money = 990;
  Play({Goal(1, MissionType::MoneyInBank, 1000)});
  EXPECT_FALSE(Manager().CompleteMission());
  EXPECT_FALSE(Manager().Missions[0].Completed);
  EXPECT_EQ(Gold().Gold, 0);
  EXPECT_EQ(raised, 0);
}

TEST_F(Missions, TheClaimIsAnnouncedWithTheMissionAndTheLastLeavesNoneCurrent) {
  std::vector<int32_t> claimed;
  // The subscription object has to stay in scope for the length of the test, as the handler writes
  // to the local list of claimed IDs.
  platform::Subscription onCompleted = MissionsManager::OnMissionCompleted.Subscribe(
      [&](const Mission& mission) { claimed.push_back(mission.ID); });
  // One prestige completes both missions. Prestige is a total that keeps its start through a
  // claim, so the second can be claimed straight after the first.
  PrestidgeManager::instance->Prestiges = 1;
  // Out of ID order in the list: the lowest ID is current first.
  Play({Goal(7, MissionType::Prestige, 1), Goal(3, MissionType::Prestige, 1)});
  ASSERT_EQ(Manager().CurrentMission()->ID, 3);
  EXPECT_TRUE(Manager().CompleteMission());
  EXPECT_TRUE(Manager().CompleteMission());
  EXPECT_EQ(claimed, (std::vector<int32_t>{3, 7}));
  // After the last claim there is no mission to point to: the pointer is null, the type empty and
  // the progress 0. A further claim is refused, and the gold stays at the 2 already paid.
  EXPECT_EQ(Manager().CurrentMission(), nullptr);
  EXPECT_EQ(Manager().CurrentMissionType, std::nullopt);
  EXPECT_EQ(Manager().CurrentMissionProgress(), 0.0);
  EXPECT_FALSE(Manager().CompleteMission());
  EXPECT_EQ(Gold().Gold, 2);
}

TEST_F(Missions, ATierWithoutResearchesCountsAsCompleteAndIsReportedOnce) {
  testing_support::LogCapture log;
  // Tier 99 holds no researches, so there is no share to work out; it counts as done, or the
  // mission would block all those after it.
  Play({Goal(1, MissionType::CompleteTier, 99), Goal(2, MissionType::CompleteTier, 2)});
  EXPECT_EQ(Manager().CurrentMissionProgress(), 1.0);
  // Progress is asked for a second time on purpose: the report must not be repeated with each
  // reading.
  EXPECT_EQ(Manager().CurrentMissionProgress(), 1.0);
  const auto lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("tier 99, which has no researches") != std::string::npos;
                          }),
            1);
  EXPECT_TRUE(Manager().CompleteMission());
  EXPECT_EQ(Manager().CurrentMissionProgress(), 0.0) << "a real tier still has to be researched";
}

// StartNewCity stores the city where the mission became current and is complete in any other one.
TEST_F(Missions, StartingANewCityCountsOnlyAwayFromTheCityItStartedIn) {
  Game().Money = 10;
  Play({Goal(1, MissionType::MoneyInBank, 10), Goal(2, MissionType::StartNewCity, 1)});
  ASSERT_TRUE(Manager().CompleteMission());
  EXPECT_EQ(Manager().CurrentMissionProgress(), 0.0);
  // Copied out before the move, because the next city has a manager of its own and this mission
  // has to be rebuilt there with the same start.
  const double startedIn = Manager().CurrentMission()->StartValue;
  Cities().PrestigeAble = true;
  Cities().CityPrestideUp();
  StepUntilCityRuns();
  ASSERT_EQ(Cities().CurrentCityID(), 1);
  // The new city's manager holds the shipped list; the mission started in the first city is put back.
  Play({Goal(2, MissionType::StartNewCity, 1, startedIn)});
  EXPECT_EQ(Manager().CurrentMissionProgress(), 1.0);
  // The progress is not kept once reached: it compares the present city with the start at each
  // reading, so going back takes it to 0 again.
  Cities().SetCityByID(0);
  EXPECT_EQ(Manager().CurrentMissionProgress(), 0.0) << "back in the city it started in";
}

// Fixes the wording and number format of each kind, sprite tags included.
TEST_F(Missions, DescriptionsReadAsThePanelShowsThem) {
  struct Case {
    MissionType type;
    double target;
    const char* text;
  };
  // Amounts and rates go through the short number format, so 1'500'000 reads 1.50m and 250 reads
  // 250.00, while counts such as 5 researches or 20 cars stay whole. "Start a new city", "Use
  // boost" and "Prestige once" do not mention their target.
  const Case cases[] = {
      {MissionType::CityEarnings, 1'500'000, "Earn 1.50m<sprite=3>"},
      {MissionType::MoneyInBank, 250, "Money in bank: 250.00<sprite=3>"},
      {MissionType::Research, 5, "Research 5<sprite=12> things"},
      {MissionType::PurchasesPerSec, 40, "40.00<sprite=4> purchases per sec"},
      {MissionType::PackagesCaught, 3, "Catch 3 plane packages"},
      {MissionType::EarningsPerSec, 2'000'000, "Earn more than 2.00m <sprite=3>/sec"},
      {MissionType::People, 50, "50<sprite=6> lives in your city"},
      {MissionType::GrowCity, 100, "Grow city by 100<sprite=6>"},
      {MissionType::StartNewCity, 1, "Start a new city"},
      {MissionType::UseBoost, 1, "Use boost"},
      {MissionType::TransportPerSec, 12.5, "Increase cars capacity to 12.50<sprite=2>"},
      {MissionType::CompleteTier, 2, "Complete all 2<sprite=12> researches!"},
      {MissionType::ResearchMoreEpic, 3, "Research 3<sprite=12> more EPIC things"},
      {MissionType::LifetimeEarnings, 1e9, "Lifetime earnings exceed 1.00b<sprite=3>"},
      {MissionType::CarTap, 20, "Tap 20 cars"},
      {MissionType::PeopleTap, 15, "Tap 15 people."},
      {MissionType::OpenParcels, 2, "Open 2 parcels."},
      {MissionType::WatchTVAds, 3, "Watch 3 TV Ads"},
      {MissionType::UseMultipliers, 4, "Use 4 multipliers"},
      {MissionType::Prestige, 1, "Prestige once"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MissionsManager::MissionDescription(Goal(1, c.type, c.target)), c.text);
  }
}

// Compares the manager of a fresh game with the shipped data instead of fixed IDs, so the list can
// be edited without touching this test.
TEST_F(Missions, ANewGameStartsWithTheFirstMissionCountingFromZero) {
  const auto& shipped = AssetRegistry::Load<MissionsData>(MissionsData::kResourceName).missionsData;
  ASSERT_FALSE(shipped.empty());
  ASSERT_EQ(Manager().Missions.size(), shipped.size());
  ASSERT_NE(Manager().CurrentMission(), nullptr);
  EXPECT_EQ(Manager().CurrentMission()->ID, shipped.front().ID);
  EXPECT_EQ(Manager().CurrentMission()->StartValue, 0.0);
  EXPECT_EQ(Manager().CurrentMissionType, shipped.front().MissionType);
  EXPECT_FALSE(Manager().PrestigeMissionCompleted());
}

// Restarts the game twice: once from records written here, some of them unusable, and once from
// what the game saved by itself.
TEST_F(Missions, MissionStateSurvivesARestartAndEditedRecordsAreTamed) {
  ASSERT_GE(Manager().Missions.size(), 4u);
  const int32_t first = Manager().Missions[0].ID;
  const int32_t second = Manager().Missions[1].ID;
  const int32_t third = Manager().Missions[2].ID;
  // The records are built with the game's own codec, so the restart reads them by the same path as
  // a real save.
  platform::NrbfList records{SaveCodec<MissionData>::ElementType(), {}};
  // Each record is an ID, whether it is completed, and its start. The unknown 9999 stands between
  // two real ones, so reading has to pass over it and still reach the second and third.
  for (const MissionData& record : std::vector<MissionData>{{first, true, 0},
                                                            {9999, true, 0},  // names no mission
                                                            {second, true, 5},
                                                            {third, false, -40}}) {
    records.items.push_back(SaveCodec<MissionData>::ToNrbf(record));
  }
  SaveManager::Instance->Save(
      {{"MissionData", platform::NrbfValue::FromList(std::move(records)), "Permanent"}});
  // Unloading the scenes ends the running game, and loading the start-up scene begins one that has
  // to take its missions from the save.
  engine.Scenes().UnloadEverything();
  engine.Scenes().LoadScene(SceneIndex::kStartUp);
  StepUntilCityRuns();
  EXPECT_TRUE(Manager().Missions[0].Completed);
  EXPECT_TRUE(Manager().Missions[1].Completed);
  ASSERT_EQ(Manager().CurrentMission()->ID, third);
  EXPECT_EQ(Manager().CurrentMission()->StartValue, 0.0)
      << "a negative start would count what never happened";

  // A start that is no number would hold the mission, and all after it, at 0 % for ever.
  for (double start : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    // Hands the record straight to the manager without another restart. The list names only the
    // third mission; the first two stay completed, so the third is still current when its ID is
    // checked at the end.
    Manager().SetUpMissions({{third, false, start}});
    EXPECT_EQ(Manager().CurrentMission()->StartValue, 0.0) << start;
  }

  // A usable start has to come back unchanged, which shows that the clean-up above touches only
  // values that cannot be counted from.
  Manager().CurrentMission()->StartValue = 3;
  SaveManager::Instance->Save();
  engine.Scenes().UnloadEverything();
  engine.Scenes().LoadScene(SceneIndex::kStartUp);
  StepUntilCityRuns();
  ASSERT_EQ(Manager().CurrentMission()->ID, third);
  EXPECT_EQ(Manager().CurrentMission()->StartValue, 3.0);
}

// Both missions ask for the same money and can be claimed in turn. Only the second pays prestige
// points, so it is the kind of reward that opens prestige, not the kind of mission or how many are
// done.
TEST_F(Missions, PrestigeOpensOnceAPrestigePointsMissionIsDone) {
  Game().Money = 10;
  Play({Goal(1, MissionType::MoneyInBank, 10),
        Mission(2, MissionType::MoneyInBank, 10, ICReward(ICRewardType::PrestigePoints, 1))});
  ASSERT_TRUE(Manager().CompleteMission());
  EXPECT_FALSE(Manager().PrestigeMissionCompleted());
  ASSERT_TRUE(Manager().CompleteMission());
  EXPECT_TRUE(Manager().PrestigeMissionCompleted());
}

// The mission list read from a scratch folder the test writes.
class MissionsDataFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The checks of tiers and boosts read the shipped researches and catalogue.
    for (const char* resource : {"U UpgradesData", "MultipliersData"}) {
      // MissionsData itself is not copied, because ErrorOf writes that file anew for each case.
      std::filesystem::copy_file(AssetRegistry::DefaultRoot() / (std::string(resource) + ".json"),
                                 _folder.Path() / (std::string(resource) + ".json"));
    }
    AssetRegistry::SetRoot(_folder.Path());
  }
  void TearDown() override {
    // Lists read from the scratch folder must not stay loaded, or later tests would be given them
    // in place of the shipped ones.
    AssetRegistry::Clear();
    AssetRegistry::SetRoot(AssetRegistry::DefaultRoot());
  }
  // Writes the records as the mission list, loads it and returns the error text, or "(loaded)" if
  // it was accepted. Only an AssetError is turned into text; any other exception ends the test.
  std::string ErrorOf(const std::string& records) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(_folder.Path() / "MissionsData.json") << "{\"missionsData\": [" << records << "]}";
    // Drops the list of the case before; without this, Load could hand that one back and never
    // look at the new file.
    AssetRegistry::Clear();
    try {
      AssetRegistry::Load<MissionsData>(MissionsData::kResourceName);
    } catch (const AssetError& error) {
      return error.what();
    }
    return "(loaded)";
  }

  platform::ScratchDirectory _folder;
};

TEST_F(MissionsDataFile, ARecordThatCannotBePlayedIsRefusedNamingRecordAndField) {
  const std::string good =
      R"({"ID": 0, "MissionType": "CarTap", "Target": 10, "RewardType": "Gold", "RewardValue": 5})";
  struct Case {
    const char* name;
    std::string records;
    const char* expected;
  };
  // Each expected text is a part of the message that names the record, the field and the rule. In
  // IdsOutOfOrder the second record repeats ID 0: an equal ID is refused as well as a smaller one,
  // and the index [1] shows that the later record is blamed.
  const Case cases[] = {
      {"Good",
       good +
           R"(, {"ID": 1, "MissionType": "CompleteTier", "Target": 2, "RewardType": "Boost", "RewardValue": 6})",
       "(loaded)"},
      {"UnknownType",
       R"({"ID": 4, "MissionType": "Fly", "Target": 1, "RewardType": "Gold", "RewardValue": 1})",
       "MissionsData.json: missionsData[0] (ID 4): field \"MissionType\" must be one of CityEarnings"},
      {"ZeroTarget",
       R"({"ID": 4, "MissionType": "CarTap", "Target": 0, "RewardType": "Gold", "RewardValue": 1})",
       "MissionsData.json: missionsData[0] (ID 4): field \"Target\" must be more than 0"},
      {"MissingReward", R"({"ID": 4, "MissionType": "CarTap", "Target": 3})",
       "MissionsData.json: missionsData[0] (ID 4): field \"RewardType\" is missing"},
      {"UnknownReward",
       R"({"ID": 4, "MissionType": "CarTap", "Target": 3, "RewardType": "Cake", "RewardValue": 1})",
       "field \"RewardType\" must be one of Money, Gold, SpecialDelivery, Boost, PrestigePoints, People, not "
       "\"Cake\""},
      {"HalfAGold",
       R"({"ID": 4, "MissionType": "CarTap", "Target": 3, "RewardType": "Gold", "RewardValue": 1.5})",
       "field \"RewardValue\" must be a whole number for a Gold reward"},
      {"IdsOutOfOrder",
       good +
           R"(, {"ID": 0, "MissionType": "UseBoost", "Target": 1, "RewardType": "Gold", "RewardValue": 1})",
       "missionsData[1] (ID 0): field \"ID\" must be greater than the ID before it (0)"},
      {"EmptyTier",
       R"({"ID": 4, "MissionType": "CompleteTier", "Target": 9, "RewardType": "Gold", "RewardValue": 1})",
       "(ID 4): field \"Target\" names tier 9, which holds no research of U UpgradesData"},
      {"HalfATier",
       R"({"ID": 4, "MissionType": "CompleteTier", "Target": 1.5, "RewardType": "Gold", "RewardValue": 1})",
       "field \"Target\" must be a whole tier number for CompleteTier"},
      {"UnknownBoost",
       R"({"ID": 4, "MissionType": "CarTap", "Target": 3, "RewardType": "Boost", "RewardValue": 77})",
       "(ID 4): field \"RewardValue\" names boost 77, which MultipliersData does not hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The message after << is only worked out when the check fails; it then writes and loads the
    // file once more to show the whole error.
    EXPECT_NE(ErrorOf(c.records).find(c.expected), std::string::npos) << ErrorOf(c.records);
  }
}

// Looks at the order of the shipped list: a mission that pays prestige points, after it one that
// asks for a prestige, and then more to do.
TEST(MissionsShipped, TheListLeadsToPrestigeAndBeyond) {
  AssetRegistry::Clear();
  const auto& missions = AssetRegistry::Load<MissionsData>(MissionsData::kResourceName).missionsData;
  auto prestigePoints = std::find_if(missions.begin(), missions.end(), [](const Mission& mission) {
    return mission.Reward.RewardType == ICRewardType::PrestigePoints;
  });
  ASSERT_NE(prestigePoints, missions.end()) << "no mission opens prestige";
  // The search begins at the mission found above rather than at the start of the list, so a
  // prestige mission placed before prestige is opened does not count.
  auto prestige = std::find_if(prestigePoints, missions.end(), [](const Mission& mission) {
    return mission.MissionType == MissionType::Prestige;
  });
  ASSERT_NE(prestige, missions.end()) << "no mission asks for the prestige it opened";
  // The distance to the end includes the prestige mission itself, so 5 means that at least four
  // more follow it.
  EXPECT_GE(missions.end() - prestige, 5) << "the list goes on after the first prestige";
}

}  // namespace
}  // namespace brickvale::testing

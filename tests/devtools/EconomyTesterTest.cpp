/*
 * Tests the bot that plays the game to balance it, from its single formulas up to whole runs. The
 * first group checks the static figures for target minutes, income, citizens and placeholder data.
 * The next writes design data to a scratch folder and reads it back through the game's own loader,
 * then checks the file of target minutes. The BotRun tests play the real game: Run adds the bot
 * and its progress display, loads the start-up scene and steps until the bot is done or the frames
 * run out. A setup run changes the cached design data in place, so later checks read its results
 * from AssetRegistry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/BalancingMinutes.h"
#include "devtools/DesignDataWriter.h"
#include "devtools/EconomyTester.h"
#include "devtools/EconomyTesterUI.h"
#include "economy/AssetReader.h"
#include "economy/AssetRegistry.h"
#include "economy/BusinessesData.h"
#include "economy/CitiesData.h"
#include "economy/CityFixture.h"
#include "economy/HousesData.h"
#include "economy/VehiclesData.h"
#include "foundation/BotPresence.h"
#include "foundation/SaveManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/ScratchDirectory.h"
#include "progression/Upgrade.h"
#include "progression/UpgradesManager.h"

namespace brickvale::testing {
namespace {

TEST(EconomyTesterFigures, TargetMinutesRiseOnTheCurveHalfAMinuteLate) {
  // The value already in the list must be thrown away, not added to.
  std::vector<float> minutes{7.0f};
  EconomyTester::SetupMinutes(100.0f, minutes, 5);
  // Entry i is 100 * (i / 4)^1.7 + 0.5, apart from entry 0, which stays 0 without the half minute.
  // For i = 2 that is 100 * 0.3078 + 0.5 = 31.28.
  const std::vector<float> expected{0.0f, 9.973229f, 31.27861f, 61.82028f, 100.5f};
  ASSERT_EQ(minutes.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(minutes[i], expected[i]) << "entry " << i;
}

TEST(EconomyTesterFigures, IncomeIsTheGamesCreditWithTheWalkingBonusUpToItsCap) {
  struct Case {
    double walkers, percent, cap, expected;
  };
  // The cap limits the whole factor, not just the bonus. 15 walkers at 2% make 1.3, so 10 becomes
  // 13; 100 walkers would make 3, which a cap of 2 cuts to 20 and a cap of 2.9 to 29.
  for (const Case& c : {Case{0, 0, 2, 10}, Case{15, 0, 2, 10}, Case{15, 2, 2, 13}, Case{100, 2, 2, 20},
                        Case{100, 2, 2.9, 29}}) {
    EXPECT_DOUBLE_EQ(EconomyTester::IncomeEstimate(10, c.walkers, c.percent, c.cap), c.expected)
        << c.walkers << " walkers, " << c.percent << "% each, cap " << c.cap;
  }
}

TEST(EconomyTesterFigures, CitizensComeAtTheRefillShareButNoFasterThanTheTaps) {
  EXPECT_DOUBLE_EQ(EconomyTester::PromotionsPerSecond(1), 0.45);
  EXPECT_DOUBLE_EQ(EconomyTester::PromotionsPerSecond(2), 0.9);
  // Three would give 3 * 0.45 = 1.35, already more than the taps allow, so from here on the
  // constant is the answer.
  EXPECT_DOUBLE_EQ(EconomyTester::PromotionsPerSecond(3), EconomyTester::kPromotionsPerSecond);
  EXPECT_DOUBLE_EQ(EconomyTester::PromotionsPerSecond(300), EconomyTester::kPromotionsPerSecond);
}

TEST(EconomyTesterFigures, RebuiltDataHasOneFreeFirstBuildingAndPlaceholdersForTheRest) {
  CitiesData cities;
  cities.citiesData.resize(2);
  cities.citiesData[0].ID = 0;
  cities.citiesData[0].Buildings = 3;
  cities.citiesData[0].MinPreviousCityValue = 5;
  cities.citiesData[1].ID = 1;
  cities.citiesData[1].Buildings = 2;
  // Starts with one old record to show that the lists are rebuilt, not added to.
  HousesData houses{{HouseData{}}};
  BusinessesData businesses;
  VehiclesData vehicles;
  EconomyTester::SetupResources(cities, houses, businesses, vehicles, 1000);

  EXPECT_EQ(cities.citiesData[0].MinPreviousCityValue, 0);
  EXPECT_EQ(cities.citiesData[1].MinPreviousCityValue, 1000);
  // Takes any of the three lists, as their records share the fields read here. It returns nothing
  // because ASSERT_EQ leaves the function with a bare return.
  const auto check = [](const auto& list, const char* kind) {
    SCOPED_TRACE(kind);
    ASSERT_EQ(list.size(), 5u);
    // An ID is the city's ID times 100 plus the place within the city, so 3 and 2 buildings give 0
    // to 2 and then 100 and 101, and dividing by 100 gives the city back.
    const std::vector<int32_t> ids{0, 1, 2, 100, 101};
    // The first building of each city is free, and the others cost the placeholder 1000 passed in
    // above.
    const std::vector<double> costs{0, 1000, 1000, 0, 1000};
    for (size_t i = 0; i < list.size(); ++i) {
      EXPECT_EQ(list[i].ID, ids[i]);
      EXPECT_EQ(list[i].CityId, ids[i] / 100);
      EXPECT_EQ(list[i].BuildCost, costs[i]);
      EXPECT_EQ(list[i].BaseCapacity, 1000);
      EXPECT_EQ(list[i].BuildingId, -1);
    }
  };
  check(houses.housesData, "houses");
  check(businesses.businessesData, "businesses");
  check(vehicles.vehiclesData, "vehicles");
}

class DesignDataFiles : public ::testing::Test {
 protected:
  // A file that cannot be opened reads as an empty string.
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  platform::ScratchDirectory _folder;
};

TEST_F(DesignDataFiles, TheWrittenFilesLoadAsTheDataTheyWereWrittenFrom) {
  const auto& cities = AssetRegistry::Load<CitiesData>(CitiesData::kResourceName);
  const auto& houses = AssetRegistry::Load<HousesData>(HousesData::kResourceName);
  const auto& businesses = AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName);
  const auto& vehicles = AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName);
  DesignDataWriter::WriteAll(_folder.Path(), cities, houses, businesses, vehicles);

  // Goes through the same parser as the shipped files, so a written file that breaks the loader's
  // rules throws here.
  const auto reread = [this](std::string_view resource) {
    const std::string file = std::string(resource) + ".json";
    return AssetReader::Parse(file, Read(_folder.Path() / file));
  };
  const CitiesData citiesBack = CitiesData::Read(reread(CitiesData::kResourceName));
  ASSERT_EQ(citiesBack.citiesData.size(), cities.citiesData.size());
  for (size_t i = 0; i < cities.citiesData.size(); ++i) {
    const City& was = cities.citiesData[i];
    const City& is = citiesBack.citiesData[i];
    EXPECT_EQ(is.Name, was.Name);
    EXPECT_EQ(is.Flag, was.Flag);
    EXPECT_EQ(is.Buildings, was.Buildings);
    EXPECT_EQ(is.PurchaseValue, was.PurchaseValue) << "an authored value is written back exactly";
    // Computed figures may come back rounded, by up to half a percent. The tolerance scales with
    // the value, so a 0 must come back as exactly 0.
    EXPECT_NEAR(is.MinPreviousCityValue, was.MinPreviousCityValue, was.MinPreviousCityValue * 0.005);
  }
  const HousesData housesBack = HousesData::Read(reread(HousesData::kResourceName));
  ASSERT_EQ(housesBack.housesData.size(), houses.housesData.size());
  for (size_t i = 0; i < houses.housesData.size(); ++i) {
    EXPECT_EQ(housesBack.housesData[i].ID, houses.housesData[i].ID);
    EXPECT_NEAR(housesBack.housesData[i].BuildCost, houses.housesData[i].BuildCost,
                houses.housesData[i].BuildCost * 0.005);
    EXPECT_NEAR(housesBack.housesData[i].BaseCapacity, houses.housesData[i].BaseCapacity,
                houses.housesData[i].BaseCapacity * 0.005);
  }
  // For these two kinds it is enough that the loader accepts them; their values are not compared.
  EXPECT_NO_THROW(BusinessesData::Read(reread(BusinessesData::kResourceName)));
  EXPECT_NO_THROW(VehiclesData::Read(reread(VehiclesData::kResourceName)));
}

TEST_F(DesignDataFiles, DataTheLoaderWouldRefuseIsNotWrittenAndTheErrorNamesIt) {
  // Cities and houses are copies because they are changed below, and the registry's cached data
  // must stay as it is for other tests.
  CitiesData cities = AssetRegistry::Load<CitiesData>(CitiesData::kResourceName);
  HousesData houses = AssetRegistry::Load<HousesData>(HousesData::kResourceName);
  const auto& businesses = AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName);
  const auto& vehicles = AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName);
  DesignDataWriter::WriteAll(_folder.Path(), cities, houses, businesses, vehicles);
  const std::string before = Read(_folder.Path() / "4 CitiesData.json");

  // Marks the new set: if the city file were written despite the error in the houses, its text
  // would differ from the one kept above.
  cities.citiesData[1].MinPreviousCityValue = 123;
  houses.housesData[3].BaseCapacity = -5;
  try {
    DesignDataWriter::WriteAll(_folder.Path(), cities, houses, businesses, vehicles);
    FAIL() << "a negative capacity was written";
  } catch (const AssetError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("1 HousesData.json"), std::string::npos) << message;
    EXPECT_NE(message.find("housesData[3]"), std::string::npos) << message;
    EXPECT_NE(message.find("BaseCapacity"), std::string::npos) << message;
  }
  EXPECT_EQ(Read(_folder.Path() / "4 CitiesData.json"), before) << "the set is written whole or not at all";
}

TEST(BalancingMinutesFile, EachCityNeedsAPositiveTargetInOrder) {
  // Returns the loader's message, or "(read)" when the text was accepted, so one helper serves
  // both outcomes.
  const auto error = [](const std::string& text) -> std::string {
    try {
      BalancingMinutes::Read(AssetReader::Parse("minutes.json", text));
    } catch (const AssetError& refused) {
      return refused.what();
    }
    return "(read)";
  };
  EXPECT_EQ(error(R"({"cityMinutes": [{"ID": 0, "Minutes": 20}, {"ID": 1, "Minutes": 26.5}]})"), "(read)");
  EXPECT_NE(error(R"({"cityMinutes": [{"ID": 0, "Minutes": 0}]})").find("Minutes"), std::string::npos);
  EXPECT_NE(error(R"({"cityMinutes": [{"ID": 0, "Minutes": -3}]})").find("Minutes"), std::string::npos);
  // The first entry must have ID 0, as the minutes are later looked up by the city's place in the
  // list.
  EXPECT_NE(error(R"({"cityMinutes": [{"ID": 1, "Minutes": 20}]})").find("ID"), std::string::npos);
  EXPECT_NE(error(R"({"cityMinutes": []})").find("at least one"), std::string::npos);
  EXPECT_NE(error("not json").find("minutes.json"), std::string::npos);
  // The shipped minutes must cover the shipped cities one for one, so a city added to one file
  // needs an entry in the other.
  EXPECT_EQ(AssetRegistry::Load<BalancingMinutes>(BalancingMinutes::kResourceName).minutes.size(),
            AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData.size());
}

// The bot over the whole game on the shipped data: a few hundred frames a city.
class BotRun : public CityFixture {
 protected:
  void TearDown() override {
    CityFixture::TearDown();
    // The bot rebuilds the cached design data in place; later tests read the shipped files again.
    AssetRegistry::Clear();
    BotPresence::SetPresent(false);
  }
  // Returns when the bot is done or after the given frames, so a caller must check Done() before
  // trusting the results. A small count such as 150 stops in the middle of the first city.
  EconomyTester& Run(bool setup, std::vector<float> minutes, int frames = 20000) {
    // The bot sits in the persistent scene because it has to outlast the city scenes it plays
    // through.
    platform::GameObject& object = engine.Scenes().PersistentScene().CreateObject("EconomyTester");
    EconomyTester& bot = object.AddComponent<EconomyTester>();
    _progress = &object.AddComponent<EconomyTesterUI>();
    // The bot's inputs are set before the scene is loaded and the first frame is stepped.
    bot.SetupData = setup;
    bot.citiesPrestigeMinutes = std::move(minutes);
    engine.Scenes().LoadScene(SceneIndex::kStartUp, platform::LoadSceneMode::Additive);
    for (int frame = 0; frame < frames && !bot.Done(); ++frame) Step(1.0 / 60.0);
    return bot;
  }
  EconomyTesterUI* _progress = nullptr;
};

TEST_F(BotRun, TheProgressShowsTheCitySimulatedTimeAndWhatWasBought) {
  EconomyTester& bot = Run(true, {20, 26, 32, 38, 45, 52, 60, 70}, 150);
  ASSERT_FALSE(bot.Done());
  ASSERT_GT(bot.Minutes, 0.0f);
  const EconomyTesterUI::Texts& texts = _progress->Current();
  EXPECT_EQ(texts.city, "Pebbleton (0)");
  // rfind from position 0 can match only at the start, so a result of 0 means the text begins with
  // the icon.
  EXPECT_EQ(texts.time.rfind("<sprite=", 0), 0u) << "the clock icon first: " << texts.time;
  EXPECT_EQ(texts.houses, "<sprite=8>" + std::to_string(Houses().HousesBuilt()));
  EXPECT_EQ(texts.businesses, "<sprite=1>" + std::to_string(Businesses().BusinessesBuilt()));
  EXPECT_EQ(texts.vehicles, "<sprite=0>" + std::to_string(Vehicles().VehiclesBuilt()));
  EXPECT_EQ(texts.researches, "<sprite=12>" + std::to_string(Upgrades().CommonUpgradesDone));
  EXPECT_NE(texts.income.find("/s"), std::string::npos);
  // The one-line form drops the sprite tags that the single texts carry.
  EXPECT_EQ(_progress->Line().find('<'), std::string::npos) << _progress->Line();
  EXPECT_EQ(_progress->Line().rfind("Pebbleton (0)  ", 0), 0u) << _progress->Line();
}

TEST_F(BotRun, SetupPlaysEveryCityInItsTargetMinutesAndWritesUsableData) {
  const std::vector<float> targets{20, 26, 32, 38, 45, 52, 60, 70};
  EconomyTester& bot = Run(true, targets);
  ASSERT_TRUE(bot.Done());
  ASSERT_FALSE(bot.Stopped());
  ASSERT_EQ(bot.Results().size(), targets.size());
  for (const EconomyTester::CityResult& city : bot.Results()) {
    // The last city has no next one to move on to, so its ending differs from the others.
    EXPECT_EQ(city.ending, city.cityId + 1 < static_cast<int32_t>(targets.size())
                               ? EconomyTester::Ending::kMovedOn
                               : EconomyTester::Ending::kLastCityPlayed)
        << city.name;
    // Two percent of the target: a city of 20 minutes may be off by 24 seconds.
    EXPECT_NEAR(city.minutes, targets[city.cityId], targets[city.cityId] * 0.02) << city.name;
  }
  // Its saves stayed in memory: no blob was ever written to the store.
  EXPECT_FALSE(platform::PlayerPrefs::Store().HasKey(SaveManager::SAVE_KEY));

  const auto& cities = AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData;
  for (size_t c = 1; c < cities.size(); ++c) {
    EXPECT_GT(cities[c].MinPreviousCityValue, cities[c - 1].MinPreviousCityValue) << cities[c].Name;
    // A threshold at or above the placeholder would mean the run never gave this city its own
    // figure.
    EXPECT_LT(cities[c].MinPreviousCityValue, EconomyTester::kSetupValue) << cities[c].Name;
  }
  const auto checkKind = [](const auto& list, const char* kind) {
    SCOPED_TRACE(kind);
    for (size_t i = 0; i < list.size(); ++i) {
      const auto& record = list[i];
      EXPECT_GE(record.BaseCapacity, EconomyTester::kMinimumCapacity) << "ID " << record.ID;
      EXPECT_LT(record.BaseCapacity, EconomyTester::kSetupValue) << "ID " << record.ID;
      EXPECT_LT(record.BuildCost, EconomyTester::kSetupValue) << "ID " << record.ID;
      // Compared only within a city: the first building of the next one is free again, so the cost
      // falls there.
      if (i > 0 && list[i - 1].CityId == record.CityId) {
        EXPECT_GE(record.BaseCapacity, list[i - 1].BaseCapacity) << "ID " << record.ID;
        EXPECT_GT(record.BuildCost, list[i - 1].BuildCost) << "ID " << record.ID;
      }
    }
  };
  checkKind(AssetRegistry::Load<HousesData>(HousesData::kResourceName).housesData, "houses");
  checkKind(AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName).businessesData, "businesses");
  checkKind(AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName).vehiclesData, "vehicles");
}

TEST_F(BotRun, ItBuysTheNextBuildingOnceNoResearchIsCheaperFullOrNot) {
  EconomyTester& bot = Run(false, {20, 26, 32, 38, 45, 52, 60, 70}, 150);
  ASSERT_FALSE(bot.Done());
  ASSERT_GT(bot.Minutes, 0.0f) << "the first city runs";
  // Nobody at home: every kind is far from full.
  for (HouseData& house : Houses().Houses) house.SetPeople(0.0);
  // Enough money for whatever the bot picks, so its choice shows its order of preference and not
  // what it can afford.
  Game().AddMoney(1e9);

  // Research cheaper than the next car comes first.
  const VehicleData* car = Vehicles().NextVehicle();
  ASSERT_NE(car, nullptr);
  // Stays infinite if nothing is left to research, which makes the check below fail instead of
  // testing the wrong case.
  double cheapest = std::numeric_limits<double>::infinity();
  for (Upgrade* upgrade : Upgrades().UpgradesAvailable()) {
    if (upgrade->Level < upgrade->MaxLevel) cheapest = std::min(cheapest, upgrade->UpgradeCostReduced());
  }
  // A precondition on the shipped data: if cars ever became cheaper than research, the first
  // purchase below would prove nothing.
  ASSERT_LT(cheapest, car->BuildCostReduced());
  const int32_t cars = Vehicles().VehiclesBuilt();
  const int32_t researches = Upgrades().CommonUpgradesDone;
  bot.Buy();
  EXPECT_EQ(Vehicles().VehiclesBuilt(), cars);
  // Only a rise is asked for, since the number of researches bought in one call is not what this
  // test is about.
  EXPECT_GT(Upgrades().CommonUpgradesDone, researches);

  // With no research left, the next car is bought though no car is in use.
  for (Upgrade* upgrade : Upgrades().UpgradesAvailable()) upgrade->Level = upgrade->MaxLevel;
  const int32_t businesses = Businesses().BusinessesBuilt();
  bot.Buy();
  EXPECT_EQ(Vehicles().VehiclesBuilt(), cars + 1);
  EXPECT_EQ(Businesses().BusinessesBuilt(), businesses) << "one building a step";
}

TEST_F(BotRun, ACityNotDoneWithinItsCapIsReportedAndTheRunStops) {
  // A few seconds for a city that needs a quarter of an hour: its threshold stays out of reach.
  EconomyTester& bot = Run(false, {0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f, 0.05f});
  ASSERT_TRUE(bot.Done());
  EXPECT_TRUE(bot.Stopped());
  // One result and not eight: the run ends with the first city that misses its cap and does not go
  // on to the next.
  ASSERT_EQ(bot.Results().size(), 1u);
  EXPECT_EQ(bot.Results()[0].cityId, 0);
  EXPECT_EQ(bot.Results()[0].ending, EconomyTester::Ending::kNotDone);
  // The target is 3 seconds, and the bot gives up only after that target times the cap factor.
  EXPECT_GE(bot.Results()[0].minutes, 0.05f * EconomyTester::kCapFactor);
}

}  // namespace
}  // namespace brickvale::testing

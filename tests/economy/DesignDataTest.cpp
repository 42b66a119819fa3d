/*
 * Tests the loading of design data in two halves. DataFiles writes small JSON files to a scratch
 * folder and looks for the expected words in the error, down to file, record and field.
 * ShippedData points the registry at its default root and checks rules between the real records,
 * such as rising prices and research targets. Both go through AssetRegistry, whose root and loaded
 * assets are shared state, so the root is set before each test and the registry is cleared before
 * a rewritten file is read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <type_traits>

#include "economy/AssetRegistry.h"
#include "economy/BusinessesData.h"
#include "economy/CitiesData.h"
#include "economy/Emojis.h"
#include "economy/HousesData.h"
#include "economy/VehiclesData.h"
#include "platform/ScratchDirectory.h"
#include "progression/EpicUpgradesData.h"
#include "progression/UpgradesData.h"

namespace brickvale {
namespace {

// Design data read from a scratch folder the test writes.
class DataFiles : public ::testing::Test {
 protected:
  void SetUp() override { AssetRegistry::SetRoot(_folder.Path()); }
  // The root outlives the fixture, so it is put back; otherwise later tests would look in this
  // test's folder.
  void TearDown() override { AssetRegistry::SetRoot(AssetRegistry::DefaultRoot()); }
  void Write(const std::string& resource, const std::string& text) {
    std::filesystem::create_directories((_folder.Path() / (resource + ".json")).parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before anything loads it.
    std::ofstream(_folder.Path() / (resource + ".json")) << text;
  }
  // Loads a resource and gives the error text, or "(loaded)" when it is accepted, so both outcomes
  // compare as strings. Only AssetError is caught; another exception fails the test.
  template <typename T>
  std::string ErrorOf(const std::string& resource) {
    // Tests rewrite the same resource several times; without this a load could answer with the
    // asset read earlier.
    AssetRegistry::Clear();
    try {
      AssetRegistry::Load<T>(resource);
    } catch (const AssetError& error) {
      return error.what();
    }
    return "(loaded)";
  }

  // A new fixture object is made for each test, so no test sees files written by another.
  platform::ScratchDirectory _folder;
};

TEST_F(DataFiles, AFileThatCannotBeUsedIsRefusedNamingFileRecordAndField) {
  const std::string house = R"({"CityId": 0, "ID": 3, "BuildingId": -1, "BuildCost": 10, "BaseCapacity": 5})";
  struct Case {
    const char* name;
    const char* text;  // null: no file
    // Looked for inside the error, so a case may give only the part it is about.
    const char* expected;
  };
  // List positions count from zero: in [[1, 2], [3, 4e308]] the number too large for a double,
  // whose limit is about 1.8e308, is item 1 of item 1. A record is named with its ID only when the
  // ID could be read, so the fractional 3.5 is reported as housesData[0] alone. 3000000000 is
  // whole but passes 2147483647, the largest 32-bit value.
  const Case cases[] = {
      {"MissingFile", nullptr, "1 HousesData.json: cannot read the data file"},
      {"NotJson", "{\"housesData\": [", "1 HousesData.json: not valid JSON"},
      {"MissingList", "{}", "1 HousesData.json: the file: field \"housesData\" is missing"},
      {"MissingField", R"({"housesData": [{"CityId": 0, "ID": 3, "BuildingId": -1, "BuildCost": 10}]})",
       "1 HousesData.json: housesData[0] (ID 3): field \"BaseCapacity\" is missing"},
      {"WrongType",
       R"({"housesData": [{"CityId": 0, "ID": 3, "BuildingId": -1, "BuildCost": "ten", "BaseCapacity": 5}]})",
       "1 HousesData.json: housesData[0] (ID 3): field \"BuildCost\" must be a number, not a string"},
      {"NegativeCapacity",
       R"({"housesData": [{"CityId": 0, "ID": 3, "BuildingId": -1, "BuildCost": 1, "BaseCapacity": -5}]})",
       "field \"BaseCapacity\" must not be negative"},
      {"FractionalId",
       R"({"housesData": [{"CityId": 0, "ID": 3.5, "BuildingId": -1, "BuildCost": 1, "BaseCapacity": 5}]})",
       "housesData[0]: field \"ID\" must be a whole number, not a number"},
      {"IdPastInt32",
       R"({"housesData": [{"CityId": 0, "ID": 3000000000, "BuildingId": -1, "BuildCost": 1, "BaseCapacity": 5}]})",
       "field \"ID\" is out of the 32-bit range"},
      {"RecordNotAnObject", R"({"housesData": [7]})",
       "1 HousesData.json: housesData[0] must be an object, not a number"},
      // Numbers past the range of a double parse as text but not as values: named where they stand.
      {"NumberPastDouble",
       R"({"housesData": [{"CityId": 0, "ID": 3, "BuildingId": -1, "BuildCost": 1, "BaseCapacity": 5},
                          {"CityId": 0, "ID": 4, "BuildingId": -1, "BuildCost": 1e999, "BaseCapacity": 5}]})",
       "1 HousesData.json: housesData[1]: field \"BuildCost\" cannot be read: number overflow parsing "
       "'1e999'"},
      {"NegativeNumberPastDouble", R"({"housesData": -1e400})",
       "1 HousesData.json: the file: field \"housesData\" cannot be read: number overflow"},
      {"NumberPastDoubleInANestedList", R"({"housesData": [{"CityId": 0, "Levels": [[1, 2], [3, 4e308]]}]})",
       "1 HousesData.json: housesData[0]: field \"Levels\" item 1 item 1 cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case wrote, so the case with null text really has no file; removing
    // a file that is not there is no error.
    std::filesystem::remove(_folder.Path() / "1 HousesData.json");
    if (c.text) Write("1 HousesData", c.text);
    EXPECT_NE(ErrorOf<HousesData>("1 HousesData").find(c.expected), std::string::npos)
        << ErrorOf<HousesData>("1 HousesData");
  }
  // Each record is valid alone; the second is refused because ID 3 is taken.
  Write("1 HousesData", "{\"housesData\": [" + house + ", " + house + "]}");
  EXPECT_NE(ErrorOf<HousesData>("1 HousesData").find("housesData[1] (ID 3): field \"ID\" repeats an id"),
            std::string::npos);
}

// Businesses and vehicles go through the reader of houses, each under its own list name.
TEST_F(DataFiles, BusinessesAndVehiclesAreReadLikeHousesUnderTheirOwnListNames) {
  // The five values differ, so a field read into the wrong member would show.
  const std::string record = R"({"CityId": 2, "ID": 7, "BuildingId": 4, "BuildCost": 10, "BaseCapacity": 5})";
  // The asset argument is an empty tag that carries the asset type into the lambda, and records is
  // a pointer to the member holding its list.
  auto check = [&](auto asset, const std::string& resource, const std::string& list, auto records) {
    using Asset = typename decltype(asset)::type;
    SCOPED_TRACE(list);
    Write(resource, "{\"" + list + "\": [" + record + "]}");
    // A failed assertion leaves only this lambda, so the other kind is still checked.
    ASSERT_EQ(ErrorOf<Asset>(resource), "(loaded)");
    // Refers into the loaded asset, so the fields are compared before the next ErrorOf clears the
    // registry.
    const auto& read = (AssetRegistry::Load<Asset>(resource).*records).at(0);
    EXPECT_EQ(read.CityId, 2);
    EXPECT_EQ(read.ID, 7);
    EXPECT_EQ(read.BuildingId, 4);
    EXPECT_EQ(read.BuildCost, 10);
    EXPECT_EQ(read.BaseCapacity, 5);
    EXPECT_FALSE(read.Built);
    Write(resource, "{\"" + list + "\": [" + record + ", " + record + "]}");
    EXPECT_NE(
        ErrorOf<Asset>(resource).find(list + "[1] (ID 7): field \"ID\" repeats an id used before in " + list),
        std::string::npos)
        << ErrorOf<Asset>(resource);
  };
  check(std::type_identity<BusinessesData>{}, "2 BusinessesData", "businessesData",
        &BusinessesData::businessesData);
  check(std::type_identity<VehiclesData>{}, "3 VehiclesData", "vehiclesData", &VehiclesData::vehiclesData);
}

TEST_F(DataFiles, CityIdsRunInSequenceFromZero) {
  auto city = [](int id) {
    return R"({"ID": )" + std::to_string(id) +
           R"(, "Name": "A", "Country": "B", "PurchaseValue": 1, "MinPreviousCityValue": 0, "Flag": "f", "QuadFlag": "q", "Buildings": 2})";
  };
  // The ID must equal the position in the list: with 0 and 2, position 1 is the one refused.
  Write("4 CitiesData", "{\"citiesData\": [" + city(0) + ", " + city(2) + "]}");
  EXPECT_NE(ErrorOf<CitiesData>("4 CitiesData").find("citiesData[1] (ID 2): field \"ID\" must be 1"),
            std::string::npos);
  Write("4 CitiesData", "{\"citiesData\": [" + city(1) + "]}");
  EXPECT_NE(ErrorOf<CitiesData>("4 CitiesData").find("field \"ID\" must be 0"), std::string::npos);
  Write("4 CitiesData", "{\"citiesData\": []}");
  EXPECT_NE(ErrorOf<CitiesData>("4 CitiesData").find("at least one city"), std::string::npos);
  Write("4 CitiesData", "{\"citiesData\": [" + city(0) + ", " + city(1) + "]}");
  EXPECT_EQ(ErrorOf<CitiesData>("4 CitiesData"), "(loaded)");
}

TEST_F(DataFiles, ResearchTargetsAndTypesMustNameTheirEnumerations) {
  // Fills a complete record where target and type alone vary, so an error can come from nothing
  // else.
  auto research = [](const std::string& target, const std::string& type) {
    return R"({"upgradesData": [{"ID": 4, "DisplayOrder": 1, "Name": "N", "Description": "D", "IncreaseBy": 10, "MaxLevel": 5, "BaseCost": 1, "CostMultiplier": 2, "Tier": 1, "Icon": "i", "RefValue": ")" +
           target + R"(", "UpgradeType": ")" + type +
           R"(", "Suffix": ""}], "minimumResearchesPerTiers": [{"Key": 1, "Value": 0}]})";
  };
  Write("U UpgradesData", research("C_Nothing", "IncreasePercent"));
  EXPECT_NE(ErrorOf<UpgradesData>("U UpgradesData")
                .find("upgradesData[0] (ID 4): field \"RefValue\" names no upgrade variable: \"C_Nothing\""),
            std::string::npos);
  Write("U UpgradesData", research("C_PurchaseInterval", "Divide"));
  EXPECT_NE(
      ErrorOf<UpgradesData>("U UpgradesData").find("field \"UpgradeType\" names no upgrade type: \"Divide\""),
      std::string::npos);
  Write("U UpgradesData", research("C_PurchaseInterval", "Multiply"));
  EXPECT_EQ(ErrorOf<UpgradesData>("U UpgradesData"), "(loaded)");
  const UpgradesData& loaded = AssetRegistry::Load<UpgradesData>("U UpgradesData");
  EXPECT_EQ(loaded.upgradesData[0].RefValue, ReferenceValue::C_PurchaseInterval);
  EXPECT_EQ(loaded.upgradesData[0].UpgradeType, UpgradeType::Multiply);
  // A resource is one kind of asset.
  EXPECT_THROW(AssetRegistry::Load<EpicUpgradesData>("U UpgradesData"), AssetError);
}

// The shipped design data.
class ShippedData : public ::testing::Test {
 protected:
  void SetUp() override { AssetRegistry::SetRoot(AssetRegistry::DefaultRoot()); }
  const std::vector<City>& Cities() {
    return AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData;
  }
};

TEST_F(ShippedData, EightOrMoreCitiesEachRicherAndBiggerThanTheOneBefore) {
  ASSERT_GE(Cities().size(), 8u);
  std::set<std::string> names;
  for (size_t i = 0; i < Cities().size(); ++i) {
    const City& city = Cities()[i];
    SCOPED_TRACE(city.Name);
    // insert reports false for a name already in the set, so two cities cannot share one.
    EXPECT_TRUE(names.insert(city.Name).second);
    EXPECT_FALSE(city.Country.empty());
    // The first city has no city before it; skipping the rest here also keeps i - 1 from wrapping
    // round.
    if (i == 0) {
      EXPECT_EQ(city.MinPreviousCityValue, 0);
      continue;
    }
    EXPECT_GT(city.PurchaseValue, Cities()[i - 1].PurchaseValue);
    EXPECT_GT(city.Buildings, Cities()[i - 1].Buildings);
    EXPECT_GT(city.MinPreviousCityValue, Cities()[i - 1].MinPreviousCityValue);
  }
}

// Every city has one record of each kind per plot, in price order, the first one free, and none tied
// to a plot before it is bought.
TEST_F(ShippedData, EveryCityHasABuildingOfEachKindForEachPlot) {
  // The three kinds are separate types with the same four fields; copying them into one shape lets
  // a single loop check them all.
  struct Record {
    int32_t city;
    int32_t plot;
    double cost;
    double capacity;
  };
  auto records = [](const auto& list) {
    std::vector<Record> out;
    for (const auto& r : list) out.push_back({r.CityId, r.BuildingId, r.BuildCost, r.BaseCapacity});
    return out;
  };
  const std::pair<const char*, std::vector<Record>> kinds[] = {
      {"houses", records(AssetRegistry::Load<HousesData>(HousesData::kResourceName).housesData)},
      {"businesses",
       records(AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName).businessesData)},
      {"vehicles", records(AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName).vehiclesData)},
  };
  for (const auto& [kind, list] : kinds) {
    for (const City& city : Cities()) {
      SCOPED_TRACE(std::string(kind) + " of " + city.Name);
      // Filtering keeps the order of the file, which for houses is the order of purchase: buying
      // takes the first unbuilt house in the list.
      std::vector<Record> own;
      for (const Record& r : list) {
        if (r.city == city.ID) own.push_back(r);
      }
      // An assertion, since front() below is undefined on an empty list.
      ASSERT_EQ(own.size(), static_cast<size_t>(city.Buildings));
      EXPECT_EQ(own.front().cost, 0);
      for (size_t i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i].plot, -1);
        EXPECT_GT(own[i].capacity, 0);
        // Strictly rising prices, so the free first record is also the only free one.
        if (i > 0) {
          EXPECT_GT(own[i].cost, own[i - 1].cost);
        }
      }
    }
  }
}

TEST_F(ShippedData, ResearchCoversEveryVariableThatSomethingReads) {
  const auto& common = AssetRegistry::Load<UpgradesData>(UpgradesData::kResourceName);
  const auto& epic = AssetRegistry::Load<EpicUpgradesData>(EpicUpgradesData::kResourceName);
  std::set<ReferenceValue> targets;
  std::set<int32_t> tiers;
  for (const auto& tier : common.minimumResearchesPerTiers) tiers.insert(tier.Key);
  for (const S_Upgrade& su : common.upgradesData) {
    SCOPED_TRACE(su.Name);
    // Common research may change only C_ variables and epic research only E_ ones; targets
    // collects both for the check by code below.
    EXPECT_TRUE(ReferenceValues::Name(su.RefValue).starts_with("C_"));
    EXPECT_TRUE(tiers.contains(su.Tier)) << "a research outside the tier map is never offered";
    EXPECT_GT(su.BaseCost, 0);
    targets.insert(su.RefValue);
  }
  for (const S_Upgrade& su : epic.upgradesData) {
    SCOPED_TRACE(su.Name);
    EXPECT_TRUE(ReferenceValues::Name(su.RefValue).starts_with("E_"));
    EXPECT_EQ(su.BaseCost, 0) << "epic levels are granted: the gold check must never refuse one";
    targets.insert(su.RefValue);
  }
  // Walks the codes from 0 to kCount - 1, so a variable added within that range fails here until a
  // research targets it.
  for (int code = 0; code < ReferenceValues::kCount; ++code) {
    const auto value = static_cast<ReferenceValue>(code);
    // Nothing reads it, so a research on it would sell the player nothing.
    if (value == ReferenceValue::E_CityValueIncreased) {
      EXPECT_FALSE(targets.contains(value));
      continue;
    }
    EXPECT_TRUE(targets.contains(value)) << ReferenceValues::Name(value);
  }
  EXPECT_EQ(common.minimumResearchesPerTiers.front().Value, 0) << "the first tier is open from the start";
}

TEST_F(ShippedData, EveryMoodHasEmojis) {
  const Emojis& emojis = AssetRegistry::Load<Emojis>(Emojis::kResourceName);
  // Pointers, so the five lists are visited in place and not copied.
  for (const auto* mood : {&emojis.worry, &emojis.angry, &emojis.laugh, &emojis.love, &emojis.smile}) {
    EXPECT_FALSE(mood->empty());
  }
}

}  // namespace
}  // namespace brickvale

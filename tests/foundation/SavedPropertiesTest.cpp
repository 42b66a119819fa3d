/*
 * Checks that a table of named, typed fields can turn each field into a stored value and back, and
 * that it refuses stored values that do not fit. The Saved struct binds one field of each kind to
 * a SavedProperties, and the tests work through the get and set functions of its entries. One test
 * copies a whole Saved into another by way of stored values, one feeds in wrong types, bad numbers
 * and malformed records, and one fixes how a record's class name is matched.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/AdMultiplierSave.h"
#include "foundation/BuildingObjectSave.h"
#include "foundation/HouseSave.h"
#include "foundation/KeyIntPair.h"
#include "foundation/ParcelSave.h"
#include "foundation/SavedProperties.h"

namespace brickvale {
namespace {

using platform::NrbfValue;

// A manager's worth of saved state, one of each kind of field.
struct Saved {
  int32_t gold = 5;
  double money = 10.0;
  bool x2 = false;
  std::string offer = "none";
  platform::DateTime last = platform::DateTime::MinValue();
  std::vector<std::string> bought;
  std::vector<HouseSave> houses;
  AdMultiplierSave doubler;
  std::vector<ParcelSave> parcels;
  SavedProperties properties;

  // Each Add ties an entry to the member itself: the tests see set change to.gold and
  // saved.doubler directly. The order of these calls matters too, because the round-trip test
  // pairs the entries of two Saved objects by index.
  Saved() {
    properties.Add("Gold", "Permanent", gold);
    properties.Add("Money", "City", money, std::function<bool(const double&)>(SavedProperties::NonNegative));
    properties.Add("X2Boost", "Permanent", x2);
    properties.Add("CurrentOfferId", "Permanent", offer);
    properties.Add("LastRewardCollectedTime", "Permanent", last);
    properties.Add("SpecialOffersBought", "Permanent", bought);
    properties.Add("HousesSave", "City", houses);
    properties.Add("AdBoostSave", "Permanent", doubler);
    properties.Add("ParcelSave", "Permanent", parcels);
  }
  // Throws on an unknown name, so a misspelt property fails the test at once. The result refers to
  // an entry held by this Saved and must not be used after it is gone.
  const SavedProperties::Property& Get(const std::string& name) const {
    for (const auto& p : properties.properties()) {
      if (p.name == name) return p;
    }
    throw std::out_of_range(name);
  }
};

TEST(SavedProperties, EveryKindOfFieldRoundTripsThroughItsStoredValue) {
  Saved from;
  from.gold = 42;
  // 1.5e20 lies beyond a signed 64-bit integer, whose limit is about 9.2e18, so it would not
  // survive a detour through one.
  from.money = 1.5e20;
  from.x2 = true;
  from.offer = "starter";
  from.last = *platform::DateTime::FromDateAndTime(2025, 6, 14, 8, 15, 42);
  from.bought = {"starter", "mega"};
  from.houses = {{3, true, 7.25, 12}, {4, false, 0.0, -1}};
  from.doubler.EndTime = *platform::DateTime::FromDateAndTime(2026, 1, 2);
  from.parcels = {{ParcelType::Rare, from.last, ParcelStatus::Unlocking, 2}};

  Saved to;
  for (size_t i = 0; i < from.properties.properties().size(); ++i) {
    const auto& out = from.properties.properties()[i];
    const auto& in = to.properties.properties()[i];
    ASSERT_EQ(out.name, in.name);
    EXPECT_TRUE(in.set(out.get())) << out.name;
  }
  EXPECT_EQ(to.gold, 42);
  EXPECT_EQ(to.money, 1.5e20);
  EXPECT_TRUE(to.x2);
  EXPECT_EQ(to.offer, "starter");
  EXPECT_EQ(to.last, from.last);
  EXPECT_EQ(to.bought, from.bought);
  EXPECT_EQ(to.houses, from.houses);
  EXPECT_EQ(to.doubler, from.doubler);
  EXPECT_EQ(to.parcels, from.parcels);
  EXPECT_EQ(from.Get("HousesSave").typeName, "list<HouseSave>");
  EXPECT_EQ(from.Get("ParcelSave").typeName, "list<ParcelSave>");
}

NrbfValue Record(std::string className, std::vector<platform::NrbfMember> members) {
  return NrbfValue::FromClass({std::move(className), "", std::move(members)});
}

TEST(SavedProperties, StoredValuesThatDoNotFitLeaveTheFieldAsItWas) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  platform::NrbfMember key{"Key", NrbfValue::FromInt32(3), false};
  platform::NrbfMember built{"Built", NrbfValue::FromBool(true), false};
  platform::NrbfMember people{"People", NrbfValue::FromDouble(2.0), false};
  platform::NrbfMember plot{"BuildingId", NrbfValue::FromInt32(1), false};
  // A complete house. Paired with a null item below, it shows that one bad entry spoils the whole
  // list even when a good one comes first.
  NrbfValue goodHouse = Record("HouseSave", {key, built, people, plot});
  auto houses = [](std::vector<NrbfValue> items) {
    return NrbfValue::FromList(
        platform::NrbfList{{platform::NrbfElementType::Kind::Class, "HouseSave", ""}, std::move(items)});
  };
  struct Case {
    const char* property;
    NrbfValue stored;
  };
  // Gold refuses 3.0 although it is a whole number, and X2Boost refuses 1: these values are not
  // converted to the field's type. HousesSave refuses a bare record where a list is due, a record
  // lacking People, one of another class and one with NaN. The parcel record has its four members
  // but carries ParcelType 9.
  const Case cases[] = {
      {"Gold", NrbfValue::FromDouble(3.0)},
      {"Money", NrbfValue::FromDouble(nan)},
      {"Money", NrbfValue::FromDouble(-1.0)},
      {"Money", NrbfValue::FromDouble(std::numeric_limits<double>::infinity())},
      {"X2Boost", NrbfValue::FromInt32(1)},
      {"CurrentOfferId", NrbfValue()},
      {"HousesSave", goodHouse},
      {"HousesSave", houses({goodHouse, NrbfValue()})},
      {"HousesSave", houses({Record("HouseSave", {key, built, plot})})},
      {"HousesSave", houses({Record("KeyIntPair", {key, {"Value", NrbfValue::FromInt32(1), false}})})},
      {"HousesSave",
       houses({Record("HouseSave", {key, built, {"People", NrbfValue::FromDouble(nan), false}, plot})})},
      {"ParcelSave",
       NrbfValue::FromList({{platform::NrbfElementType::Kind::Class, "ParcelSave", ""},
                            {Record("ParcelSave", {{"ParcelType", NrbfValue::FromInt32(9), false},
                                                   {"StartUnlockingTime", NrbfValue::FromDateTime({}), false},
                                                   {"ParcelStatus", NrbfValue::FromInt32(0), false},
                                                   {"Reduces", NrbfValue::FromInt32(0), false}})}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.property);
    Saved saved;
    // A fresh Saved shows what the field held before, so a partly applied list would show up as a
    // difference.
    Saved untouched;
    EXPECT_FALSE(saved.Get(c.property).set(c.stored));
    EXPECT_EQ(saved.Get(c.property).get(), untouched.Get(c.property).get());
  }
}

TEST(SavedProperties, RecordsAreKnownByClassNameWhateverQualifiesIt) {
  Saved saved;
  platform::NrbfMember end{"EndTime",
                           NrbfValue::FromDateTime(*platform::DateTime::FromDateAndTime(2030, 1, 1)), false};
  EXPECT_TRUE(saved.Get("AdBoostSave").set(Record("Game.Save+AdMultiplierSave", {end})));
  EXPECT_EQ(saved.doubler.EndTime, *platform::DateTime::FromDateAndTime(2030, 1, 1));
  // Only the part after the last dot or plus sign counts, and it must match in full:
  // NotAdMultiplierSave ends in the right letters but has no separator before them, and
  // AdMultiplierSavf has the right length but a wrong last letter.
  const struct {
    const char* className;
    bool known;
  } cases[] = {
      {"AdMultiplierSave", true},  {"Game.AdMultiplierSave", true},  {"Save+AdMultiplierSave", true},
      {".AdMultiplierSave", true}, {"NotAdMultiplierSave", false},   {"AdMultiplierSaves", false},
      {"AdMultiplierSav", false},  {"Game.AdMultiplierSavf", false}, {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    EXPECT_EQ(Saved().Get("AdBoostSave").set(Record(c.className, {end})), c.known);
  }
}

}  // namespace
}  // namespace brickvale

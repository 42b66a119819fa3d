/*
 * Builds sample NRBF value graphs from fixed numbers, so two calls with the same sizes describe
 * the same data. Small helpers wrap plain values, class records and typed lists; the larger
 * builders nest them into lists of records, and LateGame wraps each entry in a name, data and tag
 * record before collecting them all in one list. Everything is static and keeps no state between
 * calls. Lists are filled as NrbfList first and turned into an NrbfValue by FromList once
 * complete.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/DateTime.h"
#include "platform/NrbfValue.h"
#include "platform/NrbfWriter.h"

namespace platform {

// Value graphs shaped like what the game stores: the saved record list with every kind of value
// the save holds, and the clock record. The library is named, so a graph read back compares equal.
class SaveSamples {
 public:
  // Lengths of the lists inside the LateGame graph. They don't change how many top-level records
  // there are, and a size of 0 leaves its list empty but still present.
  struct Sizes {
    int houses = 12;
    int businesses = 8;
    int vehicles = 8;
    int missions = 10;
    int parcels = 4;
    int researches = 6;
  };

  // Members keep the order they are given in. The library name is the writer's default, the same
  // one ListOf puts on its element type.
  static NrbfValue Record(const char* className, std::vector<NrbfMember> members) {
    return NrbfValue::FromClass(
        NrbfClassRecord{className, std::string(NrbfWriter::kDefaultLibraryName), std::move(members)});
  }

  // The class name describes the declared element type; the items are not checked against it, so a
  // caller has to pass records of that same class.
  static NrbfList ListOf(const char* className, std::vector<NrbfValue> items = {}) {
    return NrbfList{{NrbfElementType::Kind::Class, className, std::string(NrbfWriter::kDefaultLibraryName)},
                    std::move(items)};
  }

  static NrbfValue Int(int32_t value) { return NrbfValue::FromInt32(value); }
  static NrbfValue Real(double value) { return NrbfValue::FromDouble(value); }
  static NrbfValue Flag(bool value) { return NrbfValue::FromBool(value); }
  static NrbfValue Text(std::string value) { return NrbfValue::FromString(std::move(value)); }
  // The constant is the start of 2024 in Unix seconds (UTC), so Date(7200) is 02:00 on 1 January
  // and a negative argument falls in 2023.
  static NrbfValue Date(int64_t secondsAfter2024) {
    return NrbfValue::FromDateTime(
        DateTime::FromUnixSeconds(1'704'067'200.0 + static_cast<double>(secondsAfter2024)));
  }

  // One SaveObject: the name, the value declared as object, the reset tag.
  static NrbfValue SaveObject(const char* name, NrbfValue data, const char* tag) {
    // Data carries the extra true that declares it as object, because its value may be a number, a
    // string, a date, a record or a list depending on the entry. Name and tag must not be null,
    // since both are turned into std::string.
    return Record("SaveManager+SaveObject",
                  {{"Name", Text(name)}, {"Data", std::move(data), true}, {"Tag", Text(tag)}});
  }

  // Keys run from offset to offset + count - 1 and values cycle through 0 to 24: with count 3 and
  // offset 100 the pairs are (100, 0), (101, 1) and (102, 2).
  static NrbfValue KeyIntPairs(int count, int offset) {
    NrbfList list = ListOf("KeyIntPair");
    for (int i = 0; i < count; ++i) {
      list.items.push_back(Record("KeyIntPair", {{"Key", Int(offset + i)}, {"Value", Int(i % 25)}}));
    }
    return NrbfValue::FromList(std::move(list));
  }

  // Every third entry, starting with the first, is false and has building id -1; the others are
  // true with id 100 + i. For count 4 and firstId 10 the keys are 10 to 13 and the building ids
  // -1, 101, 102, -1.
  static NrbfValue Buildings(int count, int firstId) {
    NrbfList list = ListOf("BuildingObjectSave");
    for (int i = 0; i < count; ++i) {
      list.items.push_back(Record("BuildingObjectSave", {{"Key", Int(firstId + i)},
                                                         {"Value", Flag(i % 3 != 0)},
                                                         {"BuildingId", Int(i % 3 != 0 ? 100 + i : -1)}}));
    }
    return NrbfValue::FromList(std::move(list));
  }

  // The saved record list in the order the saveables declare it, with every stored type.
  static NrbfValue LateGame(Sizes sizes) {
    // Houses 0, 4, 8 and so on are not built, yet they too carry a people count and a building id.
    // Multiples of 7.25 are exact in binary, so a round trip can be compared for equality.
    NrbfList houses = ListOf("HouseSave");
    for (int i = 0; i < sizes.houses; ++i) {
      houses.items.push_back(Record("HouseSave", {{"Key", Int(i)},
                                                  {"Built", Flag(i % 4 != 0)},
                                                  {"People", Real(i * 7.25)},
                                                  {"BuildingId", Int(200 + i)}}));
    }
    NrbfList missions = ListOf("MissionData");
    for (int i = 0; i < sizes.missions; ++i) {
      missions.items.push_back(
          Record("MissionData",
                 {{"Key", Int(i)}, {"Completed", Flag(i % 2 == 0)}, {"StartValue", Real(1e6 * i + 0.5)}}));
    }
    // Type and status cycle with different periods, 4 and 3, so their pairings vary between
    // parcels; the start times lie an hour apart.
    NrbfList parcels = ListOf("ParcelSave");
    for (int i = 0; i < sizes.parcels; ++i) {
      parcels.items.push_back(Record("ParcelSave", {{"ParcelType", Int(i % 4)},
                                                    {"StartUnlockingTime", Date(3600 * i)},
                                                    {"ParcelStatus", Int(i % 3)},
                                                    {"Reduces", Int(i)}}));
    }
    NrbfList multipliers = ListOf("MultiplierSave");
    multipliers.items.push_back(Record("MultiplierSave", {{"Multiplier", Int(2)}, {"EndTime", Date(7200)}}));
    multipliers.items.push_back(Record("MultiplierSave", {{"Multiplier", Int(5)}, {"EndTime", Date(86400)}}));
    // Built directly because ListOf always declares a class element type, while this list holds
    // bare strings.
    NrbfList offers{{NrbfElementType::Kind::String, "", ""}, {Text("starter_pack"), Text("gold_chest")}};

    std::vector<NrbfValue> records;
    records.push_back(SaveObject("LifetimeBoostUsed", Int(42), "Permanent"));
    records.push_back(SaveObject("X2Boost", Flag(true), "Permanent"));
    records.push_back(SaveObject("X2Offline", Flag(false), "Permanent"));
    records.push_back(SaveObject("BusinessesSave", Buildings(sizes.businesses, 10), "City"));
    records.push_back(SaveObject("CurrentCityID", Int(3), "Prestige"));
    records.push_back(SaveObject("RewardsCollected", Int(17), "Permanent"));
    records.push_back(SaveObject("LastRewardCollectedTime", Date(123'456), "Permanent"));
    // Amounts such as 1.234567e21 lie beyond the 64-bit integer range of about 9.2e18 and are held
    // as doubles.
    records.push_back(SaveObject("Money", Real(1.234567e21), "City"));
    records.push_back(SaveObject("CityEarnings", Real(9.87e20), "City"));
    records.push_back(SaveObject("PrestigeEarnings", Real(4.2e22), "Prestige"));
    records.push_back(SaveObject("LifetimeEarnigns", Real(1.5e24), "Permanent"));
    records.push_back(SaveObject("CityPurchasesMade", Real(123'456'789.0), "City"));
    records.push_back(SaveObject("BestCityValue", Real(3.3e18), "Permanent"));
    records.push_back(SaveObject("Gold", Int(1250), "Permanent"));
    // The lists built above are moved into their records, so each local can be used for one entry
    // only.
    records.push_back(SaveObject("HousesSave", NrbfValue::FromList(std::move(houses)), "City"));
    records.push_back(SaveObject("MissionData", NrbfValue::FromList(std::move(missions)), "Permanent"));
    records.push_back(SaveObject("OwnedMultipliers", KeyIntPairs(5, 0), "Permanent"));
    records.push_back(
        SaveObject("ActiveMultipliersSave", NrbfValue::FromList(std::move(multipliers)), "Permanent"));
    // A single record stored directly as the data, where the entry before it stores a list of
    // records.
    records.push_back(
        SaveObject("AdBoostSave", Record("AdMultiplierSave", {{"EndTime", Date(1800)}}), "Permanent"));
    records.push_back(SaveObject("MultipliersUsed", Int(9), "Permanent"));
    records.push_back(SaveObject("TVAdsWatched", Int(31), "Permanent"));
    records.push_back(SaveObject("OpenedParcels", Int(12), "Permanent"));
    records.push_back(SaveObject("ParcelSave", NrbfValue::FromList(std::move(parcels)), "Permanent"));
    records.push_back(SaveObject("LifetimePeoplePromotion", Real(5000.0), "Permanent"));
    records.push_back(SaveObject("PeopleTaps", Real(812.0), "Permanent"));
    records.push_back(SaveObject("LifetimePackagesCaught", Int(77), "Permanent"));
    records.push_back(SaveObject("PrestigePoints", Real(1234.5), "Permanent"));
    records.push_back(SaveObject("Prestiges", Int(4), "Permanent"));
    records.push_back(SaveObject("SpecialOffersBought", NrbfValue::FromList(std::move(offers)), "Permanent"));
    records.push_back(SaveObject("CurrentOfferId", Text("weekend_deal"), "Permanent"));
    // A date before the 2024 base: 23:00 on 31 December 2023.
    records.push_back(SaveObject("CurrentOfferStart", Date(-3600), "Permanent"));
    records.push_back(SaveObject("CommonUpgradesSave", KeyIntPairs(sizes.researches, 0), "City"));
    // Integer division halves the count, so the default 6 gives 3 pairs. Their keys start at 100,
    // apart from the common ones, as long as there are no more than 100 of those.
    records.push_back(SaveObject("EpicUpgradesSave", KeyIntPairs(sizes.researches / 2, 100), "Permanent"));
    records.push_back(SaveObject("LifetimeCommonUpgrades", Int(310), "Permanent"));
    records.push_back(SaveObject("CarTaps", Real(97.0), "Permanent"));
    records.push_back(SaveObject("VehiclesSave", Buildings(sizes.vehicles, 50), "City"));
    return NrbfValue::FromList(ListOf("SaveManager+SaveObject", std::move(records)));
  }

  // The clock record: the game clock's time, the wall-clock time and the uptime in seconds.
  static NrbfValue SaveTimes() {
    // The real time is three seconds ahead of the game clock, so swapping the two dates would
    // show. The uptime is one day plus a quarter second, a fraction that a double holds exactly.
    return Record(
        "ZorvTime+SaveTimes",
        {{"SaveZorvTime", Date(1000)}, {"SaveRealTime", Date(1003)}, {"SaveUptime", Real(86'400.25)}});
  }
};

}  // namespace platform

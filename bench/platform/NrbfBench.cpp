/*
 * Times both directions of the save codec: a value tree written to binary and on to Base64 text,
 * and that text decoded and read back into a tree. Small factories wrap plain values, LateGameSave
 * assembles them into one list of named records, and both benchmarks start from that list. Its
 * contents come from constants and loop indices alone, so runs are comparable. Building the tree,
 * and the text for decoding, happens before the timed loops.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Base64.h"
#include "platform/DateTime.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfValue.h"
#include "platform/NrbfWriter.h"

// The save blob of a late game: 36 records, among them lists of 60 houses, 60 businesses and 60
// vehicles, 50 missions, 4 parcels and 30 researches. Encoding and decoding run on every periodic
// save and at every start, so each should stay well below a frame.
namespace {

using platform::DateTime;
using platform::NrbfClassRecord;
using platform::NrbfElementType;
using platform::NrbfList;
using platform::NrbfMember;
using platform::NrbfValue;

// Takes the members by value and moves them on, so a temporary list changes hands without a
// further copy of its nested values.
NrbfValue Record(const char* className, std::vector<NrbfMember> members) {
  return NrbfValue::FromClass(NrbfClassRecord{className, "", std::move(members)});
}

NrbfValue Int(int32_t value) {
  return NrbfValue::FromInt32(value);
}
NrbfValue Real(double value) {
  return NrbfValue::FromDouble(value);
}
NrbfValue Flag(bool value) {
  return NrbfValue::FromBool(value);
}
// Offsets count from a fixed instant, not from the current time, so the payload is the same on any
// day. Date(-7200) is Unix second 1,699,992,800; whole seconds of this size are exact in a double.
NrbfValue Date(int64_t seconds) {
  return NrbfValue::FromDateTime(DateTime::FromUnixSeconds(1.7e9 + seconds));
}

// The class name given here describes the list's elements and is not compared with the items, so
// callers pass the name their records carry.
NrbfValue ListOf(const char* className, std::vector<NrbfValue> items) {
  return NrbfValue::FromList(NrbfList{{NrbfElementType::Kind::Class, className, ""}, std::move(items)});
}

// Keys are unique and values wrap at 20: in Pairs(30), key 25 has value 5.
NrbfValue Pairs(int count) {
  std::vector<NrbfValue> items;
  for (int i = 0; i < count; ++i)
    items.push_back(Record("KeyIntPair", {{"Key", Int(i)}, {"Value", Int(i % 20)}}));
  return ListOf("KeyIntPair", std::move(items));
}

// Every fifth flag is false, starting with the first: 60 entries give 12 false and 48 true, with
// ids 300 to 359.
NrbfValue Buildings(int count) {
  std::vector<NrbfValue> items;
  for (int i = 0; i < count; ++i) {
    items.push_back(Record("BuildingObjectSave",
                           {{"Key", Int(i)}, {"Value", Flag(i % 5 != 0)}, {"BuildingId", Int(300 + i)}}));
  }
  return ListOf("BuildingObjectSave", std::move(items));
}

NrbfValue LateGameSave() {
  std::vector<NrbfValue> houses, missions, parcels;
  for (int i = 0; i < 60; ++i) {
    houses.push_back(
        Record("HouseSave",
               {{"Key", Int(i)}, {"Built", Flag(true)}, {"People", Real(i * 12.5)}, {"BuildingId", Int(i)}}));
  }
  // The first 40 missions are completed and the last 10 are not.
  for (int i = 0; i < 50; ++i) {
    missions.push_back(
        Record("MissionData", {{"Key", Int(i)}, {"Completed", Flag(i < 40)}, {"StartValue", Real(i * 1e9)}}));
  }
  // The four start times lie 0, 600, 1200 and 1800 seconds after the base instant, and the status
  // runs 0, 1, 2, 0.
  for (int i = 0; i < 4; ++i) {
    parcels.push_back(Record("ParcelSave", {{"ParcelType", Int(i)},
                                            {"StartUnlockingTime", Date(i * 600)},
                                            {"ParcelStatus", Int(i % 3)},
                                            {"Reduces", Int(0)}}));
  }
  // A row that leaves out the third value gets the default tag.
  struct Saved {
    const char* name;
    NrbfValue value;
    const char* tag = "Permanent";
  };
  // The three vectors built above are moved into their rows, so they must not be read after this
  // table.
  const Saved data[] = {
      {"LifetimeBoostUsed", Int(120)},
      {"X2Boost", Flag(true)},
      {"X2Offline", Flag(true)},
      {"BusinessesSave", Buildings(60), "City"},
      {"CurrentCityID", Int(7), "Prestige"},
      {"RewardsCollected", Int(45)},
      {"LastRewardCollectedTime", Date(0)},
      {"Money", Real(8.5e33), "City"},
      {"CityEarnings", Real(9.1e33), "City"},
      {"PrestigeEarnings", Real(2.2e35), "Prestige"},
      {"LifetimeEarnigns", Real(6.4e36)},
      {"CityPurchasesMade", Real(4.4e12), "City"},
      {"BestCityValue", Real(1.1e30)},
      {"Gold", Int(5400)},
      {"HousesSave", ListOf("HouseSave", std::move(houses)), "City"},
      {"MissionData", ListOf("MissionData", std::move(missions))},
      {"OwnedMultipliers", Pairs(12)},
      {"ActiveMultipliersSave",
       ListOf("MultiplierSave",
              {Record("MultiplierSave", {{"Multiplier", Int(3)}, {"EndTime", Date(3600)}})})},
      {"AdBoostSave", Record("AdMultiplierSave", {{"EndTime", Date(900)}})},
      {"MultipliersUsed", Int(88)},
      {"TVAdsWatched", Int(240)},
      {"OpenedParcels", Int(61)},
      {"ParcelSave", ListOf("ParcelSave", std::move(parcels))},
      {"LifetimePeoplePromotion", Real(3e6)},
      {"PeopleTaps", Real(12000)},
      {"LifetimePackagesCaught", Int(410)},
      {"PrestigePoints", Real(98765.0)},
      {"Prestiges", Int(12)},
      {"SpecialOffersBought", NrbfValue::FromList(NrbfList{{NrbfElementType::Kind::String, "", ""},
                                                           {NrbfValue::FromString("starter_pack"),
                                                            NrbfValue::FromString("mega_pack")}})},
      {"CurrentOfferId", NrbfValue::FromString("weekend_deal")},
      {"CurrentOfferStart", Date(-7200)},
      {"CommonUpgradesSave", Pairs(30), "City"},
      {"EpicUpgradesSave", Pairs(16)},
      {"LifetimeCommonUpgrades", Int(2900)},
      {"CarTaps", Real(3100)},
      {"VehiclesSave", Buildings(60), "City"},
  };
  std::vector<NrbfValue> records;
  // The table is const, so each value is copied into its record. Data holds a different kind of
  // value from row to row and is the one member given the extra true.
  for (const Saved& saved : data) {
    records.push_back(Record("SaveManager+SaveObject", {{"Name", NrbfValue::FromString(saved.name)},
                                                        {"Data", saved.value, true},
                                                        {"Tag", NrbfValue::FromString(saved.tag)}}));
  }
  return ListOf("SaveManager+SaveObject", std::move(records));
}

void BM_NrbfEncodeLateGameSaveToBase64(benchmark::State& state) {
  const NrbfValue save = LateGameSave();
  // Declared outside the loop so that the last iteration's size is still there for the counter.
  size_t textSize = 0;
  for (auto _ : state) {
    // Write's result is a temporary that lives until the end of this statement, so its bytes stay
    // valid while Encode reads them.
    const std::string text = platform::Base64::Encode(platform::NrbfWriter::Write(save).bytes);
    textSize = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["base64_bytes"] = static_cast<double>(textSize);
}
BENCHMARK(BM_NrbfEncodeLateGameSaveToBase64);

void BM_NrbfDecodeLateGameSaveFromBase64(benchmark::State& state) {
  const std::string text = platform::Base64::Encode(platform::NrbfWriter::Write(LateGameSave()).bytes);
  for (auto _ : state) {
    const platform::Base64::DecodeResult bytes = platform::Base64::Decode(text);
    platform::NrbfReader::Result read = platform::NrbfReader::Read(bytes.bytes);
    // A failed read marks the run as an error with the reader's message, since a read that stopped
    // early would otherwise pass for a fast one.
    if (!read.Ok()) state.SkipWithError(read.error.c_str());
    benchmark::DoNotOptimize(read.value);
  }
}
BENCHMARK(BM_NrbfDecodeLateGameSaveFromBase64);

}  // namespace

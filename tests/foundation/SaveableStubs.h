/*
 * Keeps the saved state of a whole game in one plain struct, so that a test can fill it, save and
 * load it, and compare the result with ==. BuildSaveableCity makes the scene objects: the root
 * gets a holder with that struct, and each child gets a StubManager that registers its owner's
 * share of the fields in its own SavedProperties. Loading is observed through the same holder,
 * where each manager appends its name when told that the save is loaded. LateGame supplies a
 * filled struct, and Holder finds the struct of the current scene.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/AdMultiplierSave.h"
#include "foundation/BuildingObjectSave.h"
#include "foundation/HouseSave.h"
#include "foundation/ISaveable.h"
#include "foundation/KeyIntPair.h"
#include "foundation/MissionData.h"
#include "foundation/MultiplierSave.h"
#include "foundation/ParcelSave.h"
#include "foundation/SaveableObjects.h"
#include "foundation/SavedProperties.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

// Stand-ins for the game's saveable managers: each declares the saved properties of the manager it
// is named after, with that manager's names, types and tags, so the save store can be exercised on
// the whole save before the managers themselves exist. Used by the tests and the benchmark.
namespace brickvale::stubs {

// Every saved value of the game, grouped by owner; initial values as fresh managers hold them.
struct SavedFields {
  int32_t LifetimeBoostUsed = 0;
  bool X2Boost = false;
  bool X2Offline = false;
  std::vector<BuildingObjectSave> BusinessesSave;
  int32_t CurrentCityID = 0;
  int32_t RewardsCollected = 0;
  platform::DateTime LastRewardCollectedTime;
  // The amounts are double because they outgrow 64-bit integers: LateGame uses 1.5e24, while
  // int64_t ends near 9.2e18.
  double Money = 0.0;
  double CityEarnings = 0.0;
  double PrestigeEarnings = 0.0;
  // Declare passes this same spelling as the property name, so the string there must not be
  // altered on its own if the declared name is to stay the same.
  double LifetimeEarnigns = 0.0;
  double CityPurchasesMade = 0.0;
  double BestCityValue = 0.0;
  int32_t Gold = 0;
  std::vector<HouseSave> HousesSave;
  // The type is qualified because the member has the same name; an unqualified MissionData would
  // change meaning inside the struct, which C++ does not allow. ParcelSave below needs the same.
  std::vector<brickvale::MissionData> MissionData;
  std::vector<KeyIntPair> OwnedMultipliers;
  std::vector<MultiplierSave> ActiveMultipliersSave;
  AdMultiplierSave AdBoostSave;
  int32_t MultipliersUsed = 0;
  int32_t TVAdsWatched = 0;
  int32_t OpenedParcels = 0;
  std::vector<brickvale::ParcelSave> ParcelSave;
  double LifetimePeoplePromotion = 0.0;
  double PeopleTaps = 0.0;
  int32_t LifetimePackagesCaught = 0;
  double PrestigePoints = 0.0;
  int32_t Prestiges = 0;
  std::vector<std::string> SpecialOffersBought;
  std::string CurrentOfferId;
  platform::DateTime CurrentOfferStart;
  std::vector<KeyIntPair> CommonUpgradesSave;
  std::vector<KeyIntPair> EpicUpgradesSave;
  int32_t LifetimeCommonUpgrades = 0;
  double CarTaps = 0.0;
  std::vector<BuildingObjectSave> VehiclesSave;

  // Compares member by member, so a newly added field is covered without further work, provided
  // its type has ==. Doubles must match exactly, with no tolerance, and a NaN would make a state
  // unequal even to itself.
  bool operator==(const SavedFields&) const = default;
};

// The saveables in the order a city scene lists them under SaveableObjects: cities before houses,
// businesses and vehicles, research before multipliers.
inline constexpr const char* kOwners[] = {
    "GameManager",        "CityManager",     "HousesManager",    "PeopleManager",
    "BusinessesManager",  "VehiclesManager", "GoldManager",      "UpgradesManager",
    "MultipliersManager", "BoostsManager",   "PrestidgeManager", "OfflineManager",
    "ParcelManager",      "MissionsManager", "GiftsManager",     "SpecialOffersManager",
    "DailyRewardManager", "PlaneManager",
};

// The fields of the scene's managers, and what they were told: held on the SaveableObjects root, so
// a fresh scene starts from the initial values.
class SavedFieldsHolder : public platform::Component {
 public:
  SavedFields fields;
  // Nothing here clears the list, so a second load in the same scene appends after the names from
  // the first.
  std::vector<std::string> loadedOrder;  // owners, in the order their OnSaveLoaded ran
};

class StubManager : public platform::Component, public ISaveable {
 public:
  // The body must read _owner, not owner, because the parameter has already been moved from. The
  // holder is kept by reference and has to outlive the manager.
  StubManager(std::string owner, SavedFieldsHolder& holder) : _owner(std::move(owner)), _holder(holder) {
    Declare(_owner, holder.fields, _properties);
  }
  SavedProperties& GetSavedProperties() override { return _properties; }
  void OnSaveLoaded() override { _holder.loadedOrder.push_back(_owner); }

  // Static and free of scene objects, so the declarations can also be made on a bare SavedFields.
  // An owner that matches no branch adds nothing and raises no error; OfflineManager and
  // GiftsManager from kOwners take that path.
  static void Declare(const std::string& owner, SavedFields& f, SavedProperties& p) {
    const char* city = "City";
    const char* prestige = "Prestige";
    const char* permanent = "Permanent";
    if (owner == "BoostsManager") {
      // Each int32_t field is declared with NonNegativeInt and each double with NonNegative;
      // flags, strings, dates, lists and AdBoostSave are added without a check. A new numeric
      // field should follow the same split.
      p.Add("LifetimeBoostUsed", permanent, f.LifetimeBoostUsed, SavedProperties::NonNegativeInt);
      p.Add("X2Boost", permanent, f.X2Boost);
      p.Add("X2Offline", permanent, f.X2Offline);
    } else if (owner == "BusinessesManager") {
      p.Add("BusinessesSave", city, f.BusinessesSave);
    } else if (owner == "CityManager") {
      p.Add("CurrentCityID", prestige, f.CurrentCityID, SavedProperties::NonNegativeInt);
    } else if (owner == "DailyRewardManager") {
      p.Add("RewardsCollected", permanent, f.RewardsCollected, SavedProperties::NonNegativeInt);
      p.Add("LastRewardCollectedTime", permanent, f.LastRewardCollectedTime);
    } else if (owner == "GameManager") {
      // Tags belong to the property, not to the owner: this manager alone uses all three of them.
      p.Add("Money", city, f.Money, SavedProperties::NonNegative);
      p.Add("CityEarnings", city, f.CityEarnings, SavedProperties::NonNegative);
      p.Add("PrestigeEarnings", prestige, f.PrestigeEarnings, SavedProperties::NonNegative);
      p.Add("LifetimeEarnigns", permanent, f.LifetimeEarnigns, SavedProperties::NonNegative);
      p.Add("CityPurchasesMade", city, f.CityPurchasesMade, SavedProperties::NonNegative);
      p.Add("BestCityValue", permanent, f.BestCityValue, SavedProperties::NonNegative);
    } else if (owner == "GoldManager") {
      p.Add("Gold", permanent, f.Gold, SavedProperties::NonNegativeInt);
    } else if (owner == "HousesManager") {
      p.Add("HousesSave", city, f.HousesSave);
    } else if (owner == "MissionsManager") {
      p.Add("MissionData", permanent, f.MissionData);
    } else if (owner == "MultipliersManager") {
      p.Add("OwnedMultipliers", permanent, f.OwnedMultipliers);
      p.Add("ActiveMultipliersSave", permanent, f.ActiveMultipliersSave);
      p.Add("AdBoostSave", permanent, f.AdBoostSave);
      p.Add("MultipliersUsed", permanent, f.MultipliersUsed, SavedProperties::NonNegativeInt);
      p.Add("TVAdsWatched", permanent, f.TVAdsWatched, SavedProperties::NonNegativeInt);
    } else if (owner == "ParcelManager") {
      p.Add("OpenedParcels", permanent, f.OpenedParcels, SavedProperties::NonNegativeInt);
      p.Add("ParcelSave", permanent, f.ParcelSave);
    } else if (owner == "PeopleManager") {
      p.Add("LifetimePeoplePromotion", permanent, f.LifetimePeoplePromotion, SavedProperties::NonNegative);
      p.Add("PeopleTaps", permanent, f.PeopleTaps, SavedProperties::NonNegative);
    } else if (owner == "PlaneManager") {
      p.Add("LifetimePackagesCaught", permanent, f.LifetimePackagesCaught, SavedProperties::NonNegativeInt);
    } else if (owner == "PrestidgeManager") {
      p.Add("PrestigePoints", permanent, f.PrestigePoints, SavedProperties::NonNegative);
      p.Add("Prestiges", permanent, f.Prestiges, SavedProperties::NonNegativeInt);
    } else if (owner == "SpecialOffersManager") {
      p.Add("SpecialOffersBought", permanent, f.SpecialOffersBought);
      p.Add("CurrentOfferId", permanent, f.CurrentOfferId);
      p.Add("CurrentOfferStart", permanent, f.CurrentOfferStart);
    } else if (owner == "UpgradesManager") {
      // The list of common upgrades carries the city tag, while the epic list and the lifetime
      // count are permanent, so the count must not be derived from the list.
      p.Add("CommonUpgradesSave", city, f.CommonUpgradesSave);
      p.Add("EpicUpgradesSave", permanent, f.EpicUpgradesSave);
      p.Add("LifetimeCommonUpgrades", permanent, f.LifetimeCommonUpgrades, SavedProperties::NonNegativeInt);
    } else if (owner == "VehiclesManager") {
      p.Add("CarTaps", permanent, f.CarTaps, SavedProperties::NonNegative);
      p.Add("VehiclesSave", city, f.VehiclesSave);
    }
  }

 private:
  std::string _owner;
  SavedFieldsHolder& _holder;
  SavedProperties _properties;
};

// A city scene's saveable part: the SaveableObjects root with one child object per owner.
inline platform::GameObject& BuildSaveableCity(platform::Scene& scene) {
  platform::GameObject& root = scene.CreateObject("SaveableObjects");
  root.AddComponent<SaveableObjects>();
  // The holder has to exist before the loop, since every StubManager takes a reference to it and
  // registers its fields while being constructed.
  SavedFieldsHolder& holder = root.AddComponent<SavedFieldsHolder>();
  // The owner string serves as both the child's name and the key for Declare, so the two cannot
  // drift apart. Children are created in kOwners order.
  for (const char* owner : kOwners) root.CreateChild(owner).AddComponent<StubManager>(owner, holder);
  return root;
}

// The live scene's fields; the scene must hold a SaveableObjects root made by BuildSaveableCity.
inline SavedFieldsHolder& Holder() {
  // Instance is looked up on each call and not cached, so call this again after changing scenes
  // instead of keeping the old reference.
  return *SaveableObjects::Instance->GetComponent<SavedFieldsHolder>();
}

// Numbers of list entries that LateGame generates. A count of zero leaves its list empty, as in
// the initial state, so that field would no longer tell a loaded state from a fresh one.
struct Sizes {
  int houses = 12;
  int businesses = 8;
  int vehicles = 8;
  int missions = 10;
  int parcels = 4;
  int researches = 6;
};

// A state deep into the game, with a value unlike the initial one in every field.
inline SavedFields LateGame(Sizes sizes = {}) {
  // The result of FromDateAndTime is dereferenced at once, so the arguments must form a real date
  // and time. The extra ticks give some dates a part that the six calendar arguments cannot
  // express, which a round trip has to preserve.
  auto date = [](int year, int month, int day, int hour, int minute, int second, int64_t extraTicks) {
    return *platform::DateTime::FromDateAndTime(year, month, day, hour, minute, second) +
           platform::TimeSpan(extraTicks);
  };
  SavedFields f;
  f.LifetimeBoostUsed = 42;
  f.X2Boost = true;
  f.X2Offline = true;
  // Every third entry, starting with the first, has a false flag and -1 as its last value: i = 0
  // gives {10, false, -1}, i = 1 gives {11, true, 101}.
  for (int i = 0; i < sizes.businesses; ++i)
    f.BusinessesSave.push_back({10 + i, i % 3 != 0, i % 3 != 0 ? 100 + i : -1});
  f.CurrentCityID = 3;
  f.RewardsCollected = 17;
  f.LastRewardCollectedTime = date(2025, 6, 14, 8, 15, 42, 1'234'567);
  f.Money = 1.234567e21;
  f.CityEarnings = 9.87e20;
  f.PrestigeEarnings = 4.2e22;
  f.LifetimeEarnigns = 1.5e24;
  f.CityPurchasesMade = 123'456'789.0;
  f.BestCityValue = 3.3e18;
  f.Gold = 1250;
  // Unlike the businesses, an entry with a false flag keeps its last number: i = 4 gives {4,
  // false, 29.0, 204}. Multiples of 7.25 are exact in binary at these sizes.
  for (int i = 0; i < sizes.houses; ++i) f.HousesSave.push_back({i, i % 4 != 0, i * 7.25, 200 + i});
  for (int i = 0; i < sizes.missions; ++i) f.MissionData.push_back({i, i % 2 == 0, 1e6 * i + 0.5});
  for (int i = 0; i < 5; ++i) f.OwnedMultipliers.push_back({i, i + 1});
  f.ActiveMultipliersSave = {{2, date(2025, 6, 14, 10, 0, 0, 5)}, {5, date(2025, 6, 15, 8, 0, 0, 0)}};
  f.AdBoostSave.EndTime = date(2025, 6, 14, 8, 45, 0, 9'999'999);
  f.MultipliersUsed = 9;
  f.TVAdsWatched = 31;
  f.OpenedParcels = 12;
  for (int i = 0; i < sizes.parcels; ++i) {
    // The index doubles as the hour, so sizes.parcels must not exceed 24. Type and status cycle
    // with different periods, which varies their pairing: i = 3 gives type 3 with status 0, and i
    // = 4 gives type 0 with status 1.
    f.ParcelSave.push_back(
        {static_cast<ParcelType>(i % 4), date(2025, 6, 13, i, 0, 0, i), static_cast<ParcelStatus>(i % 3), i});
  }
  f.LifetimePeoplePromotion = 5000.5;
  f.PeopleTaps = 812.0;
  f.LifetimePackagesCaught = 77;
  f.PrestigePoints = 1234.5;
  f.Prestiges = 4;
  f.SpecialOffersBought = {"starter_pack", "gold_chest"};
  f.CurrentOfferId = "weekend_deal";
  f.CurrentOfferStart = date(2025, 6, 14, 7, 0, 0, 0);
  // The second value stays within 1 to 25 however many entries are requested: i = 24 gives 25 and
  // i = 25 starts again at 1.
  for (int i = 0; i < sizes.researches; ++i) f.CommonUpgradesSave.push_back({i, i % 25 + 1});
  // Integer division rounds down, so 6 researches give 3 epic entries, {100, 1} to {102, 3}, and a
  // single research gives none.
  for (int i = 0; i < sizes.researches / 2; ++i) f.EpicUpgradesSave.push_back({100 + i, i + 1});
  f.LifetimeCommonUpgrades = 310;
  f.CarTaps = 97.0;
  // Same pattern as the businesses but with other bases, 50 and 300. Both lists have the same
  // element type, so the distinct numbers make a mix-up between the two fields visible in a
  // comparison.
  for (int i = 0; i < sizes.vehicles; ++i)
    f.VehiclesSave.push_back({50 + i, i % 3 != 0, i % 3 != 0 ? 300 + i : -1});
  return f;
}

}  // namespace brickvale::stubs

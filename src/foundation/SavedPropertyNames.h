#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace brickvale {

// The names of every property the game saves, as its managers register them. A stored record under
// another name comes from another version of the game: it is shown, then left out.
inline constexpr std::array<std::string_view, 36> kSavedPropertyNames = {
    "LifetimeBoostUsed",
    "X2Boost",
    "X2Offline",
    "BusinessesSave",
    "CurrentCityID",
    "RewardsCollected",
    "LastRewardCollectedTime",
    "Money",
    "CityEarnings",
    "PrestigeEarnings",
    "LifetimeEarnigns",
    "CityPurchasesMade",
    "BestCityValue",
    "Gold",
    "HousesSave",
    "MissionData",
    "OwnedMultipliers",
    "ActiveMultipliersSave",
    "AdBoostSave",
    "MultipliersUsed",
    "TVAdsWatched",
    "OpenedParcels",
    "ParcelSave",
    "LifetimePeoplePromotion",
    "PeopleTaps",
    "LifetimePackagesCaught",
    "PrestigePoints",
    "Prestiges",
    "SpecialOffersBought",
    "CurrentOfferId",
    "CurrentOfferStart",
    "CommonUpgradesSave",
    "EpicUpgradesSave",
    "LifetimeCommonUpgrades",
    "CarTaps",
    "VehiclesSave",
};

constexpr bool IsSavedPropertyName(std::string_view name) {
  return std::find(kSavedPropertyNames.begin(), kSavedPropertyNames.end(), name) != kSavedPropertyNames.end();
}

}  // namespace brickvale

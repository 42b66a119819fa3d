/*
 * Numbers the kinds of mission goal. The codes index the name table in Mission.cpp, so both lists
 * must keep the same order and length.
 */
#pragma once

#include <cstdint>

namespace brickvale {

// The kind of goal of a mission.
enum class MissionType : int32_t {
  CityEarnings = 0,
  MoneyInBank = 1,
  Research = 2,
  PurchasesPerSec = 3,
  PackagesCaught = 4,
  EarningsPerSec = 5,
  People = 6,
  GrowCity = 7,
  StartNewCity = 8,
  UseBoost = 9,
  TransportPerSec = 10,
  CompleteTier = 11,
  ResearchMoreEpic = 12,
  LifetimeEarnings = 13,
  CarTap = 14,
  PeopleTap = 15,
  OpenParcels = 16,
  WatchTVAds = 17,
  UseMultipliers = 18,
  Prestige = 19,
};

}  // namespace brickvale

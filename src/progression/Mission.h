#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "progression/ICReward.h"
#include "progression/MissionType.h"

namespace brickvale {

class AssetReader;

// One goal of the mission list: its place in the order of play, what it measures, the number the
// description shows, and what claiming it gives. `StartValue` is the counter's value when the mission
// became current, for the kinds that count what happened since.
struct Mission {
  int32_t ID = 0;
  brickvale::MissionType MissionType = brickvale::MissionType::CityEarnings;
  double Target = 0.0;
  bool Completed = false;
  ICReward Reward;
  double StartValue = 0.0;

  Mission() = default;
  Mission(int32_t id, brickvale::MissionType missionType, double target, ICReward reward)
      : ID(id), MissionType(missionType), Target(target), Reward(std::move(reward)) {}

  // One record of the mission list: ID, MissionType (by name), Target (more than 0) and Reward
  // (RewardType by name and Value). A Gold, Boost or SpecialDelivery value must be a whole number.
  static Mission Read(AssetReader& record);
  // The name the data file and the scenario output use ("CarTap").
  static std::string_view TypeName(brickvale::MissionType type);
};

}  // namespace brickvale

/*
 * Fits the shared pointing step to houses: when it counts as met, what its cards say, which plot
 * the hand points at and how long the camera stays afterwards. The plot is looked up from house
 * record to plot id to map object, and a gap in that chain gives null instead of an error.
 */
#include "tutorial/BuildHouseTutorialStep.h"

#include <algorithm>

#include "economy/BuildingsManager.h"
#include "economy/HousesManager.h"
#include "platform/TaskWaits.h"
#include "world/buildings/HouseBuilding.h"
#include "world/city/CityView.h"

namespace brickvale {

bool BuildHouseTutorialStep::IsMet() {
  const HousesManager* houses = HousesManager::Instance;
  return houses && std::ranges::any_of(houses->Houses, [](const auto& record) { return record.Built; });
}

PointingTutorialStep::Script BuildHouseTutorialStep::Lines() const {
  return {"Build " + Sprite(8), kSecondPinPause, 18.0f, Sprite(8) + " = " + Sprite(6), kFinalPause};
}

HouseBuilding* BuildHouseTutorialStep::FirstHousePlot() {
  const HousesManager* houses = HousesManager::Instance;
  if (!houses || houses->Houses.empty() || !BuildingsManager::Instance || !CityView::Instance) return nullptr;
  // min_element needs a list that is not empty, which the check above ensures; with IDs 4, 2 and 7
  // it gives 2, whatever their order.
  const int32_t id = std::ranges::min_element(houses->Houses, {}, &HouseData::ID)->ID;
  const auto plotId = BuildingsManager::Instance->HouseBuildingByHouseId(id);
  return plotId ? CityView::Instance->HousePlot(*plotId) : nullptr;
}

platform::Transform* BuildHouseTutorialStep::Target() {
  HouseBuilding* plot = FirstHousePlot();
  return plot ? &plot->transform() : nullptr;
}

platform::Task BuildHouseTutorialStep::Middle() {
  co_await platform::WaitForSeconds(kLookSeconds);
  UnlockCamera();
  co_await platform::WaitForSeconds(kAfterUnlockSeconds);
}

}  // namespace brickvale

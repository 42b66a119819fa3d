/*
 * Finds world positions for record IDs in two steps: BuildingsManager maps a house or business ID
 * to its plot, and CityView gives the building shown on that plot, whose destination points hold
 * the position. A step that finds nothing ends in nullopt, which NavmeshPathManager turns into an
 * entry without a path.
 */
#include "world/navigation/CityPlaces.h"

#include "economy/BuildingsManager.h"
#include "platform/GameObject.h"
#include "world/city/CityView.h"

namespace brickvale {
namespace {

// Accepts null, so callers can pass on a plot lookup unchecked. The position is read at the time
// of the call.
std::optional<platform::Vector3> PointOf(const PlotBuilding* plot, bool inside) {
  if (!plot) return std::nullopt;
  const auto& point = inside ? plot->personDestinationPoint2 : plot->personDestinationPoint;
  if (!point) return std::nullopt;
  return point->transform().Position();
}

std::optional<platform::Vector3> HousePoint(int32_t houseId, bool inside) {
  if (!BuildingsManager::Instance || !CityView::Instance) return std::nullopt;
  const auto plot = BuildingsManager::Instance->HouseBuildingByHouseId(houseId);
  return plot ? PointOf(CityView::Instance->HousePlot(*plot), inside) : std::nullopt;
}

std::optional<platform::Vector3> BusinessPoint(int32_t businessId, bool inside) {
  if (!BuildingsManager::Instance || !CityView::Instance) return std::nullopt;
  const auto plot = BuildingsManager::Instance->BusinessBuildingByBusinessId(businessId);
  return plot ? PointOf(CityView::Instance->BusinessPlot(*plot), inside) : std::nullopt;
}

}  // namespace

std::optional<platform::Vector3> CityPlaces::HouseDoor(int32_t houseId) {
  return HousePoint(houseId, false);
}
std::optional<platform::Vector3> CityPlaces::HouseInside(int32_t houseId) {
  return HousePoint(houseId, true);
}
std::optional<platform::Vector3> CityPlaces::BusinessDoor(int32_t businessId) {
  return BusinessPoint(businessId, false);
}
std::optional<platform::Vector3> CityPlaces::BusinessInside(int32_t businessId) {
  return BusinessPoint(businessId, true);
}

std::optional<platform::Vector3> CityPlaces::TramStart(int32_t index) {
  // The sign is tested before the cast below, since -1 as a size_t would be a huge index.
  if (!BuildingsManager::Instance || index < 0) return std::nullopt;
  const auto& points = BuildingsManager::Instance->startPoints;
  if (static_cast<size_t>(index) >= points.size()) return std::nullopt;
  return points[static_cast<size_t>(index)];
}

}  // namespace brickvale

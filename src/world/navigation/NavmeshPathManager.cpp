/*
 * Serves pedestrian paths from two caches, one per kind of trip, so a house ID and a tram index
 * with equal numbers don't collide. Both getters look up their end points first, even when the
 * pair is already cached, and leave the rest to Find.
 */
#include "world/navigation/NavmeshPathManager.h"

#include <string>

#include "platform/Log.h"
#include "world/navigation/CityPlaces.h"

namespace brickvale {

const platform::NavMeshPath& NavmeshPathManager::GetHouseToBusinessPath(int32_t houseID, int32_t businessID) {
  return Find(_houseToBusinessPaths, houseID, businessID, CityPlaces::HouseDoor(houseID),
              CityPlaces::BusinessDoor(businessID));
}

const platform::NavMeshPath& NavmeshPathManager::GetStationToHousePath(int32_t tramStardId, int32_t houseId) {
  return Find(_tramToBusinessPaths, tramStardId, houseId, CityPlaces::TramStart(tramStardId),
              CityPlaces::HouseDoor(houseId));
}

const platform::NavMeshPath& NavmeshPathManager::Find(std::vector<std::unique_ptr<PathData>>& cache,
                                                      int32_t startId, int32_t targetId,
                                                      std::optional<platform::Vector3> start,
                                                      std::optional<platform::Vector3> target) {
  // A linear search by the pair of IDs, direction included; the positions take no part in the
  // match.
  for (const auto& entry : cache) {
    if (entry->StartId == startId && entry->TargetId == targetId) return entry->Path;
  }
  if (!start || !target) {
    platform::Log::Line("[NavmeshPathManager] no place on the map for the path from " +
                        std::to_string(startId) + " to " + std::to_string(targetId) +
                        "; the citizens of that pair go nowhere");
    // The empty entry is cached too, so the pair is logged once and stays without a path even if
    // its place turns up later.
    cache.push_back(std::make_unique<PathData>(startId, targetId));
    return cache.back()->Path;
  }
  cache.push_back(std::make_unique<PathData>(startId, targetId, *start, *target));
  return cache.back()->Path;
}

}  // namespace brickvale

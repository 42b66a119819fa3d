#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Vector3.h"
#include "world/navigation/PathData.h"

namespace brickvale {

// The city's pedestrian paths, each asked of the navigation mesh once per pair of end points and
// served from the cache afterwards, for as long as the city's scene lives. The paths returned stay
// valid (and the same object for the same pair) until the manager goes.
class NavmeshPathManager : public platform::Component {
 public:
  static inline NavmeshPathManager* Instance = nullptr;

  // From the door of the house with that ID to the door of the business with that ID.
  const platform::NavMeshPath& GetHouseToBusinessPath(int32_t houseID, int32_t businessID);
  // From the tram start point of that index to the door of the house with that ID.
  const platform::NavMeshPath& GetStationToHousePath(int32_t tramStardId, int32_t houseId);

  size_t CachedPaths() const { return _houseToBusinessPaths.size() + _tramToBusinessPaths.size(); }

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  static const platform::NavMeshPath& Find(std::vector<std::unique_ptr<PathData>>& cache, int32_t startId,
                                           int32_t targetId, std::optional<platform::Vector3> start,
                                           std::optional<platform::Vector3> target);

  std::vector<std::unique_ptr<PathData>> _houseToBusinessPaths;
  // Despite the name, the paths from the tram starts to the houses.
  std::vector<std::unique_ptr<PathData>> _tramToBusinessPaths;
};

}  // namespace brickvale

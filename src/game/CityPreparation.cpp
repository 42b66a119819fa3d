#include "game/CityPreparation.h"

#include <utility>

#include "economy/AssetReader.h"

namespace brickvale {

std::map<int32_t, CityPreparation::Work>& CityPreparation::Pending() {
  static std::map<int32_t, Work> pending;
  return pending;
}

void CityPreparation::Start(int32_t cityId) {
  if (Pending().contains(cityId)) return;
  Work work;
  work.map = std::async(std::launch::async, [cityId] {
               return std::make_shared<const CityMap>(CityMap::Load(CityMap::DefaultFile(cityId)));
             }).share();
  // The mesh waits for the map on the same worker's heels; a map that cannot be read leaves the
  // error to Take, which reads it again on the main thread.
  work.mesh = std::async(std::launch::async, [map = work.map]() -> CityNavMesh::Built {
    try {
      return CityNavMesh::Build(*map.get());
    } catch (const AssetError&) {
      return {};
    }
  });
  Pending().emplace(cityId, std::move(work));
}

CityPreparation::Prepared CityPreparation::Take(int32_t cityId) {
  auto found = Pending().find(cityId);
  if (found == Pending().end()) {
    CityMap map = CityMap::Load(CityMap::DefaultFile(cityId));
    auto mesh = std::async(std::launch::deferred, [map] { return CityNavMesh::Build(map); });
    return {std::move(map), std::move(mesh)};
  }
  Work work = std::move(found->second);
  Pending().erase(found);
  // Rethrows the worker's AssetError here, on the main thread.
  CityMap map = *work.map.get();
  return {std::move(map), std::move(work.mesh)};
}

}  // namespace brickvale

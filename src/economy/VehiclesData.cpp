/*
 * Builds the vehicle list from the asset's "vehiclesData" records through
 * BuildingRecord::ReadList.
 */
#include "economy/VehiclesData.h"

namespace brickvale {

VehiclesData VehiclesData::Read(const AssetReader& file) {
  return {BuildingRecord::ReadList<VehicleData>(file, "vehiclesData")};
}

}  // namespace brickvale

/*
 * Reads the house list stored under "housesData" in the asset.
 */
#include "economy/HousesData.h"

namespace brickvale {

HousesData HousesData::Read(const AssetReader& file) {
  return {BuildingRecord::ReadList<HouseData>(file, "housesData")};
}

}  // namespace brickvale

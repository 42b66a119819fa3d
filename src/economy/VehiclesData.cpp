#include "economy/VehiclesData.h"

#include <set>

#include "economy/AssetReader.h"

namespace brickvale {

VehiclesData VehiclesData::Read(const AssetReader& file) {
  VehiclesData data;
  std::set<int32_t> ids;
  for (AssetReader& record : file.Records("vehiclesData")) {
    VehicleData item = VehicleData::Read(record);
    if (!ids.insert(item.ID).second) record.Fail("ID", "repeats an id used before in vehiclesData");
    data.vehiclesData.push_back(item);
  }
  return data;
}

}  // namespace brickvale

#include "economy/HousesData.h"

#include <set>

#include "economy/AssetReader.h"

namespace brickvale {

HousesData HousesData::Read(const AssetReader& file) {
  HousesData data;
  std::set<int32_t> ids;
  for (AssetReader& record : file.Records("housesData")) {
    HouseData item = HouseData::Read(record);
    if (!ids.insert(item.ID).second) record.Fail("ID", "repeats an id used before in housesData");
    data.housesData.push_back(item);
  }
  return data;
}

}  // namespace brickvale

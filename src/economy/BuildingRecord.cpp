/*
 * Reads the fields that houses, businesses and vehicles have in common from a list in an asset
 * file into typed records. Each record is checked as it is read, and the first bad one ends the
 * whole read with an AssetError.
 */
#include "economy/BuildingRecord.h"

#include <set>
#include <string>

#include "economy/AssetReader.h"
#include "economy/BusinessData.h"
#include "economy/HouseData.h"
#include "economy/VehicleData.h"

namespace brickvale {

template <typename Record>
std::vector<Record> BuildingRecord::ReadList(const AssetReader& file, std::string_view listName) {
  std::vector<Record> list;
  std::set<int32_t> ids;
  for (AssetReader& record : file.Records(listName)) {
    Record item;
    item.ID = record.Int("ID");
    // Done as soon as the ID is known, so errors in the later fields name it.
    record.Identify("ID " + std::to_string(item.ID));
    item.CityId = record.Int("CityId");
    item.BuildingId = record.Int("BuildingId");
    item.BuildCost = record.NonNegative("BuildCost");
    item.BaseCapacity = record.NonNegative("BaseCapacity");
    // The insert reports false when the id is already in the set, which catches a repeat anywhere
    // in the list.
    if (!ids.insert(item.ID).second)
      record.Fail("ID", "repeats an id used before in " + std::string(listName));
    list.push_back(item);
  }
  return list;
}

template std::vector<HouseData> BuildingRecord::ReadList<HouseData>(const AssetReader&, std::string_view);
template std::vector<BusinessData> BuildingRecord::ReadList<BusinessData>(const AssetReader&,
                                                                          std::string_view);
template std::vector<VehicleData> BuildingRecord::ReadList<VehicleData>(const AssetReader&, std::string_view);

}  // namespace brickvale

#include "economy/BusinessesData.h"

#include <set>

#include "economy/AssetReader.h"

namespace brickvale {

BusinessesData BusinessesData::Read(const AssetReader& file) {
  BusinessesData data;
  std::set<int32_t> ids;
  for (AssetReader& record : file.Records("businessesData")) {
    BusinessData item = BusinessData::Read(record);
    if (!ids.insert(item.ID).second) record.Fail("ID", "repeats an id used before in businessesData");
    data.businessesData.push_back(item);
  }
  return data;
}

}  // namespace brickvale

/*
 * Loads the business list through the shared record reader, which rejects repeated ids.
 */
#include "economy/BusinessesData.h"

namespace brickvale {

BusinessesData BusinessesData::Read(const AssetReader& file) {
  return {BuildingRecord::ReadList<BusinessData>(file, "businessesData")};
}

}  // namespace brickvale

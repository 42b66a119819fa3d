/*
 * Builds the boost catalogue from its asset, keeping the records in file order.
 */
#include "progression/MultipliersData.h"

#include <set>

#include "economy/AssetReader.h"

namespace brickvale {

MultipliersData MultipliersData::Read(const AssetReader& file) {
  MultipliersData data;
  std::set<int32_t> ids;
  for (AssetReader& record : file.Records("MultiplierBoosts")) {
    MultiplierBoost boost = MultiplierBoost::Read(record);
    // BoostById returns the first match, so a second entry with the same id could never be
    // reached.
    if (!ids.insert(boost.ID).second) record.Fail("ID", "repeats an id used before in MultiplierBoosts");
    data.MultiplierBoosts.push_back(boost);
  }
  return data;
}

}  // namespace brickvale

/*
 * Reads the epic researches through UpgradesData::ReadUpgrades, wrapping the list it returns.
 */
#include "progression/EpicUpgradesData.h"

#include "progression/UpgradesData.h"

namespace brickvale {

EpicUpgradesData EpicUpgradesData::Read(const AssetReader& file) {
  return EpicUpgradesData{UpgradesData::ReadUpgrades(file)};
}

}  // namespace brickvale

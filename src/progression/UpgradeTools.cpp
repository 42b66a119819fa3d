/*
 * Filters researches by whether they can still gain a level and draws one at random from such a
 * selection. The results are pointers into the caller's list, so they hold only while that vector
 * is neither resized nor rebuilt.
 */
#include "progression/UpgradeTools.h"

#include <algorithm>

#include "platform/Random.h"

namespace brickvale {

std::vector<Upgrade*> UpgradeTools::UpgradeAble(std::vector<Upgrade>& upgrades) {
  std::vector<Upgrade*> able;
  for (Upgrade& upgrade : upgrades) {
    if (upgrade.Level < upgrade.MaxLevel) able.push_back(&upgrade);
  }
  return able;
}

bool UpgradeTools::AnyUpgradeable(const std::vector<Upgrade>& upgrades) {
  return std::any_of(upgrades.begin(), upgrades.end(), [](const Upgrade& u) { return u.Level < u.MaxLevel; });
}

Upgrade* UpgradeTools::Random(const std::vector<Upgrade*>& upgrades) {
  if (upgrades.empty()) return nullptr;
  // Relies on the integer Range leaving out its upper bound, as size() is one past the last index.
  return upgrades[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(upgrades.size())))];
}

}  // namespace brickvale

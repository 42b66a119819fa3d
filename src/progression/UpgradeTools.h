#pragma once

#include <vector>

#include "progression/Upgrade.h"

namespace brickvale {

// Helpers over a list of researches, for the grants of random epic levels.
class UpgradeTools {
 public:
  // The researches below their maximum level, in list order.
  static std::vector<Upgrade*> UpgradeAble(std::vector<Upgrade>& upgrades);
  static bool AnyUpgradeable(const std::vector<Upgrade>& upgrades);
  // A uniformly chosen member; nullptr for an empty list.
  static Upgrade* Random(const std::vector<Upgrade*>& upgrades);
};

}  // namespace brickvale

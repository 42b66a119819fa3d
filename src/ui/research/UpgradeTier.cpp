/*
 * Gives the researches of one tier to the block's ready-made cells. SetupTier gathers them from
 * the manager, sorts them, binds one cell to each and sizes the block to match. The gathered
 * pointers serve only during the call, as each cell keeps just an ID.
 */
#include "ui/research/UpgradeTier.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "progression/Upgrade.h"
#include "progression/UpgradesManager.h"
#include "ui/research/TierXUnlockText.h"
#include "ui/research/UpgradeElement.h"

namespace brickvale {

void UpgradeTier::SetupTier(int32_t tier) {
  if (_tierText) _tierText->SetText("TIER " + std::to_string(tier));
  if (_tierXUnlockText) _tierXUnlockText->Setup(tier, _canvasGroup.Get());
  std::vector<const Upgrade*> researches;
  // Without a manager the list stays empty: every cell is hidden and the height is the title band
  // alone.
  if (UpgradesManager* upgrades = UpgradesManager::instance) {
    for (const Upgrade& upgrade : upgrades->Upgrades) {
      if (upgrade.Tier == tier) researches.push_back(&upgrade);
    }
  }
  // Stable, so researches with equal DisplayOrder keep the manager's order.
  std::stable_sort(researches.begin(), researches.end(),
                   [](const Upgrade* a, const Upgrade* b) { return a->DisplayOrder < b->DisplayOrder; });
  if (researches.size() > _upgradeElements.size()) {
    platform::Log::Line("[UpgradeTier] tier " + std::to_string(tier) + " has " +
                        std::to_string(researches.size()) + " researches for " +
                        std::to_string(_upgradeElements.size()) + " cells");
    // Cut to the cell count so that the height below counts only researches that have a cell.
    researches.resize(_upgradeElements.size());
  }
  for (size_t i = 0; i < _upgradeElements.size(); ++i) {
    UpgradeElement* cell = _upgradeElements[i].Get();
    if (!cell) continue;
    const bool used = i < researches.size();
    cell->gameObject().SetActive(used);
    if (used) cell->Setup(*researches[i], false);
  }
  if (_layoutElement) {
    // Three researches give 170 * 3 + 50 = 560.
    const float height = kCellHeight * static_cast<float>(researches.size()) + kTitleHeight;
    _layoutElement->SetPreferredSize(-1.0f, height);
  }
}

}  // namespace brickvale

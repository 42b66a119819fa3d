/*
 * Start launches one coroutine that waits for both managers, lets one more frame pass, then makes
 * a cell for each entry of EpicUpgrades and sets it up. There is no second try: if the content or
 * the template is unset at that moment, populated() stays false.
 */
#include "ui/research/PopulateEpicUpgrades.h"

#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "progression/Upgrade.h"
#include "progression/UpgradesManager.h"
#include "ui/research/UpgradeElement.h"

namespace brickvale {

void PopulateEpicUpgrades::Start() {
  StartCoroutine(PopulateWhenReady());
}

platform::Task PopulateEpicUpgrades::PopulateWhenReady() {
  co_await platform::WaitUntil(
      [] { return GameManager::instance != nullptr && UpgradesManager::instance != nullptr; });
  co_await platform::NextFrame{};
  UpgradesManager* upgrades = UpgradesManager::instance;
  platform::GameObject* content = _content.Get();
  if (!upgrades || !_cellTemplate || !content) co_return;
  for (const Upgrade& upgrade : upgrades->EpicUpgrades)
    _cellTemplate(*content, upgrade.ID).Setup(upgrade, true);
  _populated = true;
}

}  // namespace brickvale

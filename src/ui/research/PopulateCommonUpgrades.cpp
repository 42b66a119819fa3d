#include "ui/research/PopulateCommonUpgrades.h"

#include <set>

#include "economy/CityManager.h"
#include "platform/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "progression/Upgrade.h"
#include "progression/UpgradesManager.h"
#include "ui/research/UpgradeTier.h"

namespace brickvale {

void PopulateCommonUpgrades::Awake() {
  _onCityLoaded = CityManager::CityLoaded.Subscribe([this] { Populate(); });
}

void PopulateCommonUpgrades::Start() {
  // A city that loaded before the interface woke has raised CityLoaded already.
  if (CityManager::instance && CityManager::instance->CurrentCity) Populate();
}

void PopulateCommonUpgrades::OnDestroy() {
  _onCityLoaded.Reset();
}

void PopulateCommonUpgrades::Populate() {
  platform::GameObject* content = _content.Get();
  if (!content) return;
  ScrollToTop();
  for (size_t i = 0; i < content->ChildCount(); ++i) platform::Object::Destroy(content->Child(i));
  UpgradesManager* upgrades = UpgradesManager::instance;
  if (!upgrades || !_tierTemplate) return;
  std::set<int32_t> tiers;
  for (const Upgrade& upgrade : upgrades->Upgrades) tiers.insert(upgrade.Tier);
  for (int32_t tier : tiers) _tierTemplate(*content, tier).SetupTier(tier);
  ScrollToTop();
}

void PopulateCommonUpgrades::ScrollToTop() {
  if (!_scrollRect) return;
  _scrollRect->StopMovement();
  // The content hangs from the view's top edge: at its own anchors, it shows its first row.
  if (platform::ui::RectTransform* content = _scrollRect->content())
    content->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace brickvale

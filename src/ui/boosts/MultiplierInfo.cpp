/*
 * Keeps a small HUD plate with the combined profit factor and the time until a boost ends. A loop
 * that starts once the game exists refreshes it every second, and the plate is in sight only while
 * the factor is above 1. Tapping it opens the list of all boosts.
 */
#include "ui/boosts/MultiplierInfo.h"

#include <string>

#include "economy/GameManager.h"
#include "foundation/NumbersTools.h"
#include "foundation/TimeTools.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/BoostsManager.h"
#include "progression/MultipliersManager.h"
#include "ui/boosts/BoostsInfoPanel.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/HudIconArt.h"

namespace brickvale {

void MultiplierInfo::Start() {
  StartCoroutine(Run());
}

void MultiplierInfo::OnDestroy() {
  _clicks.clear();
}

std::string MultiplierInfo::Text() {
  const BoostsManager* boosts = BoostsManager::Instance;
  if (!boosts) return {};
  const platform::TimeSpan firstEnd =
      MultipliersManager::Instance ? MultipliersManager::Instance->FirstEndIn() : platform::TimeSpan{};
  std::string time = "0s";
  // A timed boost goes first, as its countdown is what changes. With none running, the
  // permanent-looking X2Boost shows a sprite in place of a time, and "0s" remains when there is
  // neither.
  if (firstEnd > platform::TimeSpan{}) {
    time = TimeTools::FormatShort(firstEnd, true);
  } else if (boosts->X2Boost) {
    time = "<sprite=9>";
  }
  return "<sprite=11>" + NumbersTools::FormatedShortTextWithoutDecimals(boosts->BoostValue()) + "  " + time;
}

void MultiplierInfo::Refresh() {
  // A factor of exactly 1 means no gain, so the plate is hidden, as it is without a manager. The
  // text is then left untouched.
  const bool boosted = BoostsManager::Instance && BoostsManager::Instance->BoostValue() > 1.0;
  _plate->SetActive(boosted);
  if (boosted) _text->SetText(Text());
}

platform::Task MultiplierInfo::Run() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  while (true) {
    Refresh();
    co_await platform::WaitForSeconds(1.0);
  }
}

MultiplierInfo& MultiplierInfo::Build(GUIManager& hud) {
  HudIconArt::Plate plate =
      HudIconArt::LabelPlate(hud.gameObject(), "MultiplierInfo", HudIconArt::kMultiplierRow, true);
  // Placed on the holder and not on the plate, because Refresh switches the plate off and must
  // still run to switch it on again.
  auto& info = plate.holder.AddComponent<MultiplierInfo>();
  info._plate = plate.plate;
  info._text = plate.label;
  // Hidden until the first Refresh, which has to wait for the GameManager.
  plate.plate.SetActive(false);
  info._clicks.push_back(plate.plate.GetComponent<platform::ui::Button>()->onClick.Subscribe([] {
    if (BoostsInfoPanel::Instance) BoostsInfoPanel::Instance->Show();
  }));
  return info;
}

}  // namespace brickvale

/*
 * Runs the HUD button that leads to the ad doubler. One coroutine, started once, does all the
 * work: it waits for the game, holds the button back during a new game's first phase, and then
 * checks the doubler and the ads every few seconds for as long as the component lives. Once the
 * first phase has been left, the loop does not test it again.
 */
#include "ui/boosts/DoublerIcon.h"

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "progression/MultipliersManager.h"
#include "progression/PrestidgeManager.h"
#include "ui/boosts/DoubleBoostPanel.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/HudIconArt.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/AdReadinessCheck.h"

namespace brickvale {

void DoublerIcon::Start() {
  StartCoroutine(Run());
}

void DoublerIcon::OnDestroy() {
  _clicks.clear();
}

bool DoublerIcon::InFirstPhase() {
  const CityManager* cities = CityManager::instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  const GameManager* game = GameManager::instance;
  // A missing manager or city counts as not being in the first phase, so the wait in Run ends
  // instead of hanging on it.
  if (!cities || !cities->CurrentCity || !prestige || !game) return false;
  // An income of 999 still keeps the button back, while exactly 1000 releases it.
  return cities->CurrentCityID() == 0 && prestige->Prestiges == 0 && game->MoneyPerSec() < kFirstPhaseIncome;
}

void DoublerIcon::Check() {
  const MultipliersManager* multipliers = MultipliersManager::Instance;
  // Without the manager the doubler counts as not running, so the badge shows.
  _badge->Notify(!(multipliers && multipliers->TvAdBoost.IsActive()));
  _button->SetActive(AdReadinessCheck::RewardedReady());
}

platform::Task DoublerIcon::Run() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame{};
  if (InFirstPhase()) {
    _button->SetActive(false);
    while (InFirstPhase()) co_await platform::NextSlowStep{};
    // Shown straight away; the first Check, a frame later, hides it again if no rewarded video is
    // ready.
    _button->SetActive(true);
    _badge->Notify(true);
  }
  co_await platform::NextFrame{};
  while (true) {
    Check();
    co_await platform::WaitForSeconds(kCheckSeconds);
  }
}

DoublerIcon& DoublerIcon::Build(GUIManager& hud) {
  HudIconArt::Icon icon =
      HudIconArt::RoundButton(hud.gameObject(), "DoublerButton", HudIconArt::kDoublerRow, 17);
  // The component sits on the holder while Check switches the group, so hiding the button leaves
  // the loop's own object alone.
  auto& doubler = icon.holder.AddComponent<DoublerIcon>();
  doubler._button = icon.group;
  doubler._badge = icon.badge;
  doubler._clicks.push_back(icon.button.onClick.Subscribe([] {
    if (DoubleBoostPanel::Instance) DoubleBoostPanel::Instance->Show();
  }));
  return doubler;
}

}  // namespace brickvale

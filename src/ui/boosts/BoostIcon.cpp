/*
 * Keeps the boosts button and its badge in step with the player's stock by polling, not by events.
 * Start launches Run, which waits for the game, starts ShowAfterResearch if the button has to stay
 * hidden at first, and then calls Refresh every second. Both coroutines live on the holder, while
 * only the group inside it is switched off.
 */
#include "ui/boosts/BoostIcon.h"

#include <string>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "progression/Mission.h"
#include "progression/MissionsManager.h"
#include "progression/MultipliersManager.h"
#include "progression/PrestidgeManager.h"
#include "ui/boosts/BoostsPanel.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/HudIconArt.h"
#include "ui/hud/NotificableObject.h"

namespace brickvale {

void BoostIcon::Awake() {
  // Counter is static and would carry over from an earlier icon. No stock equals -1, so the first
  // Refresh always sets the badge, even for an empty stock.
  Counter = -1;
}

void BoostIcon::OnDestroy() {
  _clicks.clear();
}

void BoostIcon::Start() {
  StartCoroutine(Run());
}

int32_t BoostIcon::Owned() {
  int32_t owned = 0;
  if (!MultipliersManager::Instance) return owned;
  for (const MultiplierBoost& boost : MultipliersManager::Instance->MultiplierBoosts)
    owned += boost.AmountOwned;
  return owned;
}

bool BoostIcon::WaitsForResearch() {
  const CityManager* cities = CityManager::instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  const MissionsManager* missions = MissionsManager::instance;
  // Anything missing here means no waiting, so the button is shown rather than held back.
  if (!cities || !cities->CurrentCity || cities->CurrentCityID() != 0 || !prestige ||
      prestige->Prestiges > 0 || !missions) {
    return false;
  }
  for (const Mission& mission : missions->Missions) {
    // The first research mission in the list decides; later ones are not looked at.
    if (mission.MissionType == MissionType::Research) return !mission.Completed;
  }
  return false;
}

void BoostIcon::Refresh() {
  const int32_t owned = Owned();
  // An unchanged count leaves the badge alone, which lets the mark set by ShowAfterResearch
  // survive the polling.
  if (owned == Counter) return;
  Counter = owned;
  if (owned > 0) {
    _badge->Notify(std::to_string(owned));
  } else {
    _badge->Notify(false);
  }
}

platform::Task BoostIcon::Run() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  // One more frame lets other components finish starting before the missions and the stock are
  // read.
  co_await platform::NextFrame{};
  // The count runs meanwhile, so the empty badge that greets the player stays until the stock changes.
  if (WaitsForResearch()) StartCoroutine(ShowAfterResearch());
  while (true) {
    Refresh();
    co_await platform::WaitForSeconds(1.0);
  }
}

platform::Task BoostIcon::ShowAfterResearch() {
  _button->SetActive(false);
  while (WaitsForResearch()) co_await platform::NextSlowStep{};
  // The button has to be visible again before its badge can greet the player.
  _button->SetActive(true);
  _badge->Notify(true);
}

BoostIcon& BoostIcon::Build(GUIManager& hud) {
  HudIconArt::Icon icon =
      HudIconArt::RoundButton(hud.gameObject(), "BoostsButton", HudIconArt::kBoostsRow, 22);
  auto& boosts = icon.holder.AddComponent<BoostIcon>();
  boosts._button = icon.group;
  boosts._badge = icon.badge;
  boosts._clicks.push_back(icon.button.onClick.Subscribe([] {
    if (BoostsPanel::Instance) BoostsPanel::Instance->ShowBoostsPanel();
  }));
  return boosts;
}

}  // namespace brickvale

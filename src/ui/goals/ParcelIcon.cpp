/*
 * Decides when a button first appears, and opens ParcelsPanel when it is pressed. Start subscribes
 * to the click and launches Watch, which waits for GameManager, lets one more frame pass, then
 * tests StaysHidden at each slow step until it reveals the button.
 */
#include "ui/goals/ParcelIcon.h"

#include <algorithm>

#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "platform/ui/Button.h"
#include "progression/ParcelManager.h"
#include "progression/PrestidgeManager.h"
#include "ui/goals/ParcelsPanel.h"
#include "ui/hud/NotificableObject.h"

namespace brickvale {

bool ParcelIcon::StaysHidden() {
  const CityManager* cities = CityManager::instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  const ParcelManager* parcels = ParcelManager::Instance;
  if (!cities || !cities->CurrentCity || !prestige || !parcels) return false;
  // std::all_of is true for an empty list, so a manager without slots counts as having every slot
  // empty.
  return cities->CurrentCityID() == 0 && prestige->Prestiges == 0 &&
         std::all_of(parcels->Parcels.begin(), parcels->Parcels.end(),
                     [](const Parcel& parcel) { return parcel.ParcelType == ParcelType::Empty; });
}

void ParcelIcon::Start() {
  if (platform::GameObject* button = _button.Get()) {
    if (auto* pressable = button->GetComponent<platform::ui::Button>()) {
      _onClick = pressable->onClick.Subscribe([] {
        if (ParcelsPanel* panel = ParcelsPanel::Instance) panel->Show();
      });
    }
  }
  StartCoroutine(Watch());
}

platform::Task ParcelIcon::Watch() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame();
  // Revealing is final: the loop ends there, so slots that empty later do not hide the button
  // again.
  while (!_revealed) {
    // Between two cities nothing can be read: the button stays as it is.
    if (CityManager::instance && PrestidgeManager::instance && ParcelManager::Instance) {
      platform::GameObject* button = _button.Get();
      const bool hide = StaysHidden();
      if (platform::GameObject* shadow = _shadow.Get()) shadow->SetActive(!hide);
      if (hide) {
        if (button) button->SetActive(false);
      } else {
        _revealed = true;
        // Shown for the first time because a parcel came: the badge points at it.
        const bool wasHidden = button && !button->activeSelf();
        // wasHidden has to be read before this call, which would otherwise make it false. A button
        // that was already active gets no badge.
        if (button) button->SetActive(true);
        if (wasHidden) {
          if (auto* badge = button->GetComponent<NotificableObject>()) badge->Notify(std::string());
        }
      }
    }
    co_await platform::NextSlowStep();
  }
}

}  // namespace brickvale

#include "ui/goals/ParcelsPanel.h"

#include <algorithm>

#include "economy/GameManager.h"
#include "platform/TaskWaits.h"
#include "progression/ParcelManager.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/SmallPanel.h"

namespace brickvale {
namespace {

NotificableObject* Badge() {
  const GUIManager* gui = GUIManager::Instance;
  platform::GameObject* button = gui ? gui->ParcelsButton.Get() : nullptr;
  return button ? button->GetComponent<NotificableObject>() : nullptr;
}

}  // namespace

void ParcelsPanel::Awake() {
  Instance = this;
}

void ParcelsPanel::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ParcelsPanel::Start() {
  StartCoroutine(WatchUnlocking());
}

void ParcelsPanel::Open() {
  if (!_panel || !hidden()) return;
  // Still sliding out from an earlier close: put it away at once so Show opens it rather than
  // taking it for an open panel and closing it.
  if (_panel->activeSelf()) InstantHide();
  Show();
}

void ParcelsPanel::OpenResponse(int32_t slot) {
  ParcelManager* parcels = ParcelManager::Instance;
  if (!parcels || slot < 0 || static_cast<size_t>(slot) >= parcels->Parcels.size()) return;
  Parcel& parcel = parcels->Parcels[static_cast<size_t>(slot)];
  const bool goldShort = parcels->ActOnSlot(parcel) == ParcelManager::SlotAction::NotEnoughGold;
  Open();
  // After the panel is back, so the pop-up stands over the slots.
  if (goldShort && SmallPanel::Instance) SmallPanel::Instance->ShowNotEnoughGold(parcel.InstantBuyPrice());
}

void ParcelsPanel::Hide() {
  ParcelManager* parcels = ParcelManager::Instance;
  if (!hidden() && parcels && !parcels->Parcels.empty() &&
      std::all_of(parcels->Parcels.begin(), parcels->Parcels.end(),
                  [](const Parcel& parcel) { return parcel.ParcelType == ParcelType::Empty; })) {
    if (NotificableObject* badge = Badge()) badge->Notify(false);
  }
  PanelBase::Hide();
}

platform::Task ParcelsPanel::WatchUnlocking() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame();
  while (true) {
    co_await platform::WaitForSeconds(1.0);
    ParcelManager* parcels = ParcelManager::Instance;
    // Between two cities there are no slots to read; the next city's are watched from the start.
    if (!parcels || parcels->Parcels.empty()) {
      _awaitingUnlock = true;
      continue;
    }
    if (!parcels->CanStartUnlocking()) {
      _awaitingUnlock = true;
      continue;
    }
    if (!_awaitingUnlock) continue;
    // An opened slot keeps its unlocked status until the next parcel comes, and counts here too.
    const bool anyUnlocked =
        std::any_of(parcels->Parcels.begin(), parcels->Parcels.end(),
                    [](Parcel& parcel) { return parcel.ParcelStatus() == ParcelStatus::Unlocked; });
    if (!anyUnlocked) continue;
    _awaitingUnlock = false;
    // The player sees it on the open panel; the badge is for a panel that is closed.
    if (!hidden()) continue;
    if (NotificableObject* badge = Badge()) badge->Notify(std::string());
  }
}

}  // namespace brickvale

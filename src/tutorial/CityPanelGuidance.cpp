/*
 * Runs one coroutine that waits for the right mission, then moves the camera to the flag and shows
 * the tutorial's hand there. Whether the guidance is still wanted is asked again after the long
 * waits, because the player may open the city panel or move on in the meantime.
 */
#include "tutorial/CityPanelGuidance.h"

#include "camera/ZorvCam.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/TaskWaits.h"
#include "progression/MissionType.h"
#include "progression/MissionsManager.h"
#include "progression/PrestidgeManager.h"
#include "tutorial/Tutorial.h"
#include "ui/city/CityPanel.h"
#include "world/buildings/FlagObject.h"

namespace brickvale {

void CityPanelGuidance::Start() {
  StartCoroutine(Guide());
}

bool CityPanelGuidance::Wanted() {
  // The stored key is asked first, so a panel that was once shown ends the guidance even while the
  // managers are away.
  if (platform::PlayerPrefs::Store().HasKey(CityPanel::kShownKey)) return false;
  const CityManager* cities = CityManager::instance;
  const PrestidgeManager* prestige = PrestidgeManager::instance;
  // Between cities the managers are away: nothing says the guidance is over yet.
  if (!cities || !cities->CurrentCity || !prestige) return true;
  return cities->CurrentCityID() == 0 && prestige->Prestiges == 0;
}

bool CityPanelGuidance::MissionPanelOpen() {
  const Tutorial* tutorial = Tutorial::Instance;
  const platform::GameObject* panel = tutorial ? tutorial->MissionPanel.Get() : nullptr;
  return panel && panel->activeSelf();
}

platform::Task CityPanelGuidance::Guide() {
  co_await platform::WaitUntil([] { return GameManager::instance != nullptr; });
  co_await platform::NextFrame{};
  if (!Wanted()) co_return;
  // The mission that asks for a new city.
  while (true) {
    // Asked on each round, so the polling stops for good once the guidance is no longer wanted.
    if (!Wanted()) co_return;
    const MissionsManager* missions = MissionsManager::instance;
    if (missions && missions->CurrentMissionType == MissionType::StartNewCity) break;
    co_await platform::WaitForSeconds(kCheckSeconds);
  }
  // The player reads it in the mission panel first.
  co_await platform::WaitUntil([] { return !MissionPanelOpen(); });
  // A panel that was already open has closed by now, so only a fresh opening followed by a closing
  // counts as having read the mission.
  co_await platform::WaitUntil([] { return MissionPanelOpen(); });
  co_await platform::WaitUntil([] { return !MissionPanelOpen(); });
  if (!Wanted() || !FlagObject::Instance) co_return;
  // The position is copied, so the glide and the hand use the same point even if the flag goes
  // away later.
  const platform::Vector3 flag = FlagObject::Instance->transform().Position();
  if (ZorvCam::Instance) ZorvCam::Instance->MoveToPoint(flag, kGlideSeconds);
  if (Tutorial::Instance) Tutorial::Instance->ShowWorldHand({flag.x, flag.y + kHandOverFlag, flag.z});
  _pointing = true;
  // Until the panel opens, or the city it points in is gone.
  co_await platform::WaitUntil(
      [] { return (CityPanel::Instance && !CityPanel::Instance->hidden()) || !FlagObject::Instance; });
  if (Tutorial::Instance) Tutorial::Instance->HideHand();
  _pointing = false;
}

}  // namespace brickvale

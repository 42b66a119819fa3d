/*
 * Developer shortcuts that change the running game through its managers. All but Save check
 * CityRuns first and quietly do nothing when it fails; Save asks only for a save manager. The two
 * that clear the store end by loading a scene, so the game starts again from the stored state.
 */
#include "devtools/Hacks.h"

#include <algorithm>

#include "devtools/SkippedClocks.h"
#include "economy/BusinessesManager.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "economy/HousesManager.h"
#include "economy/ItemType.h"
#include "economy/VehiclesManager.h"
#include "foundation/SaveManager.h"
#include "foundation/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "progression/GiftsManager.h"
#include "progression/MissionsManager.h"

namespace brickvale {
namespace {

// The first records of the list built, each on the plot of its place, the last `leftOut` not.
template <typename Record>
void HacksBuildAllBut(std::vector<Record>& records, int leftOut) {
  // Clamped at 0, so a list shorter than leftOut builds nothing. With 10 records and 2 left out,
  // indexes 0 to 7 are built on plots 1 to 8, as places count from 1.
  const auto built = std::max<int>(0, static_cast<int>(records.size()) - leftOut);
  for (int i = 0; i < static_cast<int>(records.size()); ++i) {
    if (i < built) {
      records[i].Build(i + 1);
    } else {
      // The rest are reset, not skipped, as the running city may have built them already.
      records[i].Built = false;
      records[i].BuildingId = -1;
    }
  }
}

}  // namespace

// Even with a current city, a save not yet loaded or saving that is suspended counts as not
// running.
bool Hacks::CityRuns() {
  return GameManager::instance && CityManager::instance && CityManager::instance->CurrentCity &&
         SaveManager::Instance && SaveManager::Instance->Loaded() &&
         !SaveManager::Instance->SavingSuspended();
}

void Hacks::AddMoney() {
  if (CityRuns()) GameManager::instance->AddMoney(kMoney);
}

void Hacks::AddGold() {
  if (CityRuns() && GoldManager::instance) GoldManager::instance->GiveGold(kGold, ItemType::Reward, "hacks");
}

void Hacks::ShowRandomGift() {
  if (CityRuns() && GiftsManager::instance) GiftsManager::instance->GiveRandomGift();
}

void Hacks::SkipTime(double seconds) {
  if (!CityRuns() || !platform::Engine::HasCurrent()) return;
  platform::Engine& engine = platform::Engine::Current();
  // The pause comes before the clocks move and the resume after, so the whole span falls inside
  // the absence; moved outside the pair, it would not look like time spent in the background.
  engine.SetPaused(true);
  SkippedClocks::Skip(seconds);
  engine.SetPaused(false);
}

void Hacks::CompleteMission() {
  if (CityRuns() && MissionsManager::instance) MissionsManager::instance->CompleteMissionNow();
}

void Hacks::Save() {
  if (SaveManager::Instance) SaveManager::Instance->Save();
}

void Hacks::ResetPlayerPrefs() {
  if (!CityRuns()) return;
  platform::Log::Line("[Hacks] every stored key cleared: a new game starts");
  // Saving stays suspended until the new game has loaded, so the old city's managers never write
  // their records back into the cleared store.
  SaveManager::Instance->DeleteExceptTag({});
  SaveManager::Instance->DeleteSave();
  platform::SceneManager::Current().LoadScene(SceneIndex::City(0));
}

void Hacks::FakeLoad() {
  // The managers are checked before the store is cleared, so a missing one cannot stop the work
  // halfway.
  if (!CityRuns() || !HousesManager::Instance || !BusinessesManager::Instance || !VehiclesManager::Instance)
    return;
  platform::Log::Line("[Hacks] every stored key cleared: a late state of the city is saved and loaded");
  SaveManager::Instance->DeleteSave();
  GameManager::instance->AddMoney(kMoney);
  std::vector<HouseData>& houses = HousesManager::Instance->Houses;
  HacksBuildAllBut(houses, kFakeLoadHousesLeft);
  for (HouseData& house : houses) {
    if (house.Built) house.AddPeople(kFakeLoadPeople);
  }
  HacksBuildAllBut(BusinessesManager::Instance->Businesses, kFakeLoadBusinessesLeft);
  HacksBuildAllBut(VehiclesManager::Instance->Vehicles, kFakeLoadVehiclesLeft);
  // Saved before the scene loads, so that the reload finds the state built above.
  SaveManager::Instance->Save();
  platform::SceneManager::Current().LoadScene(CityManager::instance->CurrentCitySceneIndex());
}

}  // namespace brickvale

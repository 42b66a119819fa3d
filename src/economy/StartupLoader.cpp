/*
 * Brings the game from its start-up scene to the saved city. Start reads the design data first, so
 * an asset that cannot be used ends the start before any scene is requested, and then hands over
 * to the coroutine Sequence. Sequence has LoadAndWait add the scenes one at a time, and unloads
 * the start-up scenes only once the city is in. The two coroutines share _stopped, because
 * LoadAndWait returns no result of its own.
 */
#include "economy/StartupLoader.h"

#include <array>
#include <memory>

#include "economy/AssetRegistry.h"
#include "economy/BusinessesData.h"
#include "economy/CitiesData.h"
#include "economy/Emojis.h"
#include "economy/GameScenes.h"
#include "economy/HousesData.h"
#include "economy/VehiclesData.h"
#include "foundation/SaveManager.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/TaskWaits.h"
#include "progression/EpicUpgradesData.h"
#include "progression/MultipliersData.h"
#include "progression/UpgradesData.h"

namespace brickvale {

void StartupLoader::Start() {
  try {
    AssetRegistry::Load<HousesData>(HousesData::kResourceName);
    AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName);
    AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName);
    AssetRegistry::Load<UpgradesData>(UpgradesData::kResourceName);
    AssetRegistry::Load<EpicUpgradesData>(EpicUpgradesData::kResourceName);
    AssetRegistry::Load<MultipliersData>(MultipliersData::kResourceName);
    AssetRegistry::Load<Emojis>(Emojis::kResourceName);
    const auto cityCount =
        static_cast<int32_t>(AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData.size());
    // With 3 cities, ids 0 to 2 pass and -1 and 3 fail. The count is captured by value, so the
    // check does not depend on a local of Start.
    SaveManager::Instance->SetValidCity([cityCount](int32_t id) { return id >= 0 && id < cityCount; });
  } catch (const AssetError& error) {
    platform::Log::Line(std::string("[StartupLoader] The design data cannot be used: ") + error.what());
    return;
  }
  _dataReady = true;
  StartCoroutine(Sequence());
}

platform::Task StartupLoader::Sequence() {
  co_await platform::NextFrame();
  // The city comes last, after the managers, characters and interface; a current city of 2 gives
  // build index kFirstCityScene + 2.
  const std::array<int, 4> loads{GameScenes::kManagersScene, GameScenes::kCharactersScene,
                                 GameScenes::kInterfaceScene,
                                 GameScenes::kFirstCityScene + SaveManager::Instance->CurrentCityAtLoad()};
  // The scene manager reads one queued load after another: each is started and waited for in turn.
  for (size_t i = 0; i < loads.size(); ++i) {
    co_await LoadAndWait(loads[i]);
    // Leaving here also skips the unloading below, so the scenes loaded so far stay.
    if (_stopped) co_return;
  }
  // What must outlive the start-up scenes has moved itself to the persistent scene by now.
  platform::SceneManager& scenes = platform::SceneManager::Current();
  scenes.UnloadSceneAsync(GameScenes::kStartUpScene);
  scenes.UnloadSceneAsync(GameScenes::kCharactersScene);
  scenes.UnloadSceneAsync(GameScenes::kManagersScene);
  scenes.UnloadSceneAsync(GameScenes::kInterfaceScene);
}

platform::Task StartupLoader::LoadAndWait(int buildIndex) {
  std::shared_ptr<platform::AsyncOperation> load =
      platform::SceneManager::Current().LoadSceneAsync(buildIndex, platform::LoadSceneMode::Additive);
  if (!load) {
    // Not registered: the scene manager has said so.
    _stopped = true;
    co_return;
  }
  while (!load->isDone()) co_await platform::NextFrame();
}

}  // namespace brickvale

#include "ui/loading/LoadingCar.h"

#include <algorithm>
#include <array>
#include <string>

#include "economy/AssetRegistry.h"
#include "economy/BusinessesData.h"
#include "economy/CitiesData.h"
#include "economy/Emojis.h"
#include "economy/HousesData.h"
#include "economy/VehiclesData.h"
#include "foundation/SaveManager.h"
#include "foundation/SceneIndex.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/TaskWaits.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "progression/DailyRewardsData.h"
#include "progression/EpicUpgradesData.h"
#include "progression/MissionsData.h"
#include "progression/MultipliersData.h"
#include "progression/UpgradesData.h"
#include "services/settings/SettingsManager.h"
#include "ui/hud/HintsScriptableScript.h"
#include "ui/messages/Quote.h"

namespace brickvale {

void LoadingCar::Start() {
  if (!CheckDesignData()) return;
  _dataReady = true;
  // No settings are stored before the very first launch: a new player sees the game's name.
  const bool launchedBefore = platform::PlayerPrefs::Store().HasKey(SettingsManager::kSfxKey);
  if (_hintsText) {
    _hintsText->SetText(launchedBefore ? _hints->RandomText() : std::string(HintsScriptableScript::kTitle));
  }
  StartCoroutine(Sequence());
}

bool LoadingCar::CheckDesignData() {
  try {
    AssetRegistry::Load<HousesData>(HousesData::kResourceName);
    AssetRegistry::Load<BusinessesData>(BusinessesData::kResourceName);
    AssetRegistry::Load<VehiclesData>(VehiclesData::kResourceName);
    AssetRegistry::Load<UpgradesData>(UpgradesData::kResourceName);
    AssetRegistry::Load<EpicUpgradesData>(EpicUpgradesData::kResourceName);
    AssetRegistry::Load<MultipliersData>(MultipliersData::kResourceName);
    // After the multipliers and the epic researches: its boosts name them.
    AssetRegistry::Load<DailyRewardsData>(DailyRewardsData::kResourceName);
    AssetRegistry::Load<MissionsData>(MissionsData::kResourceName);
    AssetRegistry::Load<Emojis>(Emojis::kResourceName);
    _hints = &AssetRegistry::Load<HintsScriptableScript>(HintsScriptableScript::kResourceName);
    const auto cityCount =
        static_cast<int32_t>(AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData.size());
    // A saved city that no longer exists must not leave the game loading a scene that is not there.
    SaveManager::Instance->SetValidCity([cityCount](int32_t id) { return id >= 0 && id < cityCount; });
  } catch (const AssetError& error) {
    platform::Log::Line(std::string("[LoadingCar] The design data cannot be used: ") + error.what());
    return false;
  }
  return true;
}

platform::Task LoadingCar::Sequence() {
  co_await platform::NextFrame();
  platform::SceneManager& scenes = platform::SceneManager::Current();
  const int loadingScene = scenes.GetActiveScene().buildIndex();
  const std::array<int, 4> order{SceneIndex::kManagers, SceneIndex::kCharacters, SceneIndex::kInterface,
                                 SceneIndex::City(SaveManager::Instance->CurrentCityAtLoad())};
  std::array<std::shared_ptr<platform::AsyncOperation>, 4> loads;
  for (size_t i = 0; i < order.size(); ++i) {
    loads[i] = scenes.LoadSceneAsync(order[i], platform::LoadSceneMode::Additive);
    if (!loads[i]) {
      std::string line = "[LoadingCar] The game cannot start: scene ";
      line += std::to_string(order[i]);
      line += " cannot be loaded";
      platform::Log::Line(line);
      co_return;
    }
    loads[i]->SetAllowSceneActivation(false);
  }
  co_await platform::NextFrame();

  if (_quote) _quote->ShowQuote(_laughQuote, kLaughSeconds);
  platform::Tween cheer = Cheer();
  if (_audioSource && _happyHornClip &&
      platform::PlayerPrefs::Store().GetInt(SettingsManager::kSfxKey, 1) >= 1) {
    _audioSource->SetClip(_happyHornClip);
    _audioSource->Play();
  }
  platform::WaitUntil cheered([cheer] { return !cheer.IsActive(); });
  co_await cheered;
  co_await platform::WaitForSeconds(kAfterCheerSeconds);

  // All four may go in at once: the scene manager still activates them one a frame in the order
  // they were asked for, the managers first, so everything after them finds the settings, the
  // sounds and the save store. Waiting on each in turn would spend two frames a scene.
  for (const auto& load : loads) load->SetAllowSceneActivation(true);
  platform::WaitUntil allIn([loads] {
    return std::all_of(loads.begin(), loads.end(), [](const auto& load) { return load->isDone(); });
  });
  co_await allIn;

  if (_loadingCamera) _loadingCamera->SetEnabled(false);
  scenes.UnloadSceneAsync(loadingScene);
  scenes.UnloadSceneAsync(SceneIndex::kCharacters);
  scenes.UnloadSceneAsync(SceneIndex::kManagers);
  scenes.UnloadSceneAsync(SceneIndex::kInterface);
}

platform::Tween LoadingCar::Cheer() {
  if (!_vehicleRenderer) return {};
  platform::Transform& car = _vehicleRenderer->transform();
  platform::Tweens::PunchRotation(car, {0.0f, 0.0f, 8.0f}, kCheerSeconds, 4, 0.6f);
  return platform::Tweens::PunchPosition(car, {0.0f, 0.6f, 0.0f}, kCheerSeconds, 2, 0.4f);
}

}  // namespace brickvale

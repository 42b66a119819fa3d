#include "economy/GameManager.h"

#include <algorithm>
#include <cmath>

#include "economy/AssetRegistry.h"
#include "economy/BusinessesManager.h"
#include "economy/CityManager.h"
#include "economy/IncomeBoost.h"
#include "economy/PeopleManager.h"
#include "economy/PrestigeBonus.h"
#include "economy/VehiclesManager.h"
#include "foundation/BotPresence.h"
#include "foundation/Data.h"
#include "foundation/SaveManager.h"
#include "platform/Log.h"
#include "platform/ScenarioCommands.h"
#include "platform/SceneManager.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/Physics.h"

namespace brickvale {
namespace {

const std::function<bool(const double&)> kNonNegative = SavedProperties::NonNegative;

}  // namespace

GameManager::GameManager() {
  _saved.Add("Money", "City", Money, kNonNegative);
  _saved.Add("CityEarnings", "City", CityEarnings, kNonNegative);
  _saved.Add("PrestigeEarnings", "Prestige", PrestigeEarnings, kNonNegative);
  _saved.Add("LifetimeEarnigns", "Permanent", LifetimeEarnigns, kNonNegative);
  _saved.Add("CityPurchasesMade", "City", CityPurchasesMade, kNonNegative);
  _saved.Add("BestCityValue", "Permanent", BestCityValue, kNonNegative);
}

void GameManager::Awake() {
  instance = this;
  emojis = &AssetRegistry::Load<Emojis>(Emojis::kResourceName);
  _sceneLoaded = platform::SceneManager::Current().sceneLoaded.Subscribe(
      [this](platform::Scene&, platform::LoadSceneMode) { StartCoroutine(RefreshTouchInputNextFrame()); });
}

void GameManager::OnDestroy() {
  _sceneLoaded.Reset();
  if (instance == this) instance = nullptr;
}

void GameManager::RefreshTouchInput() {
  for (platform::TouchInput* input : gameObject().GetComponents<platform::TouchInput>()) {
    // Off at once, gone at the end of the frame: it must not hear this frame's touches as well.
    input->SetEnabled(false);
    platform::Object::Destroy(*input);
  }
  gameObject().AddComponent<platform::TouchInput>(Data::Instance ? Data::Instance->TouchPickableLayers
                                                                 : platform::Physics::kAllLayers);
}

platform::Task GameManager::RefreshTouchInputNextFrame() {
  co_await platform::NextFrame();
  RefreshTouchInput();
}

void GameManager::OnEnable() {
  _cityPrestige = CityManager::OnCityPrestige.Subscribe([this] { OnCityPrestige(); });
  _prestige = PrestigeBonus::OnPrestige.Subscribe([this] { OnPrestige(); });
}

void GameManager::OnDisable() {
  _cityPrestige.Reset();
  _prestige.Reset();
}

void GameManager::OnCityPrestige() {
  SaveManager::Instance->CityReset();
  platform::SceneManager::Current().LoadScene(CityManager::instance->CurrentCitySceneIndex());
}

void GameManager::OnPrestige() {
  SaveManager::Instance->PrestigeReset();
  CityManager::instance->SetCityByID(0);
  platform::SceneManager::Current().LoadScene(CityManager::instance->CurrentCitySceneIndex());
}

void GameManager::Start() {
  // The balancing bot credits the income itself, in simulated minutes.
  if (BotPresence::Present()) return;
  StartCoroutine(IncomeTick());
}

void GameManager::OnSaveLoaded() {
  if (BotPresence::Present()) Money = 0.0;
}

void GameManager::OnApplicationPause(bool paused) {
  if (!paused) _resumed = true;
}

// The frame's clock is read when the frame begins, so the return is first seen here: the real time
// now, less this frame's own step, is the moment the application came back.
void GameManager::Update() {
  if (!_resumed) return;
  _resumed = false;
  _lastAdded =
      static_cast<float>(platform::Time::realtimeSinceStartup() - platform::Time::unscaledDeltaTime());
}

double GameManager::CalculateMoneyPerSec() const {
  const PeopleManager& people = *PeopleManager::Instance;
  const double capacity = std::min(VehiclesManager::Instance->VehiclesCapacity(),
                                   BusinessesManager::Instance->BusinessesCapacity());
  return std::min(people.People() * people.PurchasesPerSec(), capacity) *
         BusinessesManager::Instance->PurchaseValue();
}

void GameManager::AddMoney(double amount) {
  if (!std::isfinite(amount)) {
    platform::Log::Line("[GameManager] AddMoney ignored a non-finite amount: " +
                        platform::ScenarioCommands::FormatNumber(amount));
    return;
  }
  Money += amount;
  CityEarnings += amount;
  PrestigeEarnings += amount;
  LifetimeEarnigns += amount;
  const double cityValue = CityManager::instance->CityValue();
  if (std::isfinite(cityValue)) BestCityValue = std::max(BestCityValue, cityValue);
  OnMoneyChanged.Raise();
}

void GameManager::SubstractMoney(double amount) {
  if (!std::isfinite(amount)) {
    platform::Log::Line("[GameManager] SubstractMoney ignored a non-finite amount: " +
                        platform::ScenarioCommands::FormatNumber(amount));
    return;
  }
  Money -= amount;
  OnMoneyChanged.Raise();
}

void GameManager::AddPurchases(float interval) {
  // Every citizen's purchases, the figure the stats show a minute's worth of beside this one: one
  // citizen's rate would count a single shopper.
  if (const PeopleManager* people = PeopleManager::Instance) {
    CityPurchasesMade += people->TotalPurchasesPerSec() * interval;
  }
}

platform::Task GameManager::IncomeTick() {
  co_await platform::NextFrame();
  _lastAdded = static_cast<float>(platform::Time::realtimeSinceStartup());
  RefreshTouchInput();
  while (true) {
    co_await platform::WaitForSeconds(kIncomeInterval);
    const auto now = static_cast<float>(platform::Time::realtimeSinceStartup());
    // Measured, not assumed: a slow frame credits the longer time. Single precision, as the clock
    // field is; the product is evaluated in this order.
    const double elapsed = static_cast<double>(now - _lastAdded);
    AddMoney(IncomeBoost::instance->BoostValue() * elapsed *
             BusinessesManager::Instance->CurrentBonusPerRunning() * CalculateMoneyPerSec());
    AddPurchases(static_cast<float>(elapsed));
    _lastAdded = now;
  }
}

}  // namespace brickvale

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/AssetRegistry.h"
#include "economy/BuildingsManager.h"
#include "economy/BusinessesManager.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "economy/HousesManager.h"
#include "economy/NotificationsManager.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/SaveManager.h"
#include "foundation/SceneIndex.h"
#include "game/GameScenes.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/audio/AudioSource.h"
#include "progression/BoostsManager.h"
#include "progression/MissionsManager.h"
#include "progression/PrestidgeManager.h"
#include "progression/UpgradesManager.h"
#include "services/audio/AudioSourcePoolManager.h"
#include "services/audio/SfxManager.h"
#include "services/audio/SoundLibrary.h"
#include "support/EngineFixture.h"
#include "tutorial/Tutorial.h"

namespace brickvale::testing {

// The whole game started the way the executable starts it: the start-up scene with its loading
// screen, and the current city's scene, on a fresh in-memory store and the shipped design data.
// Steps are 1/64 s unless a test says otherwise (a binary fraction, so sums of steps stay exact).
class CityFixture : public testing_support::EngineFixture {
 protected:
  static constexpr double kFrame = 1.0 / 64.0;

  void SetUp() override {
    platform::Log::SetStderrEnabled(false);
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    platform::Random::InitState(7);
    AssetRegistry::SetRoot(AssetRegistry::DefaultRoot());
    GameScenes::Register(engine.Scenes());
    // As a run with a sound device has them: every effect holds its clip from the start.
    SoundLibrary::WaitUntilMade();
    // A new game's tutorial would cover the screen with its cards: the tests of the tutorial let it run.
    Tutorial::Skipped = !RunsTutorial();
  }
  void TearDown() override {
    testing_support::EngineFixture::TearDown();
    Tutorial::Skipped = false;
    platform::Log::SetStderrEnabled(true);
  }

  // Whether the fixture lets the tutorial of the first play run; tests of the tutorial say yes.
  virtual bool RunsTutorial() const { return false; }

  // Starts the game and steps until the city's managers have started; fails the test otherwise.
  void StartGame() {
    engine.Scenes().LoadScene(SceneIndex::kStartUp);
    StepUntilCityRuns();
  }
  // After a change of scene: steps until a fresh city scene has loaded and its managers run.
  void StepUntilCityRuns() {
    for (int frame = 0; frame < 100; ++frame) {
      Step(kFrame);
      if (CityStarted()) {
        // The managers' first steps (the ledger waits a frame before its clock starts).
        StepFrames(2, kFrame);
        return;
      }
    }
    FAIL() << "the city scene did not start";
  }
  // Loaded and started: the citizens' meter is filled when their manager starts.
  static bool CityStarted() {
    return GameManager::instance && SaveManager::Instance && SaveManager::Instance->Loaded() &&
           !SaveManager::Instance->SavingSuspended() && PeopleManager::Instance->CurrentPromotion > 0;
  }
  void StepSeconds(double seconds, double frame = kFrame) {
    const auto frames = static_cast<int>(seconds / frame + 0.5);
    StepFrames(frames, frame);
  }

  // Buys the free first house, business and vehicle of the city on plots 1.
  void BuyFirstBuildings() {
    ASSERT_TRUE(Vehicles().BuildVehicle(1));
    ASSERT_TRUE(Businesses().BuildBusiness(1));
    ASSERT_TRUE(Houses().BuildHouse(1));
  }

  static GameManager& Game() { return *GameManager::instance; }
  static HousesManager& Houses() { return *HousesManager::Instance; }
  static PeopleManager& People() { return *PeopleManager::Instance; }
  static BusinessesManager& Businesses() { return *BusinessesManager::Instance; }
  static VehiclesManager& Vehicles() { return *VehiclesManager::Instance; }
  static CityManager& Cities() { return *CityManager::instance; }
  static UpgradesManager& Upgrades() { return *UpgradesManager::instance; }
  static GoldManager& Gold() { return *GoldManager::instance; }
  static NotificationsManager& Notifications() { return *NotificationsManager::Instance; }
  static SfxManager& Sfx() { return *SfxManager::Instance; }
  // The notices of one kind the manager holds: the live ones, then those waiting for the first mission.
  static std::vector<NotificationObject> HeldNotifications(NotificationType type) {
    std::vector<NotificationObject> held;
    for (const auto& live : Notifications().Notifications()) {
      if (live.NotificationType == type) held.push_back(live.NotificationObject);
    }
    for (const auto& pending : Notifications().PendingNotifications()) {
      if (pending.Type == type) held.push_back(pending.Object);
    }
    return held;
  }
  // How many players of the effects' pool hold the effect's sound: each play takes the next player.
  static int Holding(const SfxManager::SfxSound& effect) {
    int holding = 0;
    for (const auto* player :
         AudioSourcePoolManager::Instance->gameObject().GetComponentsInChildren<platform::AudioSource>()) {
      if (player->clip() == effect.Clip) ++holding;
    }
    return holding;
  }
};

}  // namespace brickvale::testing

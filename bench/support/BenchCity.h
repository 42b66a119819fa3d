#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "economy/BusinessesManager.h"
#include "economy/GameManager.h"
#include "economy/HousesManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/SceneIndex.h"
#include "game/GameScenes.h"
#include "platform/Engine.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/headless/VirtualClock.h"

namespace brickvale {

// The game started the way the executable starts it, on an in-memory store and a virtual clock, for
// benchmarks that need a running city. Frames are exactly 1/60 s.
class BenchCity {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr int kStartFrameLimit = 600;

  BenchCity() {
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
    platform::Random::InitState(3);
    GameScenes::Register(_engine->Scenes());
    _engine->Scenes().LoadScene(SceneIndex::kStartUp);
    // The loading screen takes its time; a city that never comes is a broken start, not a slow one.
    for (int frame = 0; !CityRuns(); ++frame) {
      if (frame == kStartFrameLimit)
        throw std::runtime_error("BenchCity: the city did not start within 10 s");
      Step();
    }
    StepFrames(1);
  }

  void Step() {
    _clock.Advance(kFrame);
    _engine->Step();
  }
  void StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) Step();
  }

  // Every house, business and car of the current city on the plot of its own place in the list, the
  // houses half full.
  static void BuildEveryPlot() {
    int32_t plot = 1;
    for (HouseData& house : HousesManager::Instance->Houses) {
      house.Build(plot++);
      house.PeopleCount = house.Capacity() / 2;
    }
    plot = 1;
    for (BusinessData& business : BusinessesManager::Instance->Businesses) business.Build(plot++);
    plot = 1;
    for (VehicleData& vehicle : VehiclesManager::Instance->Vehicles) vehicle.Build(plot++);
  }

 private:
  static bool CityRuns() {
    return GameManager::instance && HousesManager::Instance && VehiclesManager::Instance;
  }

  platform::headless::VirtualClock _clock;
  std::optional<platform::Engine> _engine{std::in_place, _clock};
};

}  // namespace brickvale

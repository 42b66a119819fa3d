#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/headless/VirtualClock.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

using namespace platform;

constexpr int kGroundLayer = 8;
constexpr int kCars = 40;
constexpr int kCitizens = 900;

// A busy city: ground, 40 cars with trigger volumes and 900 citizens, spread over 200 x 200 units on a
// fixed lattice, so every run measures the same scene.
void BuildCity() {
  GameObject& ground = GameObject::Create("ground");
  ground.SetLayer(kGroundLayer);
  ground.AddComponent<PlaneCollider>();
  for (int i = 0; i < kCars; ++i) {
    GameObject& car = GameObject::Create("car" + std::to_string(i));
    car.transform().SetPosition(
        {static_cast<float>((i * 37) % 200 - 100), 0.5f, static_cast<float>((i * 53) % 200 - 100)});
    auto& volume = car.AddComponent<BoxCollider>();
    volume.size = {2, 1, 4};
    volume.isTrigger = true;
  }
  for (int i = 0; i < kCitizens; ++i) {
    GameObject& citizen = GameObject::Create("citizen");
    citizen.transform().SetPosition(
        {static_cast<float>((i * 71) % 200 - 100), 0.5f, static_cast<float>((i * 29) % 200 - 100)});
    citizen.AddComponent<SphereCollider>().radius = 0.4f;
  }
}

// One fixed step of trigger checks (and the frame around it): 40 triggers against 940 colliders.
void BM_TriggerStepInABusyCity(benchmark::State& state) {
  headless::VirtualClock clock;
  Engine engine(clock);
  GameObject::Create("physics").AddComponent<PhysicsWorld>();
  BuildCity();
  for (auto _ : state) {
    clock.Advance(Time::fixedDeltaTime());
    engine.Step();
  }
}
BENCHMARK(BM_TriggerStepInABusyCity)->Unit(benchmark::kMicrosecond);

// The camera's finger-to-ground cast: one ray, masked to the ground, among every collider of the city.
void BM_GroundRayInABusyCity(benchmark::State& state) {
  headless::VirtualClock clock;
  Engine engine(clock);
  BuildCity();
  const Ray ray{{3, 50, -7}, {0, -1, 0}};
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics::Raycast(ray, Physics::kInfinity, Physics::LayerBit(kGroundLayer)));
  }
}
BENCHMARK(BM_GroundRayInABusyCity)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "economy/AssetRegistry.h"
#include "economy/CitiesData.h"
#include "economy/HousesManager.h"
#include "platform/Random.h"
#include "platform/navigation/NavMesh.h"
#include "support/LateGameCity.h"
#include "world/maps/CityMap.h"
#include "world/navigation/CityNavMesh.h"
#include "world/people/PersonPool.h"

namespace brickvale {
namespace {

double CitizensThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

CityMap LargestCityMap() {
  const auto cities = AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData;
  CityMap largest = CityMap::Load(CityMap::DefaultFile(cities.front().ID));
  for (const City& city : cities) {
    CityMap map = CityMap::Load(CityMap::DefaultFile(city.ID));
    if (map.Walkables.size() > largest.Walkables.size()) largest = std::move(map);
  }
  return largest;
}

// Building the navigation mesh of the largest city, as each load of its scene does. Target: under
// 200 ms.
void BM_LargestCityNavMeshBuild(benchmark::State& state) {
  const CityMap map = LargestCityMap();
  const auto areas = CityNavMesh::AreasOf(map);
  int polygons = 0;
  for (auto _ : state) {
    auto mesh = platform::NavMesh::Build(areas, CityNavMesh::MeshSettings());
    polygons = mesh->PolygonCount();
    benchmark::DoNotOptimize(mesh);
  }
  state.counters["polygons"] = polygons;
  state.counters["areas"] = static_cast<double>(areas.size());
}
BENCHMARK(BM_LargestCityNavMeshBuild)->Unit(benchmark::kMillisecond)->Iterations(20);

// Keeps every slot of both rings out: new arrivals for the houses and walkers from them, as a busy
// city sends them.
void FillRings(PersonPool& pool) {
  const auto& houses = HousesManager::Instance->Houses;
  for (int i = pool.ArrivingCount(); i < static_cast<int>(PersonPool::kPeople); ++i) {
    pool.SpawnPerson(
        houses[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(houses.size())))].ID);
  }
  for (int i = pool.WalkingCount(); i < static_cast<int>(PersonPool::kWalkingPeople); ++i) {
    pool.SpawnWalkingPerson(
        houses[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(houses.size())))].ID);
  }
}

// One frame of the last city with every plot bought and both rings full (800 arriving, 100 walking
// citizens): the CPU the main thread spends on the whole frame, drawing left out (null renderer).
// The rings are topped up between frames, outside the time. Target: a median under 2 ms.
void BM_LargestCityFrameWithFullRings(benchmark::State& state) {
  LateGameCity city;
  PersonPool& pool = *PersonPool::Instance;
  FillRings(pool);
  city.StepFrames(30);
  std::vector<double> frames;
  for (auto _ : state) {
    FillRings(pool);
    const double before = CitizensThreadCpuMs();
    city.Step();
    const double spent = CitizensThreadCpuMs() - before;
    frames.push_back(spent);
    state.SetIterationTime(spent / 1e3);
  }
  std::sort(frames.begin(), frames.end());
  auto at = [&](double q) { return frames[static_cast<size_t>(q * static_cast<double>(frames.size() - 1))]; };
  state.counters["median_ms"] = at(0.5);
  state.counters["p10_ms"] = at(0.1);
  state.counters["p90_ms"] = at(0.9);
  state.counters["arriving"] = pool.ArrivingCount();
  state.counters["walking"] = pool.WalkingCount();
  state.counters["agents"] = platform::NavMesh::Current() ? platform::NavMesh::Current()->AgentCount() : 0;
}
BENCHMARK(BM_LargestCityFrameWithFullRings)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace
}  // namespace brickvale

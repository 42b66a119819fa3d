/*
 * Measures one engine frame under a load of 1,000 looping tweens, first left alone and then with
 * some replaced in each frame. StartMix fills two parallel vectors, where the same index means the
 * same object and its Host; they hold plain pointers and own nothing. The engine is therefore
 * created before the objects and outlives their use. Each frame advances the virtual clock first
 * and then steps the engine, so the tweens see 1/60 s pass.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/headless/VirtualClock.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace platform;

struct Host : Component {
  float value = 0.0f;
};

// 1,000 endless tweens of every kind the game runs, on 1,000 objects: moves and scales on curves,
// custom floats, punches and shakes.
void StartMix(std::vector<GameObject*>& objects, std::vector<Host*>& hosts) {
  // Ten consecutive objects get three moves, two scales, one rotation, two floats, one punch and
  // one shake.
  for (int i = 0; i < 1000; ++i) {
    GameObject& object = GameObject::Create("tweened" + std::to_string(i));
    Host& host = object.AddComponent<Host>();
    objects.push_back(&object);
    hosts.push_back(&host);
    Transform& t = object.transform();
    // Kind and duration share i % 10, so they are linked: rotations run 1.0 s, shakes 1.4 s.
    const float duration = 0.5f + static_cast<float>(i % 10) * 0.1f;
    switch (i % 10) {
      case 0:
      case 1:
      case 2:
        Tweens::LocalMove(t, {5, 1, 3}, duration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        break;
      case 3:
      case 4:
        Tweens::Scale(t, 1.5f, duration).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
        break;
      case 5:
        Tweens::Rotate(t, {0, 90, 0}, duration).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Restart);
        break;
      case 6:
      case 7:
        // The capture refers to the component itself, not to a loop local, so it stays valid after
        // this iteration.
        Tweens::Float(
            0.0f, 1.0f, duration, [&host](float v) { host.value = v; }, host)
            .SetEase(Ease::OutQuad)
            .SetLoops(-1, LoopType::Incremental);
        break;
      case 8:
        Tweens::PunchRotation(t, {0, 0, 50}, duration, 3, 0.5f).SetLoops(-1);
        break;
      default:
        Tweens::ShakePosition(t, duration, {0.5f, 0.5f, 0.0f}).SetLoops(-1);
        break;
    }
  }
}

void BM_FrameWith1000RunningTweens(benchmark::State& state) {
  headless::VirtualClock clock;
  Engine engine(clock);
  std::vector<GameObject*> objects;
  std::vector<Host*> hosts;
  StartMix(objects, hosts);
  // One untimed frame keeps the first step after creation out of the measurement.
  clock.Advance(1.0 / 60);
  engine.Step();
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    engine.Step();
  }
  benchmark::DoNotOptimize(hosts.front()->value);
  state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
}
BENCHMARK(BM_FrameWith1000RunningTweens)->Unit(benchmark::kMicrosecond);

// The same frame while 50 of the tweens are killed and replaced every frame, as panels and badges do.
void BM_FrameWith1000TweensAnd50Replaced(benchmark::State& state) {
  headless::VirtualClock clock;
  Engine engine(clock);
  std::vector<GameObject*> objects;
  std::vector<Host*> hosts;
  StartMix(objects, hosts);
  clock.Advance(1.0 / 60);
  engine.Step();
  // Carries on across frames: at 50 a frame, all 1,000 objects are replaced after 20 frames, and
  // from then on only moves run.
  size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) {
      GameObject& object = *objects[next];
      Tweens::KillAll(object);
      // The float tweens were created with the Host, so it is cleared as well as the object.
      Tweens::KillAll(*hosts[next]);
      next = (next + 1) % objects.size();
      Tweens::LocalMove(object.transform(), {1, 2, 3}, 0.4f)
          .SetEase(Ease::OutQuad)
          .SetLoops(-1, LoopType::Yoyo);
    }
    clock.Advance(1.0 / 60);
    engine.Step();
  }
  state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
}
BENCHMARK(BM_FrameWith1000TweensAnd50Replaced)->Unit(benchmark::kMicrosecond);

}  // namespace

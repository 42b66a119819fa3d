#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/TaskWaits.h"
#include "platform/headless/VirtualClock.h"

namespace {

using namespace platform;

// A typical per-frame behaviour: reads the frame time and moves its object a little.
struct Mover : Component {
  float speed = 1.0f;
  void Update() override {
    Vector3 p = transform().LocalPosition();
    p.x += speed * static_cast<float>(Time::deltaTime());
    transform().SetLocalPosition(p);
  }
};

struct TaskHost : Component {
  int ticks = 0;
};

Task Ticker(TaskHost& host, double period) {
  while (true) {
    co_await WaitForSeconds(period);
    ++host.ticks;
  }
}

Task EveryFrame(TaskHost& host) {
  while (true) {
    co_await NextFrame();
    ++host.ticks;
  }
}

// The whole frame: 10,000 components with Update, and 1,000 running tasks, half of them waking every
// frame and half on timers of a few frames.
void BM_FrameWith10kComponentsAnd1kTasks(benchmark::State& state) {
  headless::VirtualClock clock;
  Engine engine(clock);
  for (int i = 0; i < 100; ++i) {
    GameObject& group = GameObject::Create("group" + std::to_string(i));
    for (int j = 0; j < 100; ++j) group.CreateChild("mover").AddComponent<Mover>().speed = 0.5f + j * 0.01f;
  }
  GameObject& hosts = GameObject::Create("hosts");
  for (int i = 0; i < 1000; ++i) {
    auto& host = hosts.CreateChild("host").AddComponent<TaskHost>();
    host.StartCoroutine(i % 2 ? EveryFrame(host) : Ticker(host, 0.05 + (i % 7) * 0.01));
  }
  clock.Advance(1.0 / 60);
  engine.Step();  // the first frame runs every Start
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    engine.Step();
  }
  state.counters["components"] = static_cast<double>(engine.ComponentCount());
  state.counters["tasks"] = static_cast<double>(engine.Tasks().RunningTaskCount());
}
BENCHMARK(BM_FrameWith10kComponentsAnd1kTasks)->Unit(benchmark::kMicrosecond);

}  // namespace

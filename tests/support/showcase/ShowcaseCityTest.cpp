/*
 * Builds the benchmark city without a display, checks that instancing keeps its draw calls few and
 * that its movers travel, then checks the mover's loop arithmetic on a lone object. The two city
 * tests share an engine fixture and step frames after the build, before they measure anything. The
 * loop test makes its own clock and engine and queries the mover directly, with no frame stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/headless/NullRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/showcase/ShowcaseCity.h"
#include "support/showcase/ShowcaseMover.h"

namespace brickvale {
namespace {

class ShowcaseCityTest : public testing_support::EngineFixture {
 protected:
  // The first test resizes the screen through a static call, so the reference size is put back
  // before the base fixture tears down.
  void TearDown() override {
    platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
    EngineFixture::TearDown();
  }
};

// The whole city is drawn in a handful of instanced calls, one per kind of model.
TEST_F(ShowcaseCityTest, AWholeCityIsAHandfulOfDrawCalls) {
  platform::Screen::SetSize(1280, 720);
  ShowcaseCity::Options options;
  options.cars = 100;
  options.citizens = 100;
  options.cameraSize = 60.0f;  // the whole city in view
  platform::Camera& camera = ShowcaseCity::Build(options);
  StepFrames(3);
  platform::headless::NullRenderer renderer;
  renderer.Render(camera);
  std::set<const platform::Mesh*> meshes;
  // Renderers sharing a mesh collapse to one entry, so the set's size is the number of draws
  // expected when each mesh is one batch.
  for (platform::MeshRenderer* r : platform::MeshRenderer::Enabled()) meshes.insert(r->mesh.get());
  EXPECT_GT(renderer.stats().instances, 400u);
  EXPECT_EQ(renderer.stats().drawCalls - renderer.stats().shadowDrawCalls, meshes.size());
  EXPECT_LE(renderer.stats().drawCalls, 80u);
  EXPECT_GT(renderer.stats().shadowDrawCalls, 0u);
}

TEST_F(ShowcaseCityTest, TheMoversMove) {
  ShowcaseCity::Build({});
  StepFrames(2);
  auto movers = platform::Engine::FindObjectsOfType<ShowcaseMover>();
  ASSERT_GT(movers.size(), 50u);
  std::vector<platform::Vector3> before;
  for (auto* m : movers) before.push_back(m->transform().Position());
  StepFrames(32);
  for (size_t i = 0; i < movers.size(); ++i) {
    // Measures the straight line between two moments, not the path covered, so a mover must end
    // away from where it was.
    EXPECT_GT((movers[i]->transform().Position() - before[i]).Magnitude(), 0.3f) << movers[i]->name();
  }
}

TEST(ShowcaseMover, WalksTheLoopAndWrapsRound) {
  platform::headless::VirtualClock clock;
  platform::Engine engine(clock);
  auto& mover = platform::GameObject::Create("Walker").AddComponent<ShowcaseMover>();
  mover.waypoints = {{0, 0, 0}, {0, 0, 10}, {4, 0, 10}};
  // The last term is the closing leg from (4, 0, 10) back to the origin: the root of 16 + 100,
  // about 10.77.
  const float loop = 10.0f + 4.0f + std::sqrt(116.0f);
  EXPECT_NEAR(mover.LoopLength(), loop, 1e-4f);
  struct Probe {
    float distance;
    platform::Vector3 position;
    platform::Vector3 heading;
  };
  // 12 lies 2 past the first leg of 10, hence x = 2 on the second; the last two probes repeat the
  // first two a lap later and a lap earlier.
  for (const Probe& p : {Probe{5, {0, 0, 5}, {0, 0, 1}}, Probe{12, {2, 0, 10}, {1, 0, 0}},
                         Probe{loop + 5, {0, 0, 5}, {0, 0, 1}}, Probe{-loop + 12, {2, 0, 10}, {1, 0, 0}}}) {
    SCOPED_TRACE(p.distance);
    platform::Vector3 position, heading;
    mover.PointAt(p.distance, position, heading);
    EXPECT_NEAR((position - p.position).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR((heading - p.heading).Magnitude(), 0.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace brickvale

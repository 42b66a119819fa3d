/*
 * Puts small scene components and two maths helpers through their visible effects. The fixture
 * registers one scene with four objects and one empty scene; the first test loads them in turn and
 * steps a frame after each load, so that start and end-of-frame work has happened before the
 * checks. The other tests build what they need directly and load neither scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Data.h"
#include "foundation/DeleteOnLoad.h"
#include "foundation/DisableAfterStart.h"
#include "foundation/DontDestroyOnLoad.h"
#include "foundation/MathTools.h"
#include "foundation/ShowOnlyInEditor.h"
#include "platform/Random.h"
#include "support/EngineFixture.h"

namespace brickvale {
namespace {

class Behaviours : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    engine.Scenes().Register(4, "city", [](platform::Scene& scene) {
      scene.CreateObject("kept").AddComponent<DontDestroyOnLoad>();
      scene.CreateObject("scaffolding").AddComponent<DeleteOnLoad>();
      scene.CreateObject("gizmo").AddComponent<ShowOnlyInEditor>();
      scene.CreateObject("registry").AddComponent<Data>().TouchPickableLayers = 0b101;
    });
    engine.Scenes().Register(5, "next city", [](platform::Scene&) {});
  }
};

TEST_F(Behaviours, SceneDesignersComponentsDoTheirOneThing) {
  engine.Scenes().LoadScene(4);
  Step();
  EXPECT_NE(platform::GameObject::Find("kept"), nullptr);
  EXPECT_EQ(platform::GameObject::Find("scaffolding"), nullptr) << "gone at the end of its first frame";
  EXPECT_EQ(platform::GameObject::Find("gizmo"), nullptr) << "inactive, so Find skips it";
  ASSERT_NE(Data::Instance, nullptr);
  EXPECT_EQ(Data::Instance->TouchPickableLayers, 0b101u);

  engine.Scenes().LoadScene(5);
  Step();
  EXPECT_NE(platform::GameObject::Find("kept"), nullptr) << "survives the next load";
  EXPECT_EQ(Data::Instance, nullptr) << "the registry's class-wide field is cleared with its scene";
}

TEST_F(Behaviours, DisableAfterStartWaitsOneFrame) {
  struct Counter : platform::Component {
    int updates = 0;
    void Update() override { ++updates; }
  };
  platform::GameObject& object = platform::GameObject::Create("object");
  auto& counter = object.AddComponent<Counter>();
  object.AddComponent<DisableAfterStart>().component = counter;
  // Five frames are run although only two updates are expected: the three extra ones show that the
  // disabled component gets no further Update.
  StepFrames(5);
  EXPECT_FALSE(counter.enabled());
  EXPECT_EQ(counter.updates, 2) << "the start frame and the next one";
}

TEST(MathTools, RandomCircleLiesOnTheHorizontalCircle) {
  // A fixed seed makes the hundred points the same on every run.
  platform::Random::InitState(3);
  for (int i = 0; i < 100; ++i) {
    platform::Vector3 p = MathTools::RandomCircle({1, 2, 3}, 5);
    EXPECT_FLOAT_EQ(p.y, 2);
    EXPECT_NEAR(std::hypot(p.x - 1, p.z - 3), 5, 1e-4);
  }
}

// The canvas offset of 100 has to stay out of the sum: x is 10 + 1 = 11 and y is 20 + 2 = 22,
// where counting the canvas would give 111 and 122.
TEST_F(Behaviours, AbsolutePositionLeavesOutTheTopMostAncestor) {
  platform::GameObject& canvas = platform::GameObject::Create("canvas");
  canvas.transform().SetLocalPosition({100, 100, 0});
  platform::GameObject& panel = canvas.CreateChild("panel");
  panel.transform().SetLocalPosition({10, 20, 0});
  platform::GameObject& button = panel.CreateChild("button");
  button.transform().SetLocalPosition({1, 2, 0});
  EXPECT_EQ(MathTools::AbsolutePositionOfSelectedButton(&button), (platform::Vector3{11, 22, 0}));
  EXPECT_EQ(MathTools::AbsolutePositionOfSelectedButton(nullptr), (platform::Vector3{}));
}

}  // namespace
}  // namespace brickvale

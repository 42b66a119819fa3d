/*
 * Steps an engine frame by frame to check when scene loads prepare, build, wake and finish, and
 * what remains after a replacement or an unload. The fixture registers three scenes, each building
 * one object whose component counts its Awake calls in a static counter. Tests ask for a load or
 * unload, step frames, then look at the returned operation, the counter and the objects that can
 * be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

// The counter is static and so outlives each test, which is why SetUp resets it. A struct local to
// a test could not hold it, as local classes cannot have static data members.
struct Woken : Component {
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

class Scenes : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    Woken::awakes = 0;
    for (int index = 0; index < 3; ++index) {
      // The index is captured by value because the builder runs long after this loop variable is
      // gone.
      scenes.Register(index, "scene" + std::to_string(index), [index](Scene& scene) {
        scene.CreateObject("object" + std::to_string(index)).AddComponent<Woken>();
      });
    }
  }
  // Bound while the fixture is constructed, after its base, so SetUp can already use it.
  SceneManager& scenes = engine.Scenes();
};

TEST_F(Scenes, HeldLoadReportsNinetyPercentUntilActivationIsAllowed) {
  auto load = scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
  ASSERT_TRUE(load);
  // The hold has to be set before the next frame: a load that is not held activates within a
  // single Step.
  load->SetAllowSceneActivation(false);
  EXPECT_EQ(load->progress(), 0.0f);
  StepFrames(5);
  EXPECT_FLOAT_EQ(load->progress(), 0.9f);
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(Woken::awakes, 0) << "nothing of the scene exists before activation";

  load->SetAllowSceneActivation(true);
  Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_FLOAT_EQ(load->progress(), 1.0f);
  EXPECT_EQ(Woken::awakes, 1);
  EXPECT_NE(GameObject::Find("object1"), nullptr);
}

// The preparer runs when the load is asked for, however long its activation is held back, so that
// the waiting frames can carry its work; a scene registered again without one has none.
TEST_F(Scenes, APreparerRunsWhenTheLoadIsAskedForLongBeforeTheBuilder) {
  std::vector<std::string> calls;
  scenes.Register(
      1, "prepared", [&calls](Scene&) { calls.push_back("build"); },
      [&calls] { calls.push_back("prepare"); });
  auto load = scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
  // No frame has run yet, so the prepare entry checked next must come from the LoadSceneAsync call
  // itself.
  load->SetAllowSceneActivation(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"prepare"}));
  StepFrames(3);
  load->SetAllowSceneActivation(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"prepare", "build"}));

  // Registering index 1 again replaces both callbacks, so the last load adds one build entry and
  // no second prepare.
  scenes.Register(1, "plain", [&calls](Scene&) { calls.push_back("build again"); });
  scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"prepare", "build", "build again"}));
}

TEST_F(Scenes, LoadsRunInOrderBehindAHeldOne) {
  auto first = scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
  auto second = scenes.LoadSceneAsync(2, LoadSceneMode::Additive);
  first->SetAllowSceneActivation(false);
  StepFrames(3);
  // The second load was never held itself; it waits because the first is still ahead of it in the
  // queue.
  EXPECT_FALSE(second->isDone());
  first->SetAllowSceneActivation(true);
  StepFrames(2);
  EXPECT_TRUE(first->isDone());
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(scenes.sceneCount(), 2u);
}

TEST_F(Scenes, SingleLoadReplacesEverythingButKeptObjects) {
  std::vector<int> loaded;
  Subscription onLoaded = scenes.sceneLoaded.Subscribe(
      [&](Scene& scene, LoadSceneMode) { loaded.push_back(scene.buildIndex()); });
  scenes.LoadScene(0);
  Step();
  GameObject& kept = GameObject::Create("kept");
  scenes.DontDestroyOnLoad(kept);
  // A handle turns false once its object is destroyed, so it can still be tested after the load,
  // when a plain pointer would dangle.
  Handle<GameObject> object0 = GameObject::Find("object0");
  ASSERT_TRUE(object0);

  scenes.LoadScene(1);
  Step();
  EXPECT_FALSE(object0) << "the previous scene is gone";
  EXPECT_EQ(GameObject::Find("kept"), &kept);
  EXPECT_EQ(scenes.GetActiveScene().buildIndex(), 1);
  EXPECT_EQ(loaded, (std::vector<int>{0, 1}));
}

TEST_F(Scenes, UnloadTakesTheSceneApartAndTheActiveSceneMovesOn) {
  scenes.LoadScene(0);
  Step();
  // Additive, so scene 0 stays loaded and active until the unload below takes it away.
  scenes.LoadSceneAsync(1, LoadSceneMode::Additive);
  Step();
  ASSERT_TRUE(scenes.UnloadSceneAsync(0));
  Step();
  EXPECT_EQ(scenes.GetSceneByBuildIndex(0), nullptr);
  EXPECT_EQ(scenes.GetActiveScene().buildIndex(), 1);
  EXPECT_EQ(GameObject::Find("object0"), nullptr);
}

TEST_F(Scenes, EveryRootWakesEvenWhenAnEarlierOneMovesToThePersistentScene) {
  struct Keeper : Component {
    void Awake() override { SceneManager::Current().DontDestroyOnLoad(gameObject()); }
  };
  // The first root moves itself to the persistent scene during its own Awake, while the others
  // still wait for theirs. If the walk over the roots lost its place when one left, "next" could
  // be skipped and the count would be 1 instead of 2.
  scenes.Register(7, "keepers", [](Scene& scene) {
    scene.CreateObject("kept").AddComponent<Keeper>();
    scene.CreateObject("next").AddComponent<Woken>();
    scene.CreateObject("last").AddComponent<Woken>();
  });
  scenes.LoadScene(7);
  Step();
  EXPECT_EQ(Woken::awakes, 2);
  EXPECT_EQ(GameObject::Find("kept")->scene().buildIndex(), Scene::kPersistentBuildIndex);
}

TEST_F(Scenes, UnknownBuildIndexIsRefusedWithALogLine) {
  testing_support::LogCapture capture;
  EXPECT_EQ(scenes.LoadSceneAsync(99), nullptr);
  // Index 2 is registered but not loaded, so there is nothing to unload.
  EXPECT_EQ(scenes.UnloadSceneAsync(2), nullptr);
  EXPECT_TRUE(capture.Contains("99"));
}

}  // namespace
}  // namespace platform

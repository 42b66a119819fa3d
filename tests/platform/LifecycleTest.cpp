/*
 * Checks when the engine calls a component's hooks and in what order. A Recorder writes its hooks
 * into a journal shared through the fixture; the tests create, enable, move or destroy objects,
 * advance frames with Step and compare the journal. Awake and OnEnable run at once when an object
 * becomes active, while Start, the updates and destruction wait for a frame. The journal is
 * cleared between stages so that a comparison shows just the latest calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives as "<object>.<hook>".
class Recorder : public Component {
 public:
  // Update notes are off by default, so tests about creation and destruction are not filled with
  // entries for every frame.
  explicit Recorder(Journal& journal, bool updates = false) : _journal(journal), _updates(updates) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (_updates) Note("Update");
  }
  void LateUpdate() override {
    if (_updates) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  void Note(const char* hook) { _journal.push_back(name() + "." + hook); }
  Journal& _journal;
  bool _updates;
};

class Lifecycle : public testing_support::EngineFixture {
 protected:
  Journal journal;
};

TEST_F(Lifecycle, TreeWakesParentFirstStartsInOrderAndDiesChildrenFirst) {
  // Registers a tree three levels deep; the copy made from it gets (Clone) added to the root's
  // name, while the children keep theirs.
  Templates::Register("LifecycleTree", [this](GameObject& root) {
    root.AddComponent<Recorder>(journal);
    GameObject& child = root.CreateChild("child");
    child.AddComponent<Recorder>(journal);
    child.CreateChild("grandchild").AddComponent<Recorder>(journal);
  });
  GameObject* root = Templates::Instantiate("LifecycleTree");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(journal, (Journal{"LifecycleTree(Clone).Awake", "LifecycleTree(Clone).OnEnable", "child.Awake",
                              "child.OnEnable", "grandchild.Awake", "grandchild.OnEnable"}));
  journal.clear();
  Step();
  EXPECT_EQ(journal, (Journal{"LifecycleTree(Clone).Start", "child.Start", "grandchild.Start"}));
  journal.clear();

  Object::Destroy(*root);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  Step();
  // OnDisable runs from the root down and OnDestroy from the deepest child up, so a parent's
  // OnDestroy comes after those of its children.
  EXPECT_EQ(journal, (Journal{"LifecycleTree(Clone).OnDisable", "child.OnDisable", "grandchild.OnDisable",
                              "grandchild.OnDestroy", "child.OnDestroy", "LifecycleTree(Clone).OnDestroy"}));
}

TEST_F(Lifecycle, ComponentCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      // Adding the component runs its Awake and OnEnable before the call returns, which is why
      // both stand ahead of "spawned" in the journal.
      GameObject::Create("late").AddComponent<Recorder>(*journal, true);
      journal->push_back("spawned");
    }
  };
  auto& spawner = GameObject::Create("spawner").AddComponent<Spawner>();
  spawner.journal = &journal;
  Step();
  EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "spawned"}))
      << "no Start, Update or LateUpdate in the frame it was created in";
  journal.clear();
  Step();
  EXPECT_EQ(journal, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnActivationAndDisabledComponentSkipsUpdates) {
  GameObject& parent = GameObject::Create("parent");
  parent.SetActive(false);
  GameObject& child = parent.CreateChild("child");
  auto& recorder = child.AddComponent<Recorder>(journal, true);
  Step();
  EXPECT_TRUE(journal.empty()) << "nothing wakes under an inactive parent";

  parent.SetActive(true);
  EXPECT_EQ(journal, (Journal{"child.Awake", "child.OnEnable"}));
  journal.clear();
  // Disabled after waking but before its first frame, the component has yet to start; Start is
  // held back until the first frame after it is enabled again.
  recorder.SetEnabled(false);
  Step();
  EXPECT_EQ(journal, (Journal{"child.OnDisable"})) << "a disabled component neither starts nor updates";
  journal.clear();
  recorder.SetEnabled(true);
  Step();
  EXPECT_EQ(journal, (Journal{"child.OnEnable", "child.Start", "child.Update", "child.LateUpdate"}));
  journal.clear();
  parent.SetActive(false);
  EXPECT_EQ(journal, (Journal{"child.OnDisable"}));
  // The child's own flag stays on when its parent is switched off; what changes is its state in
  // the hierarchy.
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
}

TEST_F(Lifecycle, HandleReadsEmptyOnceDestroyedAndFindSkipsIt) {
  struct Marker : Component {};
  GameObject& object = GameObject::Create("target");
  auto& marker = object.AddComponent<Marker>();
  Handle<GameObject> objectHandle = object;
  Handle<Marker> markerHandle = marker;
  EXPECT_EQ(Engine::FindObjectOfType<Marker>(), &marker);
  EXPECT_EQ(GameObject::Find("target"), &object);

  Object::Destroy(object);
  Step();
  // From here on the references object and marker must not be used, as what they refer to is gone;
  // the handles can still be asked and read empty.
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(markerHandle);
  EXPECT_EQ(Engine::FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(GameObject::Find("target"), nullptr);

  // A later object reusing the slot is not mistaken for the old one.
  GameObject& next = GameObject::Create("next");
  EXPECT_FALSE(objectHandle);
  EXPECT_EQ(Handle<GameObject>(next).Get(), &next);
}

TEST_F(Lifecycle, FindObjectOfTypeSkipsInactiveUnlessAsked) {
  struct Marker : Component {};
  GameObject& hidden = GameObject::Create("hidden");
  auto& marker = hidden.AddComponent<Marker>();
  hidden.SetActive(false);
  EXPECT_EQ(Engine::FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(Engine::FindObjectOfType<Marker>(true), &marker);
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
  GameObject& object = GameObject::Create("host");
  auto& first = object.AddComponent<Recorder>(journal);
  object.AddComponent<Recorder>(journal);
  journal.clear();
  Object::Destroy(first);
  Step();
  EXPECT_EQ(object.ComponentCount(), 1u);
  // Both recorders share the name host, so a count of 1 shows that just one of them was destroyed.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "host.OnDestroy"), 1);
}

TEST_F(Lifecycle, PauseReachesEveryWokenComponentAndSkipsFrames) {
  GameObject::Create("a").AddComponent<Recorder>(journal, true);
  Step();
  journal.clear();
  engine.SetPaused(true);
  // With the engine paused this moves the real clock on by 5 seconds but runs no frame. The
  // earlier Step took the default 1/64 second, so real time reads 5.015625 when the engine
  // resumes, and game time then grows by 0.25 alone.
  Step(5.0);
  engine.SetPaused(false);
  EXPECT_EQ(journal, (Journal{"a.Pause", "a.Resume"})) << "no frame runs in the background";
  EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0 / 64.0 + 5.0, 1e-9) << "resume handlers see the time away";
  double before = Time::time();
  Step(0.25);
  EXPECT_NEAR(Time::time() - before, 0.25, 1e-12) << "the time away is not a frame step";
}

TEST_F(Lifecycle, ReparentingMovesActivationWithTheObject) {
  GameObject& inactive = GameObject::Create("inactive");
  inactive.SetActive(false);
  GameObject& mover = GameObject::Create("mover");
  mover.AddComponent<Recorder>(journal);
  journal.clear();
  mover.SetParent(&inactive);
  // Moving an active object under an inactive parent disables it at once, without a Step; moving
  // it back to the root makes it active again.
  EXPECT_EQ(journal, (Journal{"mover.OnDisable"}));
  EXPECT_EQ(mover.Parent(), &inactive);
  mover.SetParent(nullptr);
  EXPECT_TRUE(mover.activeInHierarchy());
  inactive.SetParent(&inactive);
  EXPECT_EQ(inactive.Parent(), nullptr) << "an object never becomes its own ancestor";
}

}  // namespace
}  // namespace platform

/*
 * Checks when PhysicsWorld tells the listeners on two objects that their colliders have begun or
 * ceased to touch. Make gives each object a shape and a Listener, and all listeners write to the
 * fixture's one journal, so a test sees both the lines and the order of the calls. A test moves or
 * removes something, steps the engine, and then compares what Take returns. New contacts are found
 * in the fixed step, so PhysicsStep has to come between a change and the enter it causes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerListener.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

// Writes "<own object> enter|exit <other object>"; may run a reaction on enter.
class Listener : public Component, public TriggerListener {
 public:
  explicit Listener(Journal& journal) : _journal(journal) {}
  void OnTriggerEnter(Collider& other) override {
    // The line is written before the reaction runs, so whatever the reaction sets off appears
    // after it in the journal.
    _journal.push_back(name() + " enter " + other.name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit(Collider& other) override { _journal.push_back(name() + " exit " + other.name()); }

  std::function<void(Collider&)> onEnter;

 private:
  Journal& _journal;
};

class Triggers : public testing_support::EngineFixture {
 protected:
  Triggers() { GameObject::Create("physics").AddComponent<PhysicsWorld>(); }

  template <typename Shape>
  Shape& Make(const char* name, Vector3 position, bool trigger) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    auto& shape = object.AddComponent<Shape>();
    shape.isTrigger = trigger;
    object.AddComponent<Listener>(journal);
    return shape;
  }
  // One fixed step (0.02 s) per call.
  void PhysicsStep() { Step(0.02); }
  // Empties the journal as it returns it, so each check sees only what was written since the last
  // one.
  Journal Take() { return std::exchange(journal, {}); }

  Journal journal;
};

TEST_F(Triggers, EnterOnceAndExitOnceOnBothSides) {
  Make<SphereCollider>("zone", {0, 0, 0}, true).radius = 1.0f;
  BoxCollider& car = Make<BoxCollider>("car", {5, 0, 0}, false);
  PhysicsStep();
  EXPECT_TRUE(Take().empty());

  // The car's near face is now at 1.2 - 0.5 = 0.7, inside the zone's radius of 1.
  car.transform().SetPosition({1.2f, 0, 0});
  EXPECT_TRUE(Take().empty()) << "contacts are checked in the fixed step";
  PhysicsStep();
  EXPECT_EQ(Take(), (Journal{"zone enter car", "car enter zone"}));
  for (int i = 0; i < 5; ++i) PhysicsStep();
  EXPECT_TRUE(Take().empty()) << "staying inside is no new contact";

  car.transform().SetPosition({5, 0, 0});
  PhysicsStep();
  EXPECT_EQ(Take(), (Journal{"zone exit car", "car exit zone"}));
}

TEST_F(Triggers, OnlyPairsWithATriggerOnDifferentObjectsMakeContacts) {
  Make<BoxCollider>("wallA", {0, 0, 0}, false);
  // The walls overlap by half their width, so only the lack of a trigger keeps them silent.
  Make<BoxCollider>("wallB", {0.5f, 0, 0}, false);
  PhysicsStep();
  EXPECT_TRUE(Take().empty()) << "two solid colliders are no trigger contact";

  Make<SphereCollider>("zoneA", {10, 0, 0}, true);
  Make<SphereCollider>("zoneB", {10.5f, 0, 0}, true);
  BoxCollider& self = Make<BoxCollider>("self", {20, 0, 0}, true);
  // This solid sphere lies within the trigger box of the same object. On two objects the pair
  // would make a contact.
  self.gameObject().AddComponent<SphereCollider>();
  PhysicsStep();
  EXPECT_EQ(Take(), (Journal{"zoneA enter zoneB", "zoneB enter zoneA"}))
      << "two triggers touch once; an object's own colliders never touch";
}

TEST_F(Triggers, TurnedBoxesAndCornersUseTheRealShapes) {
  BoxCollider& diamond = Make<BoxCollider>("diamond", {0, 0, 0}, true);
  diamond.transform().SetRotation(Quaternion::Euler(0, 45, 0));  // corners reach 0.707 along x and z
  // The near corner is at (0.7, 0.1) in x and z. That is within the diamond's bounds of 0.707, but
  // outside its slanted side, where x + z is 0.707 and not 0.8.
  BoxCollider& box = Make<BoxCollider>("box", {1.2f, 0, 0.6f}, false);
  PhysicsStep();
  EXPECT_TRUE(Take().empty()) << "the bounding boxes overlap, the turned box does not";
  // The box's face at x = 0.5 now cuts off the diamond's corner at 0.707.
  box.transform().SetPosition({1.0f, 0, 0});
  PhysicsStep();
  EXPECT_EQ(Take(), (Journal{"diamond enter box", "box enter diamond"}));

  // The crate's corner at (10.5, 0.5) is 0.4 away along both x and z, so about 0.57 from the
  // centre of a ball with radius 0.5, though their bounding boxes overlap.
  Make<SphereCollider>("ball", {10.9f, 0, 0.9f}, true);
  BoxCollider& crate = Make<BoxCollider>("crate", {10, 0, 0}, false);
  PhysicsStep();
  EXPECT_TRUE(Take().empty()) << "the ball is 0.57 from the crate's corner";
  // The corner moves to (10.6, 0.6), 0.3 away on both axes or about 0.42, and so into the ball.
  crate.transform().SetPosition({10.1f, 0, 0.1f});
  PhysicsStep();
  EXPECT_EQ(Take(), (Journal{"ball enter crate", "crate enter ball"}));
}

TEST_F(Triggers, AContactEndsWhenEitherColliderGoes) {
  struct Case {
    const char* name;
    std::function<void(BoxCollider&)> remove;
    std::function<void(BoxCollider&)> restore;  // empty: gone for good
    Journal onRemove;
  };
  // The car's own listener hears the exit only if its object stays active. Disabling just the
  // collider leaves the listener working, so both sides are told.
  const Case cases[] = {
      {"ObjectDeactivated",
       [](BoxCollider& c) { c.gameObject().SetActive(false); },
       [](BoxCollider& c) { c.gameObject().SetActive(true); },
       {"zone exit car"}},
      {"ColliderDisabled",
       [](BoxCollider& c) { c.SetEnabled(false); },
       [](BoxCollider& c) { c.SetEnabled(true); },
       {"zone exit car", "car exit zone"}},
      {"ObjectDestroyed", [](BoxCollider& c) { Object::Destroy(c.gameObject()); }, {}, {"zone exit car"}},
  };
  Make<SphereCollider>("zone", {0, 0, 0}, true).radius = 1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new car, while the zone stays and has to be free of the previous contact.
    BoxCollider& car = Make<BoxCollider>("car", {0.5f, 0, 0}, false);
    PhysicsStep();
    EXPECT_EQ(Take(), (Journal{"zone enter car", "car enter zone"}));
    c.remove(car);
    Step(0.001);  // a frame without a fixed step: the exit does not wait for one
    EXPECT_EQ(Take(), c.onRemove);
    if (c.restore) {
      c.restore(car);
      PhysicsStep();
      EXPECT_EQ(Take(), (Journal{"zone enter car", "car enter zone"})) << "back and still inside";
      // Removes this round's car before the next is made, and Take drops the exit line that this
      // causes.
      Object::Destroy(car.gameObject());
      PhysicsStep();
      Take();
    }
  }
}

TEST_F(Triggers, AListenerMayEndTheContactItIsTold) {
  auto& zone = Make<SphereCollider>("zone", {0, 0, 0}, true);
  BoxCollider& car = Make<BoxCollider>("car", {0.5f, 0, 0}, false);
  // The zone is told first, and its reaction disables the car's collider before the car's listener
  // has its turn. The exit must then go only to the side that heard the enter.
  zone.GetComponent<Listener>()->onEnter = [](Collider& other) { other.SetEnabled(false); };
  PhysicsStep();
  EXPECT_EQ(Take(), (Journal{"zone enter car", "zone exit car"}))
      << "the car never heard of the contact, so it hears no exit either";
  EXPECT_FALSE(car.enabled());
  PhysicsStep();
  EXPECT_TRUE(Take().empty());
}

TEST_F(Triggers, ASecondWorldStaysIdle) {
  // Has to exist before the second world is added, or the message would not be captured.
  testing_support::LogCapture log;
  GameObject::Create("physics2").AddComponent<PhysicsWorld>();
  EXPECT_TRUE(log.Contains("[Physics] a second PhysicsWorld on physics2 stays idle"));
  Make<SphereCollider>("zone", {0, 0, 0}, true);
  Make<BoxCollider>("car", {0.5f, 0, 0}, false);
  PhysicsStep();
  EXPECT_EQ(Take(), (Journal{"zone enter car", "car enter zone"})) << "told once, not once per world";
}

}  // namespace
}  // namespace platform

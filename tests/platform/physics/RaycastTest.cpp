/*
 * Checks what Physics::Raycast and RaycastAll report for boxes, spheres and a ground plane: which
 * collider is met, how far along the ray and at which point. The fixture's Box and Sphere go
 * through Place, which positions the object and records it in made. A test that builds one scene
 * after another calls Clear between them, so that no shape is left to block the next ray. The
 * distances expected from boxes and spheres rest on a default shape reaching 0.5 from its centre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

constexpr Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};

class Raycasts : public testing_support::EngineFixture {
 protected:
  GameObject& Place(const char* name, Vector3 position, int layer = 0) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    made.push_back(&object);
    return object;
  }
  BoxCollider& Box(const char* name, Vector3 position, int layer = 0) {
    return Place(name, position, layer).AddComponent<BoxCollider>();
  }
  SphereCollider& Sphere(const char* name, Vector3 position, int layer = 0) {
    return Place(name, position, layer).AddComponent<SphereCollider>();
  }
  // Destroys what Place recorded and steps the engine so that the destruction takes effect. It
  // must not run after a recorded object was destroyed some other way, since made would still hold
  // its pointer.
  void Clear() {
    for (GameObject* object : made) Object::Destroy(*object);
    made.clear();
    Step();
  }
  // A miss becomes the word "nothing", so a table can expect hits and misses in the same column.
  static std::string NameOf(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->gameObject().name() : "nothing";
  }

  std::vector<GameObject*> made;
};

// The objects stand in a row on the ray, so the nearest one whose layer is in the mask must win.
// The box on layer 40 would be met first, at 2.5, if a mask could select it.
TEST_F(Raycasts, LayerMaskSelectsCollidersByTheirObjectsLayer) {
  Box("near", {0, 0, 5}, 2);
  Box("far", {0, 0, 10}, 5);
  Sphere("ball", {0, 0, 15}, 31);
  Box("strayLayer", {0, 0, 3}, 40);  // no mask has a bit for it

  struct Case {
    const char* name;
    uint32_t mask;
    float maxDistance;
    const char* expected;
    float distance;
  };
  // A face or surface lies 0.5 before its centre: near at 5 is hit at 4.5. The last two rows show
  // that the reach is inclusive, as 4.49 misses and 4.5 hits.
  const Case cases[] = {
      {"AllLayersNearestFirst", Physics::kAllLayers, Physics::kInfinity, "near", 4.5f},
      {"OnlyLayer5", Physics::LayerBit(5), Physics::kInfinity, "far", 9.5f},
      {"TopLayer31", Physics::LayerBit(31), Physics::kInfinity, "ball", 14.5f},
      {"TwoLayersNearestWins", Physics::LayerBit(5) | Physics::LayerBit(31), Physics::kInfinity, "far", 9.5f},
      {"EmptyMask", 0u, Physics::kInfinity, "nothing", 0.0f},
      {"LayerWithNothing", Physics::LayerBit(7), Physics::kInfinity, "nothing", 0.0f},
      {"JustShort", Physics::kAllLayers, 4.49f, "nothing", 0.0f},
      {"ExactlyInReach", Physics::kAllLayers, 4.5f, "near", 4.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = Physics::Raycast(kAlongZ, c.maxDistance, c.mask);
    EXPECT_EQ(NameOf(hit), c.expected);
    if (hit) {
      EXPECT_NEAR(hit->distance, c.distance, 1e-5f);
      EXPECT_NEAR(hit->point.z, c.distance, 1e-5f);
    }
  }

  // The results come back sorted by distance, and "far" between the two is left out by its layer.
  auto all = Physics::RaycastAll(kAlongZ, Physics::kInfinity, Physics::LayerBit(2) | Physics::LayerBit(31));
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->gameObject().name(), "near");
  EXPECT_EQ(all[1].collider->gameObject().name(), "ball");
  EXPECT_EQ(Physics::RaycastAll(kAlongZ, 12.0f).size(), 2u) << "the ball lies beyond 12";
}

TEST_F(Raycasts, ShapesFollowTheirTransforms) {
  struct Case {
    const char* name;
    std::function<void()> build;
    Ray ray;
    float distance;  // negative: no hit
  };
  const Case cases[] = {
      {"TurnedBoxMeetsItsEdge",
       [this] {
         // Turned by 45 degrees, the unit box points an edge at the ray. Half its diagonal is
         // sqrt(0.5), about 0.707, so the hit comes at about 4.293.
         Box("box", {0, 0, 5}).transform().SetRotation(Quaternion::Euler(0, 45, 0));
       },
       kAlongZ, 5.0f - std::sqrt(0.5f)},
      {"ScaledBox",
       [this] {
         // Scaled to a depth of 4, the box reaches 2 towards the ray: 5 - 2 = 3.
         Box("box", {0, 0, 5}).transform().SetLocalScale({1, 1, 4});
       },
       kAlongZ, 3.0f},
      {"OffCentreBox",
       [this] {
         // The centre moves to 5 + 2 = 7, and the front face to 6.5.
         Box("box", {0, 0, 5}).center = {0, 0, 2};
       },
       kAlongZ, 6.5f},
      {"ChildOfAMovedAndScaledParent",
       [this] {
         // The parent's scale applies to the child's offset and radius alike: the centre is at 10
         // - 2 * 2 = 6 and the radius is 0.5 * 2 = 1, which gives 5. The child is not in made, so
         // it has to go together with its parent.
         GameObject& parent = Place("parent", {0, 0, 10});
         parent.transform().SetLocalScale({2, 2, 2});
         GameObject& child = parent.CreateChild("child");
         child.transform().SetLocalPosition({0, 0, -2});
         child.AddComponent<SphereCollider>();
       },
       kAlongZ, 5.0f},
      {"RayStartingInsideMissesThatBox",
       [this] {
         // The box reaches 2 to each side of the origin, so the ray starts within it and must pass
         // out through its far face without a hit.
         Box("around", {0, 0, 0}).size = {4, 4, 4};
         Box("ahead", {0, 0, 8});
       },
       kAlongZ, 7.5f},
      {"UnnormalisedDirection",
       [this] {
         // The distance is in world units, not in multiples of the direction's length, which would
         // give 1.5 here.
         Sphere("ball", {0, 0, 5});
       },
       Ray{{0, 0, 0}, {0, 0, 3}}, 4.5f},
      {"ZeroDirection",
       [this] {
         Sphere("ball", {0, 0, 5});
       },
       Ray{{0, 0, 0}, {0, 0, 0}}, -1.0f},
      {"SphereBehindTheRay",
       [this] {
         Sphere("ball", {0, 0, -5});
       },
       kAlongZ, -1.0f},
      {"PassingBesideTheSphere",
       [this] {
         // The centre is 0.6 off the ray, just more than the radius of 0.5.
         Sphere("ball", {0.6f, 0, 5});
       },
       kAlongZ, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    auto hit = Physics::Raycast(c.ray);
    if (c.distance < 0) {
      EXPECT_FALSE(hit);
    } else {
      EXPECT_TRUE(hit);
      // The check above doesn't end the test on a miss, so the hit is guarded here and Clear still
      // runs before the next case.
      if (hit) {
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
      }
    }
    Clear();
  }
}

// Each object stands behind the one before it, so the name that is hit tells which of the nearer
// ones the query passed over. Triggers count as hits unless the caller asks to ignore them.
TEST_F(Raycasts, InactiveDisabledAndTriggerColliders) {
  BoxCollider& sleeping = Box("sleeping", {0, 0, 2});
  sleeping.gameObject().SetActive(false);
  BoxCollider& disabled = Box("disabled", {0, 0, 4});
  disabled.SetEnabled(false);
  BoxCollider& zone = Box("zone", {0, 0, 6});
  zone.isTrigger = true;
  Box("wall", {0, 0, 8});

  EXPECT_EQ(NameOf(Physics::Raycast(kAlongZ)), "zone");
  EXPECT_EQ(
      NameOf(Physics::Raycast(kAlongZ, Physics::kInfinity, Physics::kAllLayers, Physics::Triggers::Ignore)),
      "wall");
  // No step follows, so enabling a collider or activating its object must reach the queries at
  // once.
  disabled.SetEnabled(true);
  EXPECT_EQ(NameOf(Physics::Raycast(kAlongZ)), "disabled");
  sleeping.gameObject().SetActive(true);
  EXPECT_EQ(NameOf(Physics::Raycast(kAlongZ)), "sleeping");
  Object::Destroy(sleeping.gameObject());
  Step();
  EXPECT_EQ(NameOf(Physics::Raycast(kAlongZ)), "disabled") << "a destroyed collider is gone from the queries";
}

TEST_F(Raycasts, GroundPlaneIsSolidBelowAndEndless) {
  constexpr int kGround = 8;
  Place("ground", {0, 0, 0}, kGround).AddComponent<PlaneCollider>();
  const uint32_t ground = Physics::LayerBit(kGround);

  auto down = Physics::Raycast({{3, 10, -4}, {0, -1, 0}}, Physics::kInfinity, ground);
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->distance, 10.0f, 1e-5f);
  EXPECT_NEAR(down->point.x, 3.0f, 1e-5f);
  EXPECT_NEAR(down->point.z, -4.0f, 1e-5f);

  // The direction has unit length and falls as fast as it advances, so from a height of 10 it
  // lands 10 along x.
  const float slant = std::sqrt(0.5f);
  auto far = Physics::Raycast({{0, 10, 0}, {slant, -slant, 0}}, Physics::kInfinity, ground);
  ASSERT_TRUE(far);
  EXPECT_NEAR(far->point.x, 10.0f, 1e-4f);
  EXPECT_NEAR(far->point.y, 0.0f, 1e-4f);

  EXPECT_FALSE(Physics::Raycast({{0, -1, 0}, {0, 1, 0}}, Physics::kInfinity, ground)) << "from below";
  EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {0, 1, 0}}, Physics::kInfinity, ground)) << "looking up";
  EXPECT_FALSE(Physics::Raycast({{0, 5, 0}, {1, 0, 0}}, Physics::kInfinity, ground)) << "level";
  // The ray would meet the plane, but the mask selects only the layer next to the plane's.
  EXPECT_FALSE(
      Physics::Raycast({{0, 10, 0}, {0, -1, 0}}, Physics::kInfinity, Physics::LayerBit(kGround + 1)));
}

}  // namespace
}  // namespace platform

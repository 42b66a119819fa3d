/*
 * Builds small navigation meshes from rectangles and checks path queries, refusal of bad polygons
 * and agents walking on the mesh. Area ids become bits of a mask that says which ground a path may
 * use. In the agent tests a mesh is made current, agents are created as components, and Walk
 * alternates engine frames with mesh updates until they should have arrived.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/EngineFixture.h"

namespace platform {
namespace {

// A flat rectangle at height 0, its corners listed around the edge.
NavMeshArea Rectangle(int32_t area, float minX, float minZ, float maxX, float maxZ) {
  return {area, {{minX, 0, minZ}, {maxX, 0, minZ}, {maxX, 0, maxZ}, {minX, 0, maxZ}}};
}

// Allows areas 0, 3 and 4, so road, area 1, is left out.
constexpr uint32_t kSidewalks = (1u << 0) | (1u << 3) | (1u << 4);

// Two yards (area 0) joined by a crossing (3) that lies over a road (1) running the whole way
// between them, and an island (0) that nothing reaches.
std::unique_ptr<NavMesh> SmallTown() {
  // The crossing spans x 9 to 21 and so reaches one unit into both yards, whose facing edges are
  // at 10 and 20. The island starts at 50, twenty units past the second yard.
  return NavMesh::Build(
      {Rectangle(0, 0, 0, 10, 10), Rectangle(0, 20, 0, 30, 10), Rectangle(1, 10, -5, 20, 15),
       Rectangle(3, 9, 4, 21, 6), Rectangle(0, 50, 0, 60, 10)},
      NavMesh::Settings{});
}

TEST(NavMeshPaths, CompletePartialAndNoPathByTheAreaMask) {
  auto mesh = SmallTown();
  ASSERT_GT(mesh->PolygonCount(), 0);
  EXPECT_EQ(mesh->AreaAt({15, 0, 5}), 3) << "the crossing wins over the road it lies on";
  EXPECT_EQ(mesh->AreaAt({15, 0, -3}), 1);

  struct Case {
    const char* name;
    Vector3 to;
    uint32_t mask;
    bool found;
    NavMeshPathStatus status;
    float endX;  // where the last corner lies along x
  };
  // A partial path still counts as found and ends at the reachable edge nearest the goal: x 10
  // without the crossing, x 30 when the goal is the island. Only a goal away from the mesh gives
  // no path.
  const Case cases[] = {
      {"OverTheCrossing", {25, 0, 8}, kSidewalks, true, NavMeshPathStatus::PathComplete, 25.0f},
      // Without the crossing the road is the only way, and the mask forbids it: the path stops at
      // the first yard's edge.
      {"CrossingMaskedOut", {25, 0, 8}, 1u << 0, true, NavMeshPathStatus::PathPartial, 10.0f},
      {"OverTheRoad", {25, 0, 8}, (1u << 0) | (1u << 1), true, NavMeshPathStatus::PathComplete, 25.0f},
      {"ToTheIsland", {55, 0, 5}, kSidewalks, true, NavMeshPathStatus::PathPartial, 30.0f},
      {"OffTheMesh", {100, 0, 100}, kSidewalks, false, NavMeshPathStatus::PathInvalid, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshPath path;
    // A leftover corner from an earlier use: a failed query has to clear it, not merely leave the
    // path untouched.
    path.corners = {{1, 2, 3}};
    EXPECT_EQ(mesh->CalculatePath({2, 0, 2}, c.to, c.mask, path), c.found);
    EXPECT_EQ(path.status, c.status);
    if (!c.found) {
      EXPECT_TRUE(path.corners.empty());
      continue;
    }
    ASSERT_GE(path.corners.size(), 2u);
    EXPECT_NEAR(path.corners.front().x, 2.0f, 0.3f);
    EXPECT_NEAR(path.corners.back().x, c.endX, 0.6f);
    if (c.status == NavMeshPathStatus::PathComplete && c.mask == kSidewalks) {
      // Through the crossing's gap, never over the open road.
      for (const Vector3& corner : path.corners) {
        // Half a unit at both road edges is left out, so corners near the yards are not held to
        // the crossing's width.
        if (corner.x > 10.5f && corner.x < 19.5f) {
          EXPECT_GE(corner.z, 4.0f);
          EXPECT_LE(corner.z, 6.0f);
        }
      }
      // The ends are 23 units apart along x alone, and the straight line is about 23.8.
      EXPECT_GT(path.Length(), 23.0f);
    }
  }
  // The query that found no path is counted too.
  EXPECT_EQ(mesh->PathQueries(), std::size(cases));
}

TEST(NavMeshPaths, BadPolygonsAreRefusedByName) {
  struct Case {
    const char* name;
    std::vector<NavMeshArea> areas;
    std::string message;
  };
  // Polygons are numbered from 0 in the order given: the second case puts a good one first, so the
  // message names polygon 1.
  const Case cases[] = {
      {"Empty", {}, "navigation mesh: no walkable polygon"},
      {"AreaTooLarge",
       {Rectangle(0, 0, 0, 5, 5), Rectangle(16, 0, 0, 5, 5)},
       "navigation mesh: polygon 1 has area id 16, not 0 to 15"},
      {"NegativeArea", {Rectangle(-1, 0, 0, 5, 5)}, "navigation mesh: polygon 0 has area id -1, not 0 to 15"},
      {"TwoPoints", {{0, {{0, 0, 0}, {1, 0, 0}}}}, "navigation mesh: polygon 0 has fewer than 3 points"},
      {"NotANumber",
       {{0, {{0, 0, 0}, {1, 0, 0}, {0, 0, NAN}}}},
       "navigation mesh: polygon 0 has a point that is not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      NavMesh::Build(c.areas, NavMesh::Settings{});
      // Reached only if Build did not throw, so a mesh accepted by mistake fails the test.
      ADD_FAILURE() << "built";
    } catch (const NavMeshError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

class NavMeshAgents : public testing_support::EngineFixture {
 protected:
  NavMeshAgent& Walker(Vector3 at, bool avoid) {
    GameObject& object = GameObject::Create("Walker");
    object.transform().SetPosition(at);
    auto& agent = object.AddComponent<NavMeshAgent>();
    agent.speed = 4.0f;
    agent.areaMask = kSidewalks;
    agent.obstacleAvoidance = avoid;
    return agent;
  }
  // One engine frame, then one mesh update of the same length, so components and agents advance
  // through equal time.
  void Walk(NavMesh& mesh, int frames) {
    for (int i = 0; i < frames; ++i) {
      Step(1.0 / 60.0);
      mesh.UpdateAgents(1.0f / 60.0f);
    }
  }
};

TEST_F(NavMeshAgents, FollowTheCornersToTheEndAndLetGoWhenDisabled) {
  auto mesh = SmallTown();
  NavMesh::SetCurrent(mesh.get());
  NavMeshAgent& agent = Walker({2, 0, 2}, true);
  NavMeshPath path;
  ASSERT_TRUE(mesh->CalculatePath({2, 0, 2}, {25, 0, 8}, kSidewalks, path));
  ASSERT_TRUE(agent.SetPath(path));
  EXPECT_TRUE(agent.pathPending()) << "it has not joined the mesh yet";
  Walk(*mesh, 2);
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_EQ(mesh->AgentCount(), 1);
  const float start = agent.remainingDistance();
  EXPECT_NEAR(start, path.Length(), 0.5f);
  // The way is about 24 units, some 6 seconds at speed 4; 12 seconds leave room for slowing and
  // turning.
  Walk(*mesh, 60 * 12);
  EXPECT_LT(agent.remainingDistance(), 0.7f);
  EXPECT_NEAR(agent.transform().Position().x, 25.0f, 0.7f);
  EXPECT_NEAR(agent.transform().Position().z, 8.0f, 0.7f);

  // Disabling takes the agent off the mesh at once, with no further update. Without a path the
  // remaining distance is infinite, so it cannot be mistaken for an arrival.
  agent.SetEnabled(false);
  EXPECT_EQ(mesh->AgentCount(), 0);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());
  // Destroying the current mesh also clears the global pointer to it.
  mesh.reset();
  EXPECT_EQ(NavMesh::Current(), nullptr);
}

TEST_F(NavMeshAgents, AvoidanceSteersRoundOthersOnlyWhenOn) {
  auto mesh = NavMesh::Build({Rectangle(0, 0, 0, 30, 10)}, NavMesh::Settings{});
  NavMesh::SetCurrent(mesh.get());
  for (bool avoid : {true, false}) {
    SCOPED_TRACE(avoid ? "avoiding" : "walking through");
    // Two agents head for each other along the same line.
    NavMeshAgent& a = Walker({2, 0, 5}, avoid);
    NavMeshAgent& b = Walker({28, 0, 5}, avoid);
    a.SetDestination({28, 0, 5});
    b.SetDestination({2, 0, 5});
    float closest = 100.0f;
    // The 26 units take 6.5 seconds at speed 4, so 8 seconds suffice. The distance is sampled
    // after single frames because the agents approach by up to 8 / 60, about 0.13 units, a frame;
    // walking straight through, some sample then falls within about 0.07, below the 0.1 limit.
    for (int i = 0; i < 60 * 8; ++i) {
      Walk(*mesh, 1);
      closest = std::min(closest, (a.transform().Position() - b.transform().Position()).Magnitude());
    }
    if (avoid) {
      EXPECT_GT(closest, a.radius * 1.5f);
    } else {
      EXPECT_LT(closest, 0.1f);
    }
    EXPECT_LT(a.remainingDistance(), 0.7f);
    EXPECT_LT(b.remainingDistance(), 0.7f);
    Object::Destroy(a.gameObject());
    Object::Destroy(b.gameObject());
    // A further frame lets the destroyed agents leave the mesh, so the next pair meets nobody else
    // and the final count is 0.
    Walk(*mesh, 1);
  }
  EXPECT_EQ(mesh->AgentCount(), 0);
}

}  // namespace
}  // namespace platform

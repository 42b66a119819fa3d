/*
 * Checks the road graph and the routes that cars take over it, using small hand-built graphs whose
 * answers can be worked out on paper. The graph supplies neighbours and lane offsets; a route
 * keeps its previous, current and next crossroad and moves them on by one with each step. A route
 * first follows its parking exit list and then picks at random among the graph's candidates. North
 * is +z and east is +x throughout.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/Random.h"
#include "world/roads/RoadSystem.h"
#include "world/roads/VehicleRoute.h"

namespace brickvale {
namespace {

using platform::Vector3;

// Crossroads at the given places, joined by the given roads (pairs of ids); lane offset 1.5.
RoadSystem Graph(const std::vector<std::pair<int32_t, Vector3>>& crossroads,
                 const std::vector<std::pair<int32_t, int32_t>>& roads) {
  // All crossroads go in before the first road, because a road looks up both its ends by id. An
  // unknown id gives null, which is dereferenced here, so the roads may name only listed
  // crossroads.
  RoadSystem graph;
  graph.offset = 1.5f;
  for (const auto& [id, position] : crossroads) graph.crossroadList.emplace_back(position, id);
  for (const auto& [from, to] : roads) {
    graph.ConnectCrossroads(*graph.CrossroadByID(from), *graph.CrossroadByID(to));
  }
  return graph;
}

// The order is kept, so comparing the result also checks the order in which the graph lists its
// candidates.
std::vector<int32_t> Ids(const std::vector<const RoadSystem::Crossroad*>& crossroads) {
  std::vector<int32_t> ids;
  for (const auto* crossroad : crossroads) ids.push_back(crossroad->cross_id);
  return ids;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// A road can be used both ways: {4, 2} makes 4 a candidate when standing at 2. The crossroad come
// from is left out unless it is the only neighbour, so a car in a dead end can still leave it.
TEST(RoadGraphTest, CandidatesLeaveOutTheWayBackUnlessTheRoadEnds) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> roads;
    int32_t at;
    int32_t from;
    std::vector<int32_t> expected;
  };
  const std::vector<Case> cases{
      {"dead end turns back", {{1, 2}}, 2, 1, {1}},
      {"two roads to one neighbour name it once", {{1, 2}, {2, 1}, {2, 3}}, 2, 3, {1}},
      {"three roads: the other two, in list order", {{1, 2}, {2, 3}, {4, 2}}, 2, 3, {1, 4}},
      {"no road at all", {{1, 3}}, 2, 1, {}},
  };
  const RoadSystem base = Graph({{1, {0, 0, -10}}, {2, {0, 0, 0}}, {3, {10, 0, 0}}, {4, {0, 0, 10}}}, {});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case joins its roads on a fresh copy, so the roads of one case don't leak into the
    // next.
    RoadSystem graph = base;
    for (const auto& [a, b] : c.roads)
      graph.ConnectCrossroads(*graph.CrossroadByID(a), *graph.CrossroadByID(b));
    EXPECT_EQ(Ids(graph.PossibleNextCrossroads(c.at, c.from)), c.expected);
  }
  EXPECT_TRUE(base.PossibleNextCrossroads(2, 99).empty()) << "an unknown id gives nothing";
  EXPECT_EQ(base.CrossroadByID(99), nullptr);
}

TEST(RoadGraphTest, LaneOffsetLiesToTheRightOfTheWayOfTravel) {
  // Going north the right-hand side is +x, giving {1.5, 0, 0}; going east it is -z, giving {0, 0,
  // -1.5}. Crossroads 0 and 3 share one place, so there is no direction between them and the
  // offset must be zero.
  const RoadSystem graph = Graph({{0, {0, 0, 0}}, {1, {0, 0, 10}}, {2, {10, 0, 0}}, {3, {0, 0, 0}}}, {});
  ExpectNear(graph.Offset(*graph.CrossroadByID(0), *graph.CrossroadByID(1)), {1.5f, 0, 0});
  ExpectNear(graph.Offset(*graph.CrossroadByID(1), *graph.CrossroadByID(0)), {-1.5f, 0, 0});
  ExpectNear(graph.Offset(*graph.CrossroadByID(0), *graph.CrossroadByID(2)), {0, 0, -1.5f});
  ExpectNear(graph.Offset(*graph.CrossroadByID(0), *graph.CrossroadByID(3)), {0, 0, 0});
}

// The next id is the largest in use plus one, not the count: crossroads 0, 3 and 5 give 6. An
// empty graph starts at 0.
TEST(RoadGraphTest, EditorIdsFollowTheLargestInUse) {
  RoadSystem graph;
  EXPECT_EQ(graph.NextCrossID(), 0);
  EXPECT_EQ(graph.NextRoadID(), 0);
  graph = Graph({{0, {}}, {3, {}}, {5, {}}}, {{0, 3}, {3, 5}});
  EXPECT_EQ(graph.NextCrossID(), 6);
  EXPECT_EQ(graph.NextRoadID(), 2);

  // The new crossroad stands one unit along x from the given one and is joined to it by a road of
  // its own.
  graph.AddCrossroad(*graph.CrossroadByID(5));
  ASSERT_NE(graph.CrossroadByID(6), nullptr);
  ExpectNear(graph.CrossroadByID(6)->position, {1, 0, 0});
  EXPECT_EQ(Ids(graph.PossibleNextCrossroads(6, 6)), std::vector<int32_t>{5});
  // Roads 0-3 and 3-5 go with the crossroad, leaving only the road from 5 to 6 added above.
  graph.DeleteCrossroad(*graph.CrossroadByID(3));
  EXPECT_EQ(graph.roadList.size(), 1u) << "both roads of crossroad 3 go with it";
  EXPECT_EQ(graph.CrossroadByID(3), nullptr);
}

// A plus-shaped crossing at the origin, arms 10 long: 1 south, 2 east, 3 north, 4 west.
RoadSystem Crossing() {
  return Graph({{0, {0, 0, 0}}, {1, {0, 0, -10}}, {2, {10, 0, 0}}, {3, {0, 0, 10}}, {4, {-10, 0, 0}}},
               {{0, 1}, {0, 2}, {0, 3}, {0, 4}});
}

// The expected points combine the lane offsets of the way in and the way out. Coming north the
// lane is at x = 1.5. Leaving east adds z = -1.5, leaving west adds z = 1.5, and going back adds x
// = -1.5, which cancels to the centre. Straight on both lanes agree, and the offset counts once,
// not as 3.
TEST(RoadGraphTest, DestinationIsTheLaneCornerOnATurnAndTheLaneBeforeTheCrossingStraightOn) {
  struct Case {
    const char* name;
    int32_t next;
    Vector3 expected;
  };
  const std::vector<Case> cases{
      {"right turn: the lane corner", 2, {1.5f, 0, -1.5f}},
      {"straight on: the lane point before the centre", 3, {1.5f, 0, 0}},
      {"left turn: the far lane corner", 4, {1.5f, 0, 1.5f}},
      {"turning back: the centre", 1, {0, 0, 0}},
  };
  const RoadSystem graph = Crossing();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Driving north from 1 to the crossing, then on to `next`: the exit list spells the route out.
    VehicleRoute route;
    route.parkingExitPoints = {1, 0, c.next};
    // The first step takes the route to 1 with 0 next; the second moves it to 0 with 1 behind it,
    // so all three crossroads are known when the destination is checked.
    ASSERT_TRUE(route.SetNextCross(graph));
    ASSERT_TRUE(route.SetNextCross(graph));
    EXPECT_EQ(route.PreviousCrossId(), 1);
    EXPECT_EQ(route.CurrentCrossId(), 0);
    EXPECT_EQ(route.NextCrossId(), c.next);
    ExpectNear(route.DestinationPoint(), c.expected);
  }
}

TEST(RoadGraphTest, ACarDrivesItsExitListInOrderThenRoamsWithoutTurningBack) {
  // 7 - 8 - 9 on a line, and at 9 a fork to 10 and 11.
  const RoadSystem graph =
      Graph({{7, {0, 0, 0}}, {8, {0, 0, 10}}, {9, {0, 0, 20}}, {10, {10, 0, 20}}, {11, {-10, 0, 20}}},
            {{7, 8}, {8, 9}, {9, 10}, {9, 11}});
  VehicleRoute route;
  route.parkingExitPoints = {7, 8, 9};
  std::vector<std::pair<int32_t, int32_t>> steps;
  // Two steps use up the list's pairs 7-8 and 8-9; the third has to choose for itself, and either
  // fork is accepted.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(route.SetNextCross(graph));
    steps.emplace_back(route.CurrentCrossId(), route.NextCrossId());
  }
  EXPECT_EQ(steps[0], std::make_pair(7, 8));
  EXPECT_EQ(steps[1], std::make_pair(8, 9));
  EXPECT_EQ(steps[2].first, 9);
  EXPECT_TRUE(steps[2].second == 10 || steps[2].second == 11);

  // At the fork each way comes up about as often, and never the way back to 8.
  platform::Random::InitState(3);
  std::map<int32_t, int> picks;
  for (int i = 0; i < 2000; ++i) {
    // A new route for each pick starts from the same state, arriving at 9 from 8. The fixed seed
    // makes the counts repeatable, and the tolerance of 100 is more than four standard deviations
    // for 2000 even picks.
    VehicleRoute fork;
    fork.parkingExitPoints = {8, 9};
    ASSERT_TRUE(fork.SetNextCross(graph));
    ASSERT_TRUE(fork.SetNextCross(graph));
    ++picks[fork.NextCrossId()];
  }
  EXPECT_EQ(picks.count(8), 0u);
  EXPECT_NEAR(picks[10], 1000, 100);
  EXPECT_NEAR(picks[11], 1000, 100);
}

// The check returns an empty text for a usable list, or else the first reason it can't be driven.
// Stepping reports a refusal by returning false and leaves the route as it was.
TEST(RoadGraphTest, ExitListsThatCannotBeDrivenAreNamedAndAFailedStepChangesNothing) {
  const RoadSystem graph = Graph({{1, {0, 0, 0}}, {2, {0, 0, 10}}, {3, {5, 0, 5}}}, {{1, 2}});
  EXPECT_EQ(VehicleRoute::CheckExitPoints({1, 2}, graph), "");
  EXPECT_EQ(VehicleRoute::CheckExitPoints({1}, graph), "needs at least two exit crossroads");
  EXPECT_EQ(VehicleRoute::CheckExitPoints({}, graph), "needs at least two exit crossroads");
  EXPECT_EQ(VehicleRoute::CheckExitPoints({1, 9}, graph), "exit crossroad 9 is not on the road graph");
  EXPECT_EQ(VehicleRoute::CheckExitPoints({1, 3}, graph), "exit crossroad 3 has no road");

  VehicleRoute oneExit;
  oneExit.parkingExitPoints = {1};
  EXPECT_FALSE(oneExit.SetNextCross(graph));
  // An exit point of -1 means the car has not left its parking place; the first successful step
  // makes it 0.
  EXPECT_EQ(oneExit.CurrentExitPoint(), -1);

  // Onto 3, which no road leaves: the step is refused and the car keeps heading for 3.
  VehicleRoute stranded;
  stranded.parkingExitPoints = {1, 3};
  // This step succeeds although no road joins 1 and 3, since the exit list is followed as given;
  // the lack of a road only stops the step after it.
  ASSERT_TRUE(stranded.SetNextCross(graph));
  const Vector3 before = stranded.DestinationPoint();
  EXPECT_FALSE(stranded.SetNextCross(graph));
  EXPECT_EQ(stranded.CurrentCrossId(), 1);
  EXPECT_EQ(stranded.NextCrossId(), 3);
  EXPECT_EQ(stranded.CurrentExitPoint(), 0);
  ExpectNear(stranded.DestinationPoint(), before);
}

TEST(RoadGraphTest, ATeleportLeavesTheExitListBehind) {
  const RoadSystem graph = Crossing();
  VehicleRoute route;
  route.parkingExitPoints = {1, 0, 2};
  // Still parked, the next choice would be the exit list's; placed between 4 and 0 it roams from there.
  ASSERT_TRUE(route.Teleport(graph, 4, 0));
  // The exit point jumps to 2, the last index of the three-entry list, which marks the list as
  // used up. The next crossroad is then picked from 1, 2 and 3, leaving out 4 as the way back.
  EXPECT_EQ(route.CurrentExitPoint(), 2);
  EXPECT_EQ(route.PreviousCrossId(), 4);
  EXPECT_EQ(route.CurrentCrossId(), 0);
  EXPECT_NE(route.NextCrossId(), 4);
  // Crossroad 77 is not on the graph, so the teleport is refused before it alters the route.
  EXPECT_FALSE(route.Teleport(graph, 4, 77));
  EXPECT_EQ(route.CurrentCrossId(), 0) << "a refused teleport keeps the route";
}

}  // namespace
}  // namespace brickvale

/*
 * Drives cars along a small made-up road with real physics steps and checks how they brake, speed
 * up, take corners, get unstuck and ask for speech bubbles. The fixture sets up the physics and
 * the road graph first; its helpers then build cars from parts, set one at a chosen gap ahead of
 * another and step time. A test double stands in for the bubble and records what the cars ask of
 * it, so moods are read from its lists and motion from the car's speed, lights and position. The
 * last test checks the curve arithmetic by itself, without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SpeechBubble.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "progression/TutorialProgress.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "world/WorldLayers.h"
#include "world/roads/RoadNetwork.h"
#include "world/traffic/BezierMove.h"
#include "world/traffic/TutorialPedestrian.h"
#include "world/traffic/VehicleObject.h"

namespace brickvale {
namespace {

using platform::GameObject;
using platform::Vector3;

// Shows whatever it is asked for while no bubble is up (whatever the chance), and notes each ask.
class TestBubble : public platform::Component, public SpeechBubble {
 public:
  // The ask is noted before the check on `up`, so `asked` also holds requests that were turned
  // down, while `shown` holds only those that went up.
  bool ShowQuote(QuoteType quoteType, float chancesRatio) override {
    asked.emplace_back(quoteType, chancesRatio);
    if (up) return false;
    up = true;
    shown.push_back(quoteType);
    return true;
  }
  // Texts are kept only when shown, and do not enter `asked`. The hide time is ignored: a bubble
  // here does not time out.
  bool ShowQuote(const std::string& quote, float /*hideIn*/) override {
    if (up) return false;
    up = true;
    texts.push_back(quote);
    return true;
  }
  bool CanShow() const override { return !up; }
  int Shown(QuoteType quoteType) const {
    return static_cast<int>(std::count(shown.begin(), shown.end(), quoteType));
  }

  // Nothing in this class lowers it again; a test that expects a second bubble has to clear it by
  // hand.
  bool up = false;
  std::vector<QuoteType> shown;
  std::vector<std::pair<QuoteType, float>> asked;
  std::vector<std::string> texts;
};

// Cars on a long street running north, on the engine's own physics: one fixed step of 0.02 s a frame.
class VehicleObjectTest : public testing_support::EngineFixture {
 protected:
  static constexpr double kStep = 0.02;
  static constexpr float kCarLength = 2.4f;

  // The defaults make a complete car. The set-up test spoils one part per case, so the error it
  // finds can be traced to that part.
  struct CarParts {
    int32_t id = 1;
    std::vector<int32_t> exits{2, 3};
    bool renderer = true;
    bool lights = true;
    bool bubble = true;
  };

  // Crossroads 1, 2 and 3 lie at z = 0, 200 and 400, joined 1-2 and 2-3. The offset of 1.5 puts
  // the northbound lane at x = 1.5, which is why the tests start their cars there. The network has
  // to exist before any car is made, since a car's exits are checked against its graph.
  VehicleObjectTest() {
    platform::Time::SetFixedDeltaTime(kStep);
    GameObject::Create("Physics").AddComponent<platform::PhysicsWorld>();
    RoadSystem roads;
    roads.offset = 1.5f;
    roads.crossroadList = {{{0, 0, 0}, 1}, {{0, 0, 200}, 2}, {{0, 0, 400}, 3}};
    roads.ConnectCrossroads(roads.crossroadList[0], roads.crossroadList[1]);
    roads.ConnectCrossroads(roads.crossroadList[1], roads.crossroadList[2]);
    GameObject::Create("Roads").AddComponent<RoadNetwork>(std::move(roads));
  }

  // A car as the city builds one: solid box and citizens' trigger on the car, body and lights below.
  VehicleObject& MakeCar(const std::string& name, Vector3 position) {
    return MakeCar(name, position, CarParts{});
  }
  VehicleObject& MakeCar(const std::string& name, Vector3 position, const CarParts& parts) {
    GameObject& car = GameObject::Create(name);
    car.SetLayer(WorldLayers::kVehicle);
    car.transform().SetPosition(position);
    auto& solid = car.AddComponent<platform::BoxCollider>();
    solid.size = {1.2f, 1.5f, kCarLength};
    solid.center = {0, 0.75f, 0};
    auto& sensor = car.AddComponent<platform::BoxCollider>();
    sensor.isTrigger = true;
    sensor.size = {1.2f, 1.5f, 1.5f};
    // Starts flush with the solid box's front: the centre is at 1.2 + 0.75 = 1.95, so the trigger
    // covers 1.2 to 2.7 ahead of the car's middle.
    sensor.center = {0, 0.75f, kCarLength * 0.5f + 0.75f};
    GameObject& body = car.CreateChild("Body");
    auto& renderer = body.AddComponent<platform::MeshRenderer>();
    GameObject& lights = body.CreateChild("Lights");
    // Added before the VehicleObject, whose complaint about a missing bubble is expected in the
    // log by the time MakeCar returns.
    if (parts.bubble) car.AddComponent<TestBubble>();
    return car.AddComponent<VehicleObject>(parts.id, parts.renderer ? &renderer : nullptr, parts.exits,
                                           parts.lights ? &lights : nullptr);
  }
  // A driving car at `position` heading north at `speed`, cruising at `baseSpeed`.
  VehicleObject& DrivingCar(const std::string& name, Vector3 position, float speed, float baseSpeed) {
    VehicleObject& car = MakeCar(name, position);
    // Drive() comes first, so the two speeds set after it are the ones the test starts from.
    car.Drive();
    car.SetBaseSpeed(baseSpeed);
    car.currentSpeed = speed;
    return car;
  }
  // A parked car whose rear is `gap` ahead of `car`'s middle, as its probe measures it.
  VehicleObject& CarAhead(VehicleObject& car, float gap, float speed) {
    // It is not told to drive, so it stays where it is put; its speed is just a number for the car
    // behind to read.
    VehicleObject& ahead = MakeCar("Ahead", {});
    PlaceAhead(ahead, car, gap);
    ahead.currentSpeed = speed;
    return ahead;
  }
  static void PlaceAhead(VehicleObject& ahead, VehicleObject& car, float gap) {
    // Half a length is added because the position is the car's middle: a gap of 3.4 puts the
    // middle at 4.6 and the rear at 3.4. The offset is along world z, so it only suits a car
    // heading north.
    ahead.transform().SetPosition(car.transform().Position() + Vector3{0, 0, gap + kCarLength * 0.5f});
  }
  // Needs a car made with its bubble, as the component is dereferenced straight away.
  static TestBubble& Bubble(VehicleObject& car) { return *car.gameObject().GetComponent<TestBubble>(); }
  static bool LightsOn(VehicleObject& car) { return car.lights->activeSelf(); }
  // Steps whole frames until `time` is reached. The 1e-9 absorbs rounding in the summed clock,
  // which could otherwise cost one frame too many.
  void StepUntil(double time) {
    while (platform::Time::time() + 1e-9 < time) Step(kStep);
  }
};

TEST_F(VehicleObjectTest, ASetUpGapIsNamedAndTheCarStaysParked) {
  struct Case {
    const char* name;
    CarParts parts;
    std::string error;
  };
  const std::vector<Case> cases{
      {"no slot id", {.id = -1}, "You have to setup buildingId first on Car"},
      {"no body", {.renderer = false}, "You have to setup vehicleRenderer first on Car"},
      {"one exit", {.exits = {2}}, "You have to setup parking exit points first on Car"},
      {"no exits", {.exits = {}}, "You have to setup parking exit points first on Car"},
      {"exit off the graph",
       {.exits = {2, 9}},
       "You have to setup parking exit points first on Car (exit crossroad 9 is not on the road graph)"},
      {"no lights", {.lights = false}, "You have to setup lights exit points first on Car"},
      {"no bubble", {.bubble = false}, "You have to setup quote first on Car"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    VehicleObject& car = MakeCar("Car", {}, c.parts);
    EXPECT_TRUE(log.Contains("[VehicleObject] " + c.error)) << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(car.Configured());
    // Called on purpose on the incomplete car: the request must come to nothing, even after a
    // frame has run.
    car.Drive();
    Step(kStep);
    EXPECT_FALSE(car.Driving);
    platform::Object::Destroy(car.gameObject());
    Step(kStep);
  }
}

// The three gaps bracket two limits: between 3.4 and 3.6 the car stops copying the other's speed,
// and between 3.6 and 4.2 it stops noticing it.
TEST_F(VehicleObjectTest, ASlowerCarCloseAheadSetsTheSpeedThenBothBrake) {
  struct Case {
    const char* name;
    float gap;
    float expectedSpeed;
    bool braking;
  };
  // Speed 8, the car ahead at 4: each physics step brakes by 2 x 0.02 or accelerates by 5 x 0.02.
  const std::vector<Case> cases{
      {"3.4 ahead: takes the other's speed, then brakes", 3.4f, 4.0f - 0.04f, true},
      {"3.6 ahead: only brakes", 3.6f, 8.0f - 0.04f, true},
      {"beyond the probe: accelerates", 4.2f, 8.0f + 0.1f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A base speed of 10 leaves room above 8, so the third case can show the car accelerating to
    // 8.1.
    VehicleObject& car = DrivingCar("Car", {1.5f, 0, 0}, 8.0f, 10.0f);
    VehicleObject& ahead = CarAhead(car, c.gap, 4.0f);
    Step(kStep);
    EXPECT_NEAR(car.currentSpeed, c.expectedSpeed, 1e-4f);
    EXPECT_EQ(LightsOn(car), c.braking);
    // Both cars go and a frame passes before the next case puts its own pair on the same spot,
    // where a leftover would be in the probe's way.
    platform::Object::Destroy(car.gameObject());
    platform::Object::Destroy(ahead.gameObject());
    Step(kStep);
  }
}

TEST_F(VehicleObjectTest, AfterABrakeTheCarWaitsAQuarterSecondThenAcceleratesUpToItsBaseSpeed) {
  VehicleObject& car = DrivingCar("Car", {1.5f, 0, 0}, 5.0f, 6.0f);
  VehicleObject& ahead = CarAhead(car, 3.6f, 5.0f);
  Step(kStep);
  const double braked = platform::Time::time();
  // One braking step: 5 - 2 x 0.02 = 4.96.
  ASSERT_NEAR(car.currentSpeed, 4.96f, 1e-4f);
  // With the road clear, only the wait after braking can still hold the speed down.
  ahead.gameObject().SetActive(false);

  StepUntil(braked + 0.24);
  EXPECT_NEAR(car.currentSpeed, 4.96f, 1e-4f) << "held for 0.25 s";
  EXPECT_FALSE(LightsOn(car));
  StepUntil(braked + 0.3);
  EXPECT_GT(car.currentSpeed, 4.96f);
  // At most 0.06 s of the 0.3 s lies past the wait, so the gain is at most 5 x 0.06 = 0.3.
  EXPECT_LT(car.currentSpeed, 4.96f + 5.0f * 0.06f + 1e-4f);
  // By now 0.75 s of acceleration would have added 3.75 and brought the car to about 8.7, so a
  // reading of 6 shows the cap at work.
  StepUntil(braked + 1.0);
  EXPECT_FLOAT_EQ(car.currentSpeed, 6.0f) << "never past the base speed";
}

TEST_F(VehicleObjectTest, FiveHoldUpsWithinTenSecondsMakeTheCarAngryOnce) {
  struct Case {
    const char* name;
    std::vector<double> holdUps;
    int angry;
  };
  const std::vector<Case> cases{
      {"every 2 s", {0, 2, 4, 6, 8}, 1},
      {"spread over 12 s", {0, 3, 6, 9, 12}, 0},
      {"the queue starts afresh after anger", {0, 2, 4, 6, 8, 8.5}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VehicleObject& car = DrivingCar("Car", {1.5f, 0, 0}, 6.0f, 6.0f);
    VehicleObject& ahead = MakeCar("Ahead", {});
    ahead.gameObject().SetActive(false);
    const double start = platform::Time::time() + 1.0;
    for (double at : c.holdUps) {
      // Driving freely up to it, then a car close ahead for one step: one hold-up.
      StepUntil(start + at);
      // Placed afresh each time, because the car has driven on since the last hold-up.
      PlaceAhead(ahead, car, 3.0f);
      ahead.gameObject().SetActive(true);
      Step(kStep);
      ahead.gameObject().SetActive(false);
      // Lowered after every hold-up; otherwise a bubble still up would refuse a second anger and
      // the count of one would prove nothing.
      Bubble(car).up = false;
    }
    EXPECT_EQ(Bubble(car).Shown(QuoteType::Angry), c.angry);
    if (c.angry > 0) {
      ASSERT_FALSE(Bubble(ahead).asked.empty());
      EXPECT_EQ(Bubble(ahead).asked.back(), std::make_pair(QuoteType::Laugh, 0.25f))
          << "the one ahead may laugh";
    }
    platform::Object::Destroy(car.gameObject());
    platform::Object::Destroy(ahead.gameObject());
    Step(kStep);
  }
}

TEST_F(VehicleObjectTest, ACitizenInTheTriggerBrakesTheCarAndFiveInTenSecondsWorryIt) {
  VehicleObject& car = DrivingCar("Car", {1.5f, 0, 0}, 8.0f, 8.0f);
  GameObject& walker = GameObject::Create("Citizen");
  walker.AddComponent<platform::SphereCollider>().radius = 0.3f;
  // The middle of the trigger, worked out anew at each call as the car moves. At speed 8 the car
  // covers 0.16 a step, so a walker put here is still inside two steps later.
  auto inFront = [&] { return car.transform().Position() + Vector3{0, 0.75f, kCarLength * 0.5f + 0.75f}; };

  // Another layer than the citizens' is nothing to brake for.
  walker.transform().SetPosition(inFront());
  Step(kStep);
  Step(kStep);
  EXPECT_FALSE(LightsOn(car));
  EXPECT_FLOAT_EQ(car.currentSpeed, 8.0f);

  walker.SetLayer(WorldLayers::kPerson);
  // Switched off for a frame after the change of layer, so that each switching on below counts as
  // a new entry.
  walker.SetActive(false);
  Step(kStep);
  // Each round takes about 1.04 s, so all five entries fit well inside the ten seconds.
  for (int entry = 0; entry < 5; ++entry) {
    walker.transform().SetPosition(inFront());
    walker.SetActive(true);
    // Read again each round, since the car picks up speed in the pause between entries.
    const float before = car.currentSpeed;
    Step(kStep);
    Step(kStep);
    EXPECT_LT(car.currentSpeed, before) << "entry " << entry;
    EXPECT_TRUE(LightsOn(car));
    if (entry < 4) {
      EXPECT_EQ(Bubble(car).Shown(QuoteType::Worry), 0) << "entry " << entry;
    }
    walker.SetActive(false);
    StepUntil(platform::Time::time() + 1.0);
  }
  EXPECT_EQ(Bubble(car).Shown(QuoteType::Worry), 1);
  EXPECT_EQ(Bubble(car).asked.back(), std::make_pair(QuoteType::Worry, 0.75f));
}

// The first play's tutorial, running: what a car reads of it.
class RunningTutorial : public TutorialProgress {
 public:
  // Registers itself as the running tutorial and clears the pointer on destruction, so later tests
  // do not read an object that is gone.
  RunningTutorial() { instance = this; }
  ~RunningTutorial() { instance = nullptr; }
};

TEST_F(VehicleObjectTest, WithNobodyInTownACarStopsForTheTutorialsCustomerForOneAndAHalfSeconds) {
  RunningTutorial tutorial;
  VehicleObject& car = DrivingCar("Car", {1.5f, 0, 0}, 6.0f, 6.0f);
  GameObject& customer = GameObject::Create("Customer");
  customer.AddComponent<TutorialPedestrian>();
  // The collider sits on a child while the TutorialPedestrian is on the parent, so the car has to
  // recognise the customer from a part of its body.
  GameObject& body = customer.CreateChild("Body");
  body.AddComponent<platform::SphereCollider>().radius = 0.5f;
  customer.transform().SetPosition({1.5f, 1.0f, 9.0f});
  Step(kStep);
  const double stopped = platform::Time::time();
  EXPECT_TRUE(LightsOn(car));
  ASSERT_EQ(Bubble(car).texts.size(), 1u) << "the mad face";
  // Gone at once, yet the car waits out its stop before it looks again.
  customer.SetActive(false);
  StepUntil(stopped + 1.5);
  EXPECT_TRUE(LightsOn(car));
  // Braking at 2 for the full 1.5 s takes off about 3; asking for 1.4 s worth, a speed below 3.2,
  // leaves some slack.
  EXPECT_LT(car.currentSpeed, 6.0f - 2.0f * 1.4f);
  StepUntil(stopped + 1.6);
  EXPECT_FALSE(LightsOn(car)) << "the road is clear when it looks again";

  // Once the town has citizens, or the tutorial is over, the customer is nobody to stop for.
  tutorial.Done = true;
  customer.SetActive(true);
  // Nearer than the 9 units at which the car stopped before, so distance cannot be why it now
  // drives on.
  customer.transform().SetPosition(car.transform().Position() + Vector3{0, 1.0f, 8.0f});
  Step(kStep);
  Step(kStep);
  EXPECT_FALSE(LightsOn(car));
}

TEST_F(VehicleObjectTest, AStuckCarDrivesThroughWhatHoldsItUntilItMovesAgain) {
  VehicleObject& car = DrivingCar("Car", {1.5f, 0, 0}, 0.5f, 6.0f);
  CarAhead(car, 2.0f, 0.0f);
  // -1 means not seen yet. The 30 s limit ends the loop if the car stays stuck, and the checks
  // below then fail.
  double stuckAt = -1.0, throughAt = -1.0;
  const double start = platform::Time::time();
  while (platform::Time::time() < start + 30.0 && throughAt < 0.0) {
    Step(kStep);
    if (stuckAt < 0.0 && car.ForceMove()) stuckAt = platform::Time::time() - start;
    // The car ahead has its rear at 2 and its front at 2 + 2.4 = 4.4; beyond that, this car's
    // middle has passed all of it.
    if (car.transform().Position().z > 2.0f + kCarLength) throughAt = platform::Time::time() - start;
  }
  ASSERT_GE(stuckAt, 0.0) << "it stood still between two checks";
  EXPECT_LT(stuckAt, 1.6) << "two checks are at most 1.5 s apart";
  EXPECT_GE(throughAt, 0.0) << "it drove on through the car that held it";
}

TEST_F(VehicleObjectTest, ACurveStartsWithinTwoUnitsOfTheLanePointAndOnlyOnce) {
  // Heading for the lane point (1.5, 0, 200) at crossroad 2.
  VehicleObject& car = DrivingCar("Car", {1.5f, 0, 198.1f}, 6.0f, 6.0f);
  EXPECT_FALSE(car.BezierActive());
  // The car is 1.9 short of the lane point, just inside the limit of 2, so the first step begins
  // the curve.
  Step(kStep);
  EXPECT_TRUE(car.BezierActive());
  EXPECT_EQ(car.Route().CurrentCrossId(), 3) << "the route stepped once, onto the crossroad after";
  Step(kStep);
  EXPECT_EQ(car.Route().CurrentCrossId(), 3) << "no second curve while one runs";
}

TEST_F(VehicleObjectTest, ATeleportMidCurveDropsTheCurveAndTheExitList) {
  VehicleObject& car = DrivingCar("Car", {1.5f, 0, 198.5f}, 6.0f, 6.0f);
  Step(kStep);
  ASSERT_TRUE(car.BezierActive());
  // z = 50 lies on the stretch between crossroads 1 and 2, far from the curve begun near 200.
  car.SetCarPosition({1.5f, 0, 50.0f}, 1, 2);
  EXPECT_FALSE(car.BezierActive());
  // The exits are {2, 3}, so 1 is the last index.
  EXPECT_EQ(car.Route().CurrentExitPoint(), 1) << "past the exit list: the car roams from here";
  // Crossroad 2 joins only 1 and 3, so a car coming from 1 has just 3 to go on to.
  EXPECT_EQ(car.Route().NextCrossId(), 3);
  Step(kStep);
  const Vector3 at = car.transform().Position();
  EXPECT_NEAR(at.x, 1.5f, 1e-3f);
  EXPECT_GT(at.z, 50.0f);
  // One step at speed 6 covers about 0.12, so half a unit is ample room; the old curve would put
  // the car near 200.
  EXPECT_LT(at.z, 50.5f) << "driving on from where it was put, not back on the old curve";
}

TEST_F(VehicleObjectTest, ACurveOfNoLengthEndsAtOnce) {
  // Two crossroads on one spot: the lane point, the corner and the curve's end all coincide.
  RoadNetwork::instance->roadSystem.crossroadList.push_back({{0, 0, 0}, 4});
  // Both ends are looked up by id after the push_back, which may move the list's elements and
  // leave earlier references dangling.
  RoadNetwork::instance->roadSystem.ConnectCrossroads(*RoadNetwork::instance->roadSystem.CrossroadByID(1),
                                                      *RoadNetwork::instance->roadSystem.CrossroadByID(4));
  VehicleObject& car = MakeCar("Car", {0, 0, 0}, {.exits = {1, 4}});
  car.Drive();
  car.currentSpeed = 0.0f;
  // Held to a standstill by a car ahead, so the curve would advance by 0 / 0.
  CarAhead(car, 2.0f, 0.0f);
  Step(kStep);
  EXPECT_FALSE(car.BezierActive());
  const Vector3 at = car.transform().Position();
  // 0 / 0 gives NaN, which would spread into the position and stay there; isfinite catches it.
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.z));
}

TEST(BezierMoveTest, TheCurveRunsFromItsStartPastTheCornerToItsEnd) {
  // The curve's end lies 2 units from the corner towards the next destination, or at the
  // destination itself if that is nearer.
  EXPECT_EQ(BezierMove::CalculateP0({0, 0, 0}, {}, {10, 0, 0}), (Vector3{2, 0, 0}));
  EXPECT_EQ(BezierMove::CalculateP0({0, 0, 0}, {}, {1.5f, 0, 0}), (Vector3{1.5f, 0, 0}))
      << "clamped to the destination";
  const Vector3 p0{2, 0, 0}, p1{0, 0, 0}, p2{0, 0, -2};
  // The parameter runs from p2 to p0: 0 gives the start, p2, and 1 the end, p0.
  EXPECT_EQ(BezierMove::Bezier(p0, p1, p2, 0.0f), p2);
  EXPECT_EQ(BezierMove::Bezier(p0, p1, p2, 1.0f), p0);
  // Halfway, the weights are 0.25, 0.5 and 0.25: x = 0.25 x 2 = 0.5 and z = 0.25 x -2 = -0.5.
  const Vector3 half = BezierMove::Bezier(p0, p1, p2, 0.5f);
  EXPECT_FLOAT_EQ(half.x, 0.5f);
  EXPECT_FLOAT_EQ(half.z, -0.5f);
  // Ten chords of a straight "curve" add up to its length.
  EXPECT_NEAR(BezierMove::BezierLength({0, 0, 4}, {0, 0, 2}, {0, 0, 0}), 4.0f, 1e-5f);
  // The limit is strict: exactly 2 units away is still too far.
  EXPECT_TRUE(BezierMove::ShouldStartBezierMove(1.9f));
  EXPECT_FALSE(BezierMove::ShouldStartBezierMove(2.0f));
}

}  // namespace
}  // namespace brickvale

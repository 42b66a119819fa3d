#include <gtest/gtest.h>

#include <string>

#include "economy/BuildingsManager.h"
#include "economy/BusinessesManager.h"
#include "economy/CityFixture.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "progression/UpgradesManager.h"
#include "services/settings/SettingsManager.h"
#include "world/navigation/NavmeshPathManager.h"
#include "world/people/CitizenAnimator.h"
#include "world/people/PersonObject.h"
#include "world/people/PersonPool.h"
#include "world/people/WalkingPersonObject.h"

namespace brickvale {
namespace {

// The first city with its first house, store and car bought, and the citizen pool of the running
// game: real maps, a real navigation mesh.
class Citizens : public testing::CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    BuyFirstBuildings();
    StepFrames(2, kFrame);
  }
  static PersonPool& Pool() { return *PersonPool::Instance; }
  static HouseData& FirstHouse() { return HousesManager::Instance->Houses.front(); }
  static std::string BodyOf(const platform::GameObject& citizen) {
    return citizen.FindChild("Body")->GetComponent<platform::MeshRenderer>()->mesh->name();
  }
  // Steps until the citizen's walk ends, at most `seconds`.
  template <typename Citizen>
  void StepUntilArrived(const Citizen& citizen, double seconds) {
    for (double t = 0; t < seconds && citizen._moving; t += kFrame) Step(kFrame);
  }
};

TEST_F(Citizens, RingsUseTheTemplatesInTurnAndTakeOverTheOldestSlot) {
  const int32_t house = FirstHouse().ID;
  for (int i = 0; i < 4; ++i) Pool().SpawnPerson(house);
  EXPECT_EQ(BodyOf(Pool().People[0]->gameObject()), "Citizen.Man.Body");
  EXPECT_EQ(BodyOf(Pool().People[1]->gameObject()), "Citizen.Woman.Body");
  EXPECT_EQ(BodyOf(Pool().People[2]->gameObject()), "Citizen.Child.Body");
  EXPECT_EQ(BodyOf(Pool().People[3]->gameObject()), "Citizen.Man.Body");
  EXPECT_EQ(Pool().MadeCount(), 4);
  EXPECT_EQ(People().RunningPeople, 4);

  for (size_t i = 4; i < PersonPool::kPeople; ++i) Pool().SpawnPerson(house);
  PersonObject* first = Pool().People[0];
  EXPECT_EQ(People().RunningPeople, 800);
  // The 801st takes over slot 0, still on its way: it is counted once, not twice.
  Pool().SpawnPerson(house);
  EXPECT_EQ(Pool().People[0], first);
  EXPECT_EQ(Pool().MadeCount(), 800);
  EXPECT_EQ(Pool().ArrivingCount(), 800);
  EXPECT_EQ(People().RunningPeople, 800);
  EXPECT_TRUE(first->OnItsWay());
}

TEST_F(Citizens, AnArrivalRunsToItsDoorWhileTheRunningBonusPaysAndIsGoneInside) {
  // Research makes every citizen on the way worth a share of income.
  UpgradesManager::instance->C_BonusPerRunningPercent.Value = 10.0;
  const int32_t house = FirstHouse().ID;
  const double bonusBefore = BusinessesManager::Instance->CalculateBonusPerRunning();
  Pool().SpawnPerson(house);
  Pool().SpawnPerson(house);
  PersonObject& person = *Pool().People[0];
  EXPECT_EQ(People().RunningPeople, 2);
  EXPECT_DOUBLE_EQ(bonusBefore, 1.0);
  EXPECT_GT(BusinessesManager::Instance->CalculateBonusPerRunning(), 1.0);

  // One query for the pair, whichever citizen asks and however often.
  const platform::NavMesh& mesh = *platform::NavMesh::Current();
  const uint64_t queries = mesh.PathQueries();
  const platform::NavMeshPath& path = NavmeshPathManager::Instance->GetStationToHousePath(0, house);
  const uint64_t asked = mesh.PathQueries();
  EXPECT_LE(asked, queries + 1) << "at most one query, if no arrival has asked yet";
  EXPECT_EQ(&path, &NavmeshPathManager::Instance->GetStationToHousePath(0, house));
  EXPECT_EQ(mesh.PathQueries(), asked);
  EXPECT_LE(NavmeshPathManager::Instance->CachedPaths(), 2u);
  EXPECT_EQ(path.status, platform::NavMeshPathStatus::PathComplete);

  StepSeconds(0.5);
  EXPECT_TRUE(person.OnItsWay());
  EXPECT_EQ(person._anim->Clip(), "run@loop");
  EXPECT_GT(person._anim->groundSpeed, 1.0f);
  // The legs and arms swing as it runs: each frame poses them anew, the legs opposite each other.
  platform::GameObject& body = *person.gameObject().FindChild("Body");
  const platform::Quaternion leftLeg = body.FindChild("LeftLeg")->transform().LocalRotation();
  const platform::Quaternion rightLeg = body.FindChild("RightLeg")->transform().LocalRotation();
  StepFrames(4, kFrame);
  EXPECT_NE(body.FindChild("LeftLeg")->transform().LocalRotation().x, leftLeg.x);
  EXPECT_NE(body.FindChild("LeftArm")->transform().LocalRotation().x, 0.0f);
  EXPECT_NEAR(leftLeg.x, -rightLeg.x, 1e-4f);
  StepUntilArrived(person, 60.0);
  EXPECT_FALSE(person._moving);
  EXPECT_LT(person.ArriveBy(), 1e9);
  EXPECT_LE(People().RunningPeople, 1);
  StepSeconds(3.0);
  EXPECT_FALSE(person.gameObject().activeSelf()) << "stepped inside";
  EXPECT_EQ(People().RunningPeople, 0);
  EXPECT_DOUBLE_EQ(BusinessesManager::Instance->CalculateBonusPerRunning(), 1.0);
}

TEST_F(Citizens, SixTapsSendAnArrivalBackOnceAndLaterTapsOnlyCount) {
  HouseData& house = FirstHouse();
  house.PeopleCount = 3;
  Pool().SpawnPerson(house.ID);
  PersonObject& person = *Pool().People[0];
  StepSeconds(0.2);
  const double tapsBefore = People().PeopleTaps;
  const std::string expected[] = {"damage", "damage", "sit", "damage", "damage"};
  for (const std::string& clip : expected) {
    person.Touch();
    EXPECT_EQ(person._anim->Clip(), clip);
  }
  EXPECT_EQ(house.PeopleCount, 3);
  person.Touch();
  EXPECT_TRUE(person._returning);
  EXPECT_EQ(house.PeopleCount, 2);
  EXPECT_EQ(People().RunningPeople, 0);
  EXPECT_EQ(People().PeopleTaps, tapsBefore + 6);
  // Taps 7 to 12: a citizen already going back gives nothing up again.
  for (int i = 0; i < 6; ++i) person.Touch();
  EXPECT_EQ(house.PeopleCount, 2);
  EXPECT_EQ(People().RunningPeople, 0);
  EXPECT_EQ(People().PeopleTaps, tapsBefore + 12);

  // It runs back to the first tram start and is gone there.
  StepUntilArrived(person, 120.0);
  EXPECT_FALSE(person.gameObject().activeSelf());
  const platform::Vector3 station = BuildingsManager::Instance->startPoints[0];
  EXPECT_LT((person.transform().Position() - station).Magnitude(), 1.5f);
}

TEST_F(Citizens, AnArrivalThatCanNeverGetThereTimesOutAsArrived) {
  // A tram stop off the walkable ground: no path leads from it.
  BuildingsManager::Instance->startPoints = {{500.0f, 0.0f, 500.0f}};
  Pool()._startPoints = BuildingsManager::Instance->startPoints;
  Pool().SpawnPerson(FirstHouse().ID);
  PersonObject& person = *Pool().People[0];
  EXPECT_EQ(People().RunningPeople, 1);
  EXPECT_TRUE(person._path->corners.empty());
  StepSeconds(CitizenBase::kArrivalGraceSeconds - 0.5);
  EXPECT_EQ(People().RunningPeople, 1);
  StepSeconds(1.0);
  EXPECT_EQ(People().RunningPeople, 0);
  EXPECT_FALSE(person.gameObject().activeSelf());
}

TEST_F(Citizens, WithoutATramStopNobodyArrivesOrIsCounted) {
  BuildingsManager::Instance->startPoints.clear();
  Pool()._startPoints.clear();
  Pool().SpawnPerson(FirstHouse().ID);
  EXPECT_EQ(Pool().MadeCount(), 0);
  EXPECT_EQ(People().RunningPeople, 0);
}

TEST_F(Citizens, AWalkerGoesShoppingAndAScaredOneVanishesOnArrival) {
  HousesManager::Instance->Houses.front().PeopleCount = 10;
  for (bool scared : {false, true}) {
    SCOPED_TRACE(scared ? "scared" : "calm");
    Pool().SpawnWalkingPerson(FirstHouse().ID);
    // The house sends walkers of its own too: this one is in the slot handed out last.
    WalkingPersonObject& walker = *Pool().WalkingPeople[static_cast<size_t>(Pool()._walkigPersonCounter)];
    EXPECT_EQ(walker.DestinationBusinessId, BusinessesManager::Instance->Businesses.front().ID);
    StepSeconds(0.8);
    ASSERT_TRUE(walker._moving) << "out of the door and on the way";
    if (scared) {
      for (int i = 0; i < 6; ++i) walker.Touch();
      EXPECT_TRUE(walker._running);
      EXPECT_FLOAT_EQ(walker._navMeshAgent->speed, walker._currentSpeed * CitizenBase::kAgentSpeedScale);
    }
    StepUntilArrived(walker, 60.0);
    ASSERT_FALSE(walker._moving);
    // A calm walker steps into the store first; a scared one is gone the moment it gets there.
    EXPECT_EQ(walker.gameObject().activeSelf(), !scared);
    StepSeconds(3.0);
    EXPECT_FALSE(walker.gameObject().activeSelf());
  }
}

TEST_F(Citizens, WalkersNeedABuiltBusinessAndAFullEnoughHouse) {
  BusinessesManager::Instance->Businesses.front().Built = false;
  Pool().SpawnWalkingPerson(FirstHouse().ID);
  EXPECT_EQ(Pool().WalkingCount(), 0);
  BusinessesManager::Instance->Businesses.front().Built = true;
  // A house of 9 never sends anyone out; one of 10 does, every 5 to 15 s.
  FirstHouse().PeopleCount = 9;
  StepSeconds(16.0);
  EXPECT_EQ(Pool().MadeCount(), 0);
  FirstHouse().PeopleCount = 10;
  StepSeconds(15.5);
  // The walks are short, so a walker may be in the store already: count the slots taken, one for
  // each departure, which come 5 s apart at the least.
  EXPECT_GE(Pool().MadeCount(), 1);
  EXPECT_LE(Pool().MadeCount(), 3);
}

TEST_F(Citizens, TheCollisionsSettingReachesEveryCitizenMade) {
  Pool().SpawnPerson(FirstHouse().ID);
  PersonObject& early = *Pool().People[0];
  EXPECT_TRUE(early.Collides());
  SettingsManager::Instance->SetCollisions(false);
  EXPECT_FALSE(early.Collides());
  EXPECT_FALSE(early._navMeshAgent->obstacleAvoidance);
  Pool().SpawnPerson(FirstHouse().ID);
  EXPECT_FALSE(Pool().People[1]->Collides());
  SettingsManager::Instance->SetCollisions(true);
  EXPECT_TRUE(early.Collides());
  EXPECT_TRUE(Pool().People[1]->_navMeshAgent->obstacleAvoidance);
}

TEST_F(Citizens, APrestigeHidesEveryone) {
  Pool().SpawnPerson(FirstHouse().ID);
  HousesManager::Instance->Houses.front().PeopleCount = 10;
  Pool().SpawnWalkingPerson(FirstHouse().ID);
  EXPECT_EQ(Pool().ArrivingCount(), 1);
  EXPECT_EQ(Pool().WalkingCount(), 1);
  PrestidgeManager::OnPrestige.Raise();
  EXPECT_EQ(Pool().ArrivingCount(), 0);
  EXPECT_EQ(Pool().WalkingCount(), 0);
}

}  // namespace
}  // namespace brickvale

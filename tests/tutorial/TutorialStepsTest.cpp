/*
 * Tests single tutorial steps and the interface hand by putting the economy or the missions into a
 * chosen state and asking the step whether it is met. Each step under test is a component on a
 * fresh object in a running game, so its conditions can be checked without playing through the
 * steps before it. Where a step's preparation matters, it runs as a coroutine while the test steps
 * time.
 */
#include <gtest/gtest.h>

#include "economy/CityFixture.h"
#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "progression/MissionType.h"
#include "tutorial/BuildAnotherHouseTutorialStep.h"
#include "tutorial/FollowHand.h"
#include "tutorial/MissionsTutorialStep.h"
#include "tutorial/PromoteTutorialStep.h"
#include "ui/hud/GUIManager.h"
#include "ui/tutorial/HandAnimation.h"

namespace brickvale::testing {
namespace {

// A step's preparation run to its end on a component of its own, noting when it has ended.
platform::Task PrepareThenNote(TutorialStepBase& step, bool& ended) {
  co_await step.PrepareCoroutine();
  // Written through a reference the coroutine holds, so the caller's flag must outlive the task.
  ended = true;
}

class TutorialStepsTest : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
  }
  template <typename Step>
  static Step& MakeStep() {
    return platform::GameObject::Create("StepUnderTest").AddComponent<Step>();
  }
};

TEST_F(TutorialStepsTest, TheInviteCountFollowsTheCitizensInvitedAndEndsAtTheTwentyFifth) {
  auto& step = MakeStep<PromoteTutorialStep>();
  struct Case {
    double invited;
    const char* text;
    bool met;
  };
  // At 24.9 the remaining 0.1 still reads as 1, so the text shows 0 only once the step is met; at
  // 40 the count stops at 0 and does not go negative.
  for (const Case& c : {Case{0.0, "Invite 25<sprite=6>", false}, Case{24.0, "Invite 1<sprite=6>", false},
                        Case{24.9, "Invite 1<sprite=6>", false}, Case{25.0, "Invite 0<sprite=6>", true},
                        Case{40.0, "Invite 0<sprite=6>", true}}) {
    People().LifetimePeoplePromotion = c.invited;
    EXPECT_EQ(PromoteTutorialStep::InviteText(PromoteTutorialStep::Remaining()), c.text) << c.invited;
    EXPECT_EQ(step.IsMet(), c.met) << c.invited;
  }
}

// House-capacity notices never reach the column, so the last step's wait for one must also end
// when the second house is built.
TEST_F(TutorialStepsTest, TheSecondHouseEndsTheLastPreparationWithoutAnyNotice) {
  BuyFirstBuildings();
  auto& step = MakeStep<BuildAnotherHouseTutorialStep>();
  bool ended = false;
  step.StartCoroutine(PrepareThenNote(step, ended));
  StepSeconds(2.0);
  EXPECT_FALSE(ended) << "one house: it waits";
  EXPECT_FALSE(step.IsMet());
  Game().AddMoney(1e6);
  ASSERT_TRUE(Houses().BuildHouse(2));
  // Gives the waiting coroutine frames in which to notice the house and run to its end.
  StepFrames(2);
  EXPECT_TRUE(ended);
  EXPECT_TRUE(step.IsMet());
}

TEST_F(TutorialStepsTest, TheFirstMissionIsReachedByThePopulationOrByItsOwnProgress) {
  auto& step = MakeStep<MissionsTutorialStep>();
  // A reference into the manager's own list, so the edits below change the mission that the step
  // looks at.
  Mission& first = MissionsManager::instance->Missions.front();
  first.Completed = false;
  first.MissionType = MissionType::People;
  first.Target = 1e9;
  EXPECT_FALSE(step.TargetReached()) << "no citizens, a target out of reach";
  // A first mission that does not count citizens: its progress alone says it is reached.
  BuyFirstBuildings();
  first.MissionType = MissionType::TransportPerSec;
  // So small a target that the slightest transport income reaches it; the assertion below confirms
  // this before the step is asked.
  first.Target = 1e-9;
  ASSERT_GE(MissionsManager::instance->MissionProgress(first), 1.0);
  EXPECT_TRUE(step.TargetReached());
  first.Completed = true;
  EXPECT_TRUE(step.IsMet());
}

TEST_F(TutorialStepsTest, NoMissionAtAllPassesTheMissionStepOver) {
  auto& step = MakeStep<MissionsTutorialStep>();
  // With the list empty there is no first mission to wait for, so the step must count as met and
  // return null for the mission.
  MissionsManager::instance->Missions.clear();
  EXPECT_TRUE(step.IsMet());
  EXPECT_EQ(step.FirstMission(), nullptr);
}

TEST_F(TutorialStepsTest, TheInterfaceHandFollowsItsTargetAndHidesWhenTheTargetIsDestroyed) {
  FollowHand* hand = FollowHand::Of(GUIManager::Instance->FollowHand.Get());
  ASSERT_NE(hand, nullptr);
  EXPECT_NE(hand->GetComponent<HandAnimation>(), nullptr)
      << "the tutorial's hand pulses as the promote hands do";
  platform::GameObject* target = GUIManager::Instance->gameObject().FindChild("MissionButton");
  ASSERT_NE(target, nullptr);
  hand->ShowHand(*target);
  StepFrames(2);
  EXPECT_TRUE(hand->Shown());
  EXPECT_EQ(hand->Target(), target);

  // Shown and confirmed on a live object first, so that the hiding below can only come from its
  // destruction.
  platform::GameObject& doomed = platform::GameObject::Create("Doomed");
  hand->ShowHand(doomed);
  StepFrames(1);
  ASSERT_TRUE(hand->Shown());
  platform::Object::Destroy(doomed);
  // Lets the destruction take effect and the hand respond; afterwards its target must read as
  // null, not as a pointer to the destroyed object.
  StepFrames(2);
  EXPECT_FALSE(hand->Shown());
  EXPECT_EQ(hand->Target(), nullptr);
}

}  // namespace
}  // namespace brickvale::testing

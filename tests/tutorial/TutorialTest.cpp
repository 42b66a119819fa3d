#include <gtest/gtest.h>

#include "economy/CityFixture.h"
#include "platform/GameObject.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialStepBase.h"
#include "ui/messages/MessageSystem.h"

namespace brickvale::testing {
namespace {

class TutorialTest : public CityFixture {
 protected:
  bool RunsTutorial() const override { return true; }
  static Tutorial& Sequencer() { return *Tutorial::Instance; }
  static bool Shown(const platform::Handle<platform::GameObject>& piece) {
    return piece && piece->activeSelf();
  }
};

TEST_F(TutorialTest, ANewGameStartsAtHelloWithTheLaterStepsInterfaceHidden) {
  StartGame();
  StepSeconds(1.0);
  ASSERT_EQ(Sequencer().Steps().size(), 7u);
  ASSERT_NE(Sequencer().CurrentStep(), nullptr);
  EXPECT_EQ(Sequencer().CurrentStep()->Name(), "Hello");
  EXPECT_FALSE(Sequencer().Done);
  EXPECT_FALSE(Shown(Sequencer().TopHud));
  EXPECT_FALSE(Shown(Sequencer().PromoteButton));
  EXPECT_FALSE(Shown(Sequencer().MissionIcon));
  ASSERT_NE(MessageSystem::Instance, nullptr);
  EXPECT_TRUE(MessageSystem::Instance->IsActive()) << "the hello card is up";
}

TEST_F(TutorialTest, EndingEarlyShowsEverythingTheStepsHid) {
  StartGame();
  StepSeconds(1.0);
  ASSERT_FALSE(Shown(Sequencer().TopHud));
  Tutorial::Skipped = true;
  StepFrames(2);
  EXPECT_TRUE(Sequencer().Done);
  EXPECT_EQ(Sequencer().CurrentStep(), nullptr);
  EXPECT_TRUE(Shown(Sequencer().TopHud));
  EXPECT_TRUE(Shown(Sequencer().PromoteButton));
  EXPECT_TRUE(Shown(Sequencer().MissionIcon));
}

// The store step's customer and its car come from the map: the street in front of the first store.
TEST_F(TutorialTest, TheCustomersStreetIsChosenFromTheMap) {
  StartGame();
  EXPECT_GE(Sequencer().CarStartPathNode, 0);
  EXPECT_GE(Sequencer().CarDestinationPathNode, 0);
  EXPECT_NE(Sequencer().CarStartPathNode, Sequencer().CarDestinationPathNode);
}

}  // namespace
}  // namespace brickvale::testing

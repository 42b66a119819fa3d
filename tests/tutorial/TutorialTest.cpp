#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/CityFixture.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/MissionsManager.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialStepBase.h"
#include "ui/hud/GUIManager.h"
#include "ui/messages/MessageSystem.h"

namespace brickvale::testing {
namespace {

class TutorialTest : public CityFixture {
 protected:
  bool RunsTutorial() const override { return true; }
  void SetUp() override {
    CityFixture::SetUp();
    _sink = platform::Log::AddSink([this](std::string_view line) { _lines.emplace_back(line); });
  }
  void TearDown() override {
    platform::Log::RemoveSink(_sink);
    CityFixture::TearDown();
  }

  static Tutorial& Sequencer() { return *Tutorial::Instance; }
  static bool Shown(const platform::Handle<platform::GameObject>& piece) {
    return piece && piece->activeSelf();
  }
  static std::string CurrentStepName() {
    return Sequencer().CurrentStep() ? std::string(Sequencer().CurrentStep()->Name()) : std::string("none");
  }
  static std::string CardText() {
    const auto* text = MessageSystem::Instance->gameObject().GetComponentInChildren<platform::ui::Text>(true);
    return text ? text->text() : std::string();
  }

  // The game stopped with what it has saved and started again; the log from then on only.
  void Restart() {
    SaveManager::Instance->Save();
    engine.Scenes().UnloadEverything();
    _lines.clear();
    engine.Scenes().LoadScene(SceneIndex::kStartUp);
    StepUntilCityRuns();
  }
  // Steps until `done`, at most `seconds`, sending off every card that waits for a swipe as a player
  // who reads fast would; false when the time ran out.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (double elapsed = 0.0; elapsed < seconds; elapsed += kFrame) {
      if (done()) return true;
      if (MessageSystem::Instance->IsActive() && !MessageSystem::Instance->IsPinned())
        MessageSystem::Instance->HideMessage();
      Step(kFrame);
    }
    return done();
  }
  // Steps until the step `next` is under way, noting whether the card `card` came up on the way.
  bool StepUntilStep(const std::string& next, const std::string& card, bool& cardShown) {
    return StepUntil(
        [&] {
          cardShown = cardShown || (MessageSystem::Instance->IsActive() && CardText() == card);
          return CurrentStepName() == next;
        },
        30.0);
  }
  // The steps the sequencer has begun, as its log names them.
  std::vector<std::string> StepsBegun() const {
    static constexpr std::string_view kPrefix = "[Tutorial] ";
    std::vector<std::string> begun;
    for (const std::string& line : _lines) {
      if (!line.starts_with(kPrefix)) continue;
      const std::string name = line.substr(kPrefix.size());
      if (std::ranges::any_of(Sequencer().Steps(), [&](const auto* step) { return step->Name() == name; }))
        begun.push_back(name);
    }
    return begun;
  }
  bool Logged(std::string_view start) const {
    return std::ranges::any_of(_lines, [start](const std::string& line) { return line.starts_with(start); });
  }

 private:
  int _sink = 0;
  std::vector<std::string> _lines;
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

// Nothing of the tutorial is saved: what the economy holds says where it resumes.
TEST_F(TutorialTest, ASavedCarAndStoreResumeAtTheHouseWithoutReplayingTheSteps) {
  StartGame();
  ASSERT_TRUE(Vehicles().BuildVehicle(1));
  ASSERT_TRUE(Businesses().BuildBusiness(1));
  Restart();
  ASSERT_TRUE(StepUntil([] { return Sequencer().CurrentStep() != nullptr; }, 1.0));
  StepSeconds(2.0);
  EXPECT_EQ(CurrentStepName(), "BuildHouse");
  EXPECT_EQ(StepsBegun(), std::vector<std::string>{"BuildHouse"})
      << "the hello, car and store steps show and end nothing any more";
  EXPECT_EQ(CardText(), "Build <sprite=8>");
}

TEST_F(TutorialTest, OnlyTheFirstCityOfTheFirstRunHasATutorial) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"the second city",
       [] {
         Cities().PrestigeAble = true;
         Cities().CityPrestideUp();
       }},
      {"the first city after a prestige", [] { PrestidgeManager::instance->Prestiges = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    c.arrange();
    StepUntilCityRuns();
    Restart();
    EXPECT_TRUE(Sequencer().Done);
    EXPECT_TRUE(Sequencer().Steps().empty());
    EXPECT_EQ(Sequencer().CurrentStep(), nullptr);
    EXPECT_TRUE(Shown(Sequencer().TopHud));
    EXPECT_TRUE(Shown(Sequencer().MissionIcon));
    EXPECT_TRUE(StepsBegun().empty());
    engine.Scenes().UnloadEverything();
    platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
  }
}

// A player quicker than the instructions: the car is bought while its card is still up.
TEST_F(TutorialTest, AStepMetDuringItsOwnPreparationStillEnds) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return CurrentStepName() == "BuyCar"; }, 10.0));
  StepSeconds(0.5);
  ASSERT_TRUE(MessageSystem::Instance->IsActive());
  ASSERT_EQ(CardText(), "Buy <sprite=0>");
  ASSERT_TRUE(Vehicles().BuildVehicle(1));
  bool closingShown = false;
  EXPECT_TRUE(StepUntilStep("BuildStore", "<sprite=0> = <sprite=2>", closingShown));
  EXPECT_TRUE(closingShown) << "the step's ending explains what the car brings";
}

// The customer's street can be missing from a map: the store step goes on without its scene, and the
// tutorial still ends showing everything it hid.
TEST_F(TutorialTest, AStoreSceneThatCannotPlayIsLeftOutAndTheTutorialStillEnds) {
  StartGame();
  ASSERT_TRUE(Vehicles().BuildVehicle(1));
  Restart();
  ASSERT_TRUE(StepUntil([] { return CurrentStepName() == "BuildStore"; }, 2.0));
  ASSERT_FALSE(Shown(Sequencer().TopHud));
  Sequencer().CarStartPathNode = -1;
  ASSERT_TRUE(Businesses().BuildBusiness(1));
  bool closingShown = false;
  EXPECT_TRUE(StepUntilStep("BuildHouse", "<sprite=1> = <sprite=4>", closingShown));
  EXPECT_TRUE(Logged("EndCoroutine 2 error: "));
  EXPECT_FALSE(Logged("[Tutorial] BuildStore ending failed"))
      << "the step's own ending went on past the scene";
  EXPECT_TRUE(closingShown);

  Game().AddMoney(1e6);
  ASSERT_TRUE(Houses().BuildHouse(1));
  ASSERT_TRUE(Houses().BuildHouse(2));
  People().LifetimePeoplePromotion = 25.0;
  MissionsManager::instance->Missions.front().Completed = true;
  EXPECT_TRUE(StepUntil([] { return Sequencer().Done; }, 60.0)) << CurrentStepName();
  EXPECT_GE(Sequencer().SecondsTaken(), 0.0);
  EXPECT_TRUE(Shown(Sequencer().TopHud));
  EXPECT_TRUE(Shown(Sequencer().PromoteButton));
  EXPECT_TRUE(Shown(Sequencer().MissionIcon));
}

// The first house fills before 25 are invited, and nothing else says that another house is needed.
TEST_F(TutorialTest, FullHousesDuringTheInvitesPointAtTheNextHouse) {
  StartGame();
  BuyFirstBuildings();
  Restart();
  ASSERT_TRUE(StepUntil([] { return CurrentStepName() == "Promote"; }, 2.0));
  StepSeconds(0.5);
  MessageSystem::Instance->OnPointerClick({});
  StepSeconds(2.0);
  const auto worldHandShown = [] {
    return Sequencer().HandWorldImage && Sequencer().HandWorldImage->gameObject().activeSelf();
  };
  ASSERT_TRUE(Shown(Sequencer().PromoteHand1));
  EXPECT_FALSE(worldHandShown());
  // Filled by births rather than invites: the shipped house sizes do not matter.
  for (HouseData& house : Houses().Houses) {
    if (house.Built) house.SetPeople(house.Capacity());
  }
  ASSERT_FALSE(People().CanAddPersonToAnyHouse());
  ASSERT_LT(People().LifetimePeoplePromotion, 25.0);
  StepFrames(2);
  EXPECT_TRUE(worldHandShown());
  EXPECT_FALSE(Shown(Sequencer().PromoteHand1)) << "the promote control cannot invite anybody now";

  Game().AddMoney(1e6);
  ASSERT_TRUE(Houses().BuildHouse(2));
  StepFrames(2);
  EXPECT_FALSE(worldHandShown());
  EXPECT_TRUE(Shown(Sequencer().PromoteHand1));
  EXPECT_EQ(CurrentStepName(), "Promote");
}

// A quest line stands for the whole of a step: with every HUD piece the steps hide shown again, it
// still covers none of them.
TEST_F(TutorialTest, APinnedCardCoversNoPieceOfTheHud) {
  StartGame();
  ASSERT_TRUE(StepUntil([] { return CurrentStepName() == "BuyCar"; }, 10.0));
  StepSeconds(0.5);
  MessageSystem::Instance->OnPointerClick({});
  StepSeconds(2.0);
  ASSERT_TRUE(MessageSystem::Instance->IsPinned());
  for (auto* piece :
       {Sequencer().TopHud.Get(), Sequencer().PromoteButton.Get(), Sequencer().MissionIcon.Get()})
    piece->SetActive(true);
  StepFrames(1);
  for (platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases()) canvas->UpdateLayout();
  const platform::Rect card =
      MessageSystem::Instance->GetComponent<platform::ui::RectTransform>()->ScreenRect();
  const float screenArea = static_cast<float>(platform::Screen::width() * platform::Screen::height());
  for (const auto* image :
       GUIManager::Instance->gameObject().GetComponentsInChildren<platform::ui::Image>()) {
    const platform::Rect piece = image->rectTransform().ScreenRect();
    // Backdrops and blockers span the screen; what is unseen covers nothing.
    if (!image->isActiveAndEnabled() || image->color().a <= 0.0f ||
        piece.width * piece.height > screenArea / 4)
      continue;
    const bool apart = piece.x >= card.x + card.width || card.x >= piece.x + piece.width ||
                       piece.y >= card.y + card.height || card.y >= piece.y + piece.height;
    EXPECT_TRUE(apart) << image->gameObject().name();
  }
}

}  // namespace
}  // namespace brickvale::testing

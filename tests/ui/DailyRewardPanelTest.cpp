/*
 * Checks the daily gifts from the button that offers them to the cells that give them, and the
 * floating reward texts. The main fixture prepares a city with an income, and tests move the game
 * clock by long frames to reach the next gift. The button follows a timed check, the cells refresh
 * when the panel opens, and both react at once to a collection. A smaller fixture points the asset
 * registry at a data folder with a broken gift file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "economy/AssetRegistry.h"
#include "economy/CityFixture.h"
#include "foundation/Colors.h"
#include "platform/ScratchDirectory.h"
#include "platform/Subscription.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DailyRewardManager.h"
#include "progression/ICReward.h"
#include "support/LogCapture.h"
#include "ui/PanelTestSupport.h"
#include "ui/UiFixture.h"
#include "ui/daily/DailyRewardButton.h"
#include "ui/daily/DailyRewardElement.h"
#include "ui/daily/DailyRewardPanel.h"
#include "ui/daily/ICRewardTexts.h"
#include "ui/hud/GUIManager.h"
#include "ui/hud/NotificableObject.h"
#include "ui/messages/MessageUI.h"
#include "ui/panels/ButtonAnimation.h"

namespace brickvale::testing {
namespace {

constexpr double kOneDaySeconds = 24 * 3600.0;

// The whole game in its first city with the first buildings bought, and the registry of colours the
// cells paint with.
class DailyRewardScreens : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    BuyFirstBuildings();
    // SetIncome divides by the city's base income, so houses, store and car get room and people
    // enough for that base to be above zero.
    Houses().Houses[0].BaseCapacity = 1000;
    Houses().Houses[0].PeopleCount = 100;
    Businesses().Businesses[0].BaseCapacity = 100;
    Vehicles().Vehicles[0].BaseCapacity = 100;
    colors = &GUIManager::Instance->gameObject().AddComponent<Colors>();
    messages = MessageUI::OnMessagesShown.Subscribe([this](const std::vector<MessageObject>& shown) {
      for (const MessageObject& message : shown) told.push_back(message.Message);
    });
  }
  void TearDown() override {
    // Dropped before the city goes down, so a message raised during the base teardown is not
    // recorded in told.
    messages.Reset();
    CityFixture::TearDown();
  }

  // The purchase value that makes the base income `income` a second.
  static void SetIncome(double income) {
    // The multiplier goes to 1 first, so that the base is measured without an earlier call's
    // factor. With a base of 4 a second and 300 wanted, the multiplier becomes 75.
    Upgrades().C_PurchaseValueMultiply.Value = 1.0;
    const double base = Game().CalculateMoneyPerSec();
    ASSERT_GT(base, 0);
    Upgrades().C_PurchaseValueMultiply.Value = income / base;
  }
  static DailyRewardManager& Daily() { return *DailyRewardManager::Instance; }
  static DailyRewardPanel& Panel() { return *DailyRewardPanel::Instance; }
  static DailyRewardButton& Button() {
    return *platform::GameObject::Find("DailyRewardButtonHolder")->GetComponent<DailyRewardButton>();
  }
  static bool ButtonShown() { return Button()._buttonImage->activeSelf(); }
  // Days count from zero here, while labels and object names count from one: Cell(0) is the cell
  // of DailyRewardDay1.
  static DailyRewardElement& Cell(int32_t day) { return *Panel().Cells()[static_cast<size_t>(day)].Get(); }
  // Opens the panel (closing it first when open, so its cells refresh) and lets it slide in.
  void Open() {
    if (!Panel().hidden()) {
      Panel().Hide();
      StepSeconds(1.0);
    }
    Panel().Show();
    StepSeconds(1.0);
  }
  // One long frame: the game clock moves with the engine's real time.
  void Wait(double seconds) { Step(seconds); }

  Colors* colors = nullptr;
  std::vector<std::string> told;
  platform::Subscription messages;
};

TEST_F(DailyRewardScreens, BeforeTheFirstGiftTheButtonWaitsForAnIncomeAbove300) {
  ASSERT_TRUE(Daily().IsRewardReady());
  SetIncome(250);
  // The button looks at the income on a timer, so the wait is a little longer than one period to
  // take in a check.
  StepSeconds(DailyRewardButton::kCheckSeconds + 0.1);
  EXPECT_FALSE(ButtonShown()) << "the first gift is ready, but the city earns too little yet";
  SetIncome(300);
  StepSeconds(DailyRewardButton::kCheckSeconds + 0.1);
  EXPECT_FALSE(ButtonShown()) << "300 is not above 300";
  SetIncome(301);
  StepSeconds(DailyRewardButton::kCheckSeconds + 0.1);
  EXPECT_TRUE(ButtonShown());
  EXPECT_TRUE(Button()._badge->IsNotified());

  PanelTestSupport::Tap("DailyRewardButton");
  EXPECT_FALSE(Panel().hidden()) << "the button opens the panel";
}

TEST_F(DailyRewardScreens, AfterTheFirstGiftTheButtonShowsOnlyWhileAGiftIsReady) {
  SetIncome(5000);
  StepSeconds(DailyRewardButton::kCheckSeconds + 0.1);
  ASSERT_TRUE(ButtonShown());
  Daily().GiveReward();
  // No time passes after the gift, so the timed check cannot have done this; the collection itself
  // must hide the button.
  EXPECT_FALSE(ButtonShown()) << "hidden on the collection itself, whatever the income";
  // The two seconds held back have to cover the check that follows: kCheckSeconds + 0.1 must stay
  // below 2, or the gift would come due while the button is still expected to be hidden. The
  // Wait(2) after it then carries the clock past the full day.
  Wait(kOneDaySeconds - 2);
  StepSeconds(DailyRewardButton::kCheckSeconds + 0.1);
  EXPECT_FALSE(ButtonShown());
  Wait(2);
  StepSeconds(DailyRewardButton::kCheckSeconds + 0.1);
  EXPECT_TRUE(ButtonShown());
  SetIncome(10);
  StepSeconds(DailyRewardButton::kCheckSeconds + 0.1);
  EXPECT_TRUE(ButtonShown()) << "the income no longer matters once a gift has been taken";
}

TEST_F(DailyRewardScreens, EveryGiftHasItsDayCellInOrder) {
  Open();
  const std::vector<DailyReward>& rewards = Daily().DailyRewards();
  ASSERT_EQ(Panel().Cells().size(), rewards.size());
  for (size_t day = 0; day < rewards.size(); ++day) {
    SCOPED_TRACE(day);
    const DailyRewardElement& cell = Cell(static_cast<int32_t>(day));
    EXPECT_EQ(cell._day, static_cast<int32_t>(day));
    EXPECT_EQ(cell._dayText->text(), "Day " + std::to_string(day + 1));
    EXPECT_EQ(cell._reward.Type, rewards[day].Type);
    EXPECT_EQ(cell._reward.Amount, rewards[day].Amount);
  }
}

TEST_F(DailyRewardScreens, EachStatusHasItsLook) {
  Daily().GiveReward();
  Wait(kOneDaySeconds + 1);
  Open();
  // Day 1 taken, day 2 waiting, day 3 an ordinary future day, day 7 a special one.
  ASSERT_FALSE(Daily().DailyRewards()[2].Special);
  ASSERT_TRUE(Daily().DailyRewards()[6].Special);
  struct Case {
    const char* name;
    int32_t day;
    bool done;
    float alpha;
    // False for a cell that hides its gift behind a question mark and the word unknown; a special
    // day shows its gift even while it is still to come.
    bool ownPicture;
    platform::Color cell;
    bool highlighted;
  };
  const Case cases[] = {
      {"Collected", 0, true, 0.5f, true, colors->NormalRewardColor, false},
      {"Available", 1, false, 1.0f, true, colors->AvailableRewardColor, true},
      {"FutureDay", 2, false, 0.8f, false, colors->NormalRewardColor, false},
      {"FutureSpecialDay", 6, false, 0.8f, true, colors->SpecialRewardColor, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DailyRewardElement& cell = Cell(c.day);
    const DailyReward& reward = Daily().DailyRewards()[static_cast<size_t>(c.day)];
    EXPECT_EQ(cell._doneImage->activeSelf(), c.done);
    EXPECT_FLOAT_EQ(cell._canvasGroup->alpha(), c.alpha);
    EXPECT_EQ(cell._cellImage->color(), c.cell);
    EXPECT_EQ(cell._butonAnimation->enabled(), c.highlighted);
    EXPECT_EQ(cell._border->activeSelf(), c.highlighted);
    EXPECT_EQ(cell._sunburst->activeSelf(), c.highlighted);
    if (c.ownPicture) {
      EXPECT_EQ(cell._topText->text(), reward.ShortString());
      EXPECT_EQ(cell._icon->sprite(), reward.Icon());
      EXPECT_EQ(cell._icon->color(), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    } else {
      EXPECT_EQ(cell._topText->text(), "unknown");
      EXPECT_EQ(cell._icon->sprite(), "QuestionMark");
      EXPECT_EQ(cell._icon->color(), colors->Text);
    }
  }
}

TEST_F(DailyRewardScreens, TappingAFutureDayIsRefusedAndGivesNothing) {
  Open();
  const int refusals = Holding(Sfx().UIResearchUnable);
  const int32_t gold = Gold().Gold;
  // The tap lands on the cell and the cell turns it down, which is why Tap succeeds while the
  // refusal sound is counted once.
  ASSERT_TRUE(PanelTestSupport::Tap("DailyRewardDay3"));
  EXPECT_EQ(Holding(Sfx().UIResearchUnable), refusals + 1);
  EXPECT_EQ(Daily().RewardsCollected, 0);
  EXPECT_EQ(Gold().Gold, gold);
  EXPECT_TRUE(told.empty());
  EXPECT_EQ(Cell(0)._cellImage->color(), colors->AvailableRewardColor) << "the first day still waits";
}

TEST_F(DailyRewardScreens, CollectingTheAvailableDayTurnsItCollectedAndTheNextWaitsADay) {
  Open();
  const int touches = Holding(Sfx().UIButtonTouch);
  const int32_t gold = Gold().Gold;
  ASSERT_TRUE(PanelTestSupport::Tap("DailyRewardDay1"));
  EXPECT_EQ(Holding(Sfx().UIButtonTouch), touches + 1);
  EXPECT_EQ(Daily().RewardsCollected, 1);
  EXPECT_EQ(Gold().Gold, gold + Daily().DailyRewards()[0].Amount);
  EXPECT_EQ(told, std::vector<std::string>{"<sprite=13>5"});
  // The cells follow at once, with the panel still open.
  EXPECT_TRUE(Cell(0)._doneImage->activeSelf());
  EXPECT_FALSE(Cell(0)._butonAnimation->enabled());
  EXPECT_EQ(Cell(1)._topText->text(), "unknown");
  EXPECT_FALSE(Cell(1)._border->activeSelf());

  ASSERT_TRUE(PanelTestSupport::Tap("DailyRewardDay2"));
  EXPECT_EQ(Daily().RewardsCollected, 1) << "the next day is not ready yet";
  // This wait ends a minute short of the day, and Open takes two seconds because it closes the
  // panel first, so about 58 seconds remain. The 61 seconds further down then pass the mark, and a
  // second Open is needed for the cells to refresh.
  Wait(kOneDaySeconds - 60);
  Open();
  EXPECT_EQ(Cell(1)._topText->text(), "unknown");
  EXPECT_FLOAT_EQ(Cell(1)._canvasGroup->alpha(), 0.8f);
  Wait(61);
  Open();
  EXPECT_EQ(Cell(1)._topText->text(), Daily().DailyRewards()[1].ShortString());
  EXPECT_TRUE(Cell(1)._border->activeSelf());
  EXPECT_TRUE(Cell(1)._butonAnimation->enabled());
}

TEST_F(DailyRewardScreens, TheCellsWaitWhileNoCityIsLoaded) {
  Open();
  DailyRewardManager* manager = DailyRewardManager::Instance;
  // Stands for a time without a city. Nothing between here and the restoring line may leave the
  // test early, or the null instance would stay behind.
  DailyRewardManager::Instance = nullptr;
  const std::string top = Cell(0)._topText->text();
  Cell(0).Refresh();
  PanelTestSupport::Tap("DailyRewardDay1");
  Button().Check();
  DailyRewardManager::Instance = manager;
  EXPECT_EQ(Cell(0)._topText->text(), top);
  EXPECT_EQ(Daily().RewardsCollected, 0);
}

TEST_F(DailyRewardScreens, RewardTextsTakeTheirLabelsInTurnAndGiveAtOnceWithoutSoundOrMessage) {
  ICRewardTexts& pool = ICRewardTexts::Build(GUIManager::Instance->gameObject(), 3);
  ASSERT_EQ(ICRewardTexts::instance, &pool);
  ASSERT_EQ(pool.texts.size(), 3u);
  const int cash = Holding(Sfx().UICashReward);
  const double money = Game().Money;
  // Three labels and four texts: the labels go 0, 1, 2 and 0 again, so label 0 changes from 1000
  // to 4000. The amounts add up to 10000, and the places run from x 200 to 350 in steps of 50.
  for (int i = 0; i < 4; ++i) {
    ICReward reward(ICRewardType::Money, 1000.0 * (i + 1));
    pool.ShowRewardText(reward, {200.0f + 50.0f * static_cast<float>(i), 600.0f});
    StepFrames(2);
  }
  EXPECT_EQ(pool.currentText, 0) << "the fourth text takes the first label again";
  EXPECT_EQ(pool.texts[0]->text(), ICReward(ICRewardType::Money, 4000.0).ToString());
  EXPECT_EQ(pool.texts[1]->text(), ICReward(ICRewardType::Money, 2000.0).ToString());
  EXPECT_NEAR(Game().Money - money, 10000.0, 200.0) << "all four given at once, plus a moment's income";
  EXPECT_EQ(Holding(Sfx().UICashReward), cash);
  EXPECT_TRUE(told.empty());

  EXPECT_NEAR(pool.texts[0]->rectTransform().position().x, 350.0f, 0.5f) << "at the fourth package's place";
  const platform::ui::Text& second = *pool.texts[1];
  // A copy, taken after the label has had some frames to rise; the check asks for more than half
  // of the full rise from here, not the whole.
  const platform::Vector2 start = second.rectTransform().position();
  StepSeconds(0.75);
  EXPECT_GT(second.rectTransform().position().y, start.y + ICRewardTexts::kRisePixels * 0.5f);
  EXPECT_NEAR(second.rectTransform().position().x, start.x, 0.01f);
  EXPECT_TRUE(second.gameObject().activeInHierarchy());
  StepSeconds(ICRewardTexts::kShowSeconds);
  for (const auto& label : pool.texts) EXPECT_FALSE(label->gameObject().activeInHierarchy());
}

TEST_F(DailyRewardScreens, RewardTextsWithoutLabelsStillGiveAndSaySo) {
  // With no labels there is nothing to write on and the index stays at -1, but the gift must not
  // get lost with the text.
  ICRewardTexts& pool = ICRewardTexts::Build(GUIManager::Instance->gameObject(), 0);
  const int32_t gold = Gold().Gold;
  testing_support::LogCapture log;
  ICReward reward(ICRewardType::Gold, 2.0);
  pool.ShowRewardText(reward, {300.0f, 300.0f});
  EXPECT_TRUE(log.Contains("You have to setup texts first on RewardTexts"));
  EXPECT_EQ(Gold().Gold, gold + 2);
  EXPECT_EQ(pool.currentText, -1);
}

// The panel alone, on a daily rewards asset that does not load.
class DailyRewardPanelOnBadData : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    // The rest of the design data as shipped: the gifts are checked against the boosts' and the
    // researches' catalogues.
    for (const auto& file : std::filesystem::directory_iterator(AssetRegistry::DefaultRoot())) {
      if (file.is_regular_file())
        std::filesystem::copy_file(file.path(), folder.Path() / file.path().filename());
    }
    // Replaces the copied file with a gift of a type the loader does not accept. The stream is a
    // temporary, so the file is closed at the end of this statement, before it is read.
    std::ofstream(folder.Path() / "DailyRewardsData.json", std::ios::trunc)
        << R"({"DailyRewards": [{"Type": "Gems", "Special": false, "Amount": 1, "Key": 0}]})";
    // The registry is static, so it is cleared and pointed at the copy before the test calls
    // Load() and reads the broken file.
    AssetRegistry::Clear();
    AssetRegistry::SetRoot(folder.Path());
  }
  // The shipped root is put back for the tests that follow. The scratch folder is a member and
  // lives until after this, so the registry is not left pointing at a folder that is gone.
  void TearDown() override {
    UiFixture::TearDown();
    AssetRegistry::Clear();
    AssetRegistry::SetRoot(AssetRegistry::DefaultRoot());
  }
  void Build() override {
    UiFixture::Build();
    DailyRewardPanel::Build(curtain->gameObject().Root());
  }

  platform::ScratchDirectory folder;
};

TEST_F(DailyRewardPanelOnBadData, TheFaultIsLoggedWithTheFileAndThePanelStillOpensEmpty) {
  // Starts before Load(), because the fault is logged while the panel is built and fails to make
  // its cells.
  testing_support::LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains("[DailyRewardPanel] No day cells: "));
  EXPECT_TRUE(log.Contains("DailyRewardsData.json"));
  EXPECT_TRUE(log.Contains("Gems"));
  EXPECT_TRUE(DailyRewardPanel::Instance->Cells().empty());
  DailyRewardPanel::Instance->Show();
  StepSeconds(1.0);
  EXPECT_FALSE(DailyRewardPanel::Instance->hidden());
  EXPECT_TRUE(PanelTestSupport::Tap("DailyRewardClose"));
  EXPECT_TRUE(DailyRewardPanel::Instance->hidden());
}

}  // namespace
}  // namespace brickvale::testing

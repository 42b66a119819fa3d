/*
 * Plays the offline-reward panel in a running game, from the return after an absence to the reward
 * being collected, doubled or kept. Return hands the absence to OfflineManager and steps time
 * until the panel is up; the tests then act on the panel, end a pending video through the scripted
 * ads service or pause the engine, and compare labels, money and the manager's flags. Exact money
 * checks allow no step between reading and acting, since the city goes on earning while time is
 * stepped. The last two tests cover the help texts and the pop-up that shows them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ZorvTime.h"
#include "platform/TaskScheduler.h"
#include "platform/input/GestureEvents.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "progression/OfflineManager.h"
#include "services/ads/IAdvertisementService.h"
#include "services/ads/ScriptedAdvertisementService.h"
#include "ui/HeldAdsCity.h"
#include "ui/boosts/OfflineIncomePanel.h"
#include "ui/hud/Curtain.h"
#include "ui/hud/GUIManager.h"
#include "ui/panels/SmallInfoPanel.h"

namespace brickvale::testing {
namespace {

using platform::TimeSpan;

// The whole game in its first city earning 10 a second, with an offline reward of an hour and a half
// to show on the return.
class OfflinePanel : public HeldAdsCity {
 protected:
  void SetUp() override {
    HeldAdsCity::SetUp();
    BuyFirstBuildings();
    Houses().Houses[0].BaseCapacity = 1000;
    Houses().Houses[0].PeopleCount = 300;
    Businesses().Businesses[0].BaseCapacity = 10;
    Vehicles().Vehicles[0].BaseCapacity = 10;
    // The rewards expected below rest on this rate: 10 a second over 5400 seconds at the 20%
    // offline share is 10,800, and 21,600 once doubled. A wrong rate stops the test here, before
    // its body runs.
    ASSERT_DOUBLE_EQ(Game().MoneyPerSec(), 10.0);
  }

  // Back after `seconds` away; steps until the panel has slid in.
  void Return(double seconds = 5400) {
    // Cleared first, so that a return starts with no earlier reward marked as waiting.
    Away().WaitindToCollect = false;
    const TimeSpan absence = TimeSpan::FromSeconds(seconds);
    // The second argument is the moment the player left, derived from the length so that both
    // describe one absence: for 5400 seconds it lies an hour and a half back.
    Away().GiveOfflineEarnings(absence, ZorvTime::UTCNow() - absence);
    StepSeconds(0.5);
  }
  static OfflineManager& Away() { return *OfflineManager::Instance; }
  static OfflineIncomePanel& Panel() { return *OfflineIncomePanel::Instance; }
  static std::string Text(const platform::Handle<platform::ui::Text>& label) { return label->text(); }
  static bool Reacts() { return Panel()._button->IsInteractable(); }
  // Reads the money back from the stored records, not from the running game, so a test can tell
  // whether a collection came before the save. A missing record is reported and gives 0;
  // ADD_FAILURE is used because gtest's fatal ASSERT macros need a function that returns void.
  double SavedMoney() const {
    for (const SaveManager::SaveObject& record : SaveManager::Instance->LoadSaveObjects()) {
      if (record.Name == "Money") return record.Data.AsDouble();
    }
    ADD_FAILURE() << "no Money record in the save";
    return 0.0;
  }
};

TEST_F(OfflinePanel, AReturnWithEarningsOpensThePanelWithItsTexts) {
  ASSERT_TRUE(Panel().hidden());
  Return();
  EXPECT_FALSE(Panel().hidden());
  EXPECT_TRUE(Panel()._panel->activeSelf());
  // The curtain gets a further half second to reach full opacity.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(platform::GameObject::Find("Curtain")->GetComponent<Curtain>()->_canvasGroup->alpha(), 1.0f)
      << "the city dims behind it";

  // An hour and a half is under the 2h limit, so the whole absence counts towards the money shown
  // below.
  EXPECT_EQ(Text(Panel()._awayForText), "You were away for\n<sprite=16>1h 30m/<sprite=16>2h");
  EXPECT_EQ(Text(Panel()._offlineEarningsText), "Offline earnings = 20% online");
  EXPECT_EQ(Text(Panel()._offlineBirthsText), "Offline births = 20% online");
  EXPECT_EQ(Text(Panel()._moneyText), "<sprite=3>10,800.00");
  EXPECT_EQ(Text(Panel()._doubleUpText), "Watch  <sprite=17>\nand double up");
  EXPECT_TRUE(Reacts());

  // Modal: another panel opening, or a tap outside the interface, leaves it open.
  GUIManager::Instance->FireOnPanelShow();
  platform::Gesture outside;
  outside.isOverGui = false;
  platform::GestureEvents::Shared().OnSimpleTap.Raise(outside);
  StepSeconds(0.5);
  EXPECT_FALSE(Panel().hidden());

  // Taken with no step before Collect, so the city's own income cannot enter the exact comparison.
  const double before = Game().Money;
  Panel().Collect();
  EXPECT_DOUBLE_EQ(Game().Money, before + 10800.0);
  EXPECT_FALSE(Away().WaitindToCollect);
  // Collecting starts the slide out; the body turns inactive once that has ended.
  StepSeconds(0.5);
  EXPECT_FALSE(Panel()._panel->activeSelf());
}

TEST_F(OfflinePanel, AWatchedVideoDoublesOnceAndSaysSo) {
  Return();
  Panel().DoubleUpClick();
  EXPECT_TRUE(Panel().WatchingAd());
  EXPECT_FALSE(Reacts()) << "no second video while one plays";
  // The scripted video stays pending until Finish is called, which is what lets the checks above
  // see it still playing.
  ads->Finish(true);
  EXPECT_FALSE(Panel().WatchingAd());
  EXPECT_EQ(Text(Panel()._moneyText), "<sprite=3>21,600.00");
  EXPECT_EQ(Text(Panel()._doubleUpText), "Doubled!");
  EXPECT_FALSE(Reacts());
  EXPECT_FALSE(Away().CanDouble);
}

TEST_F(OfflinePanel, AVideoThatFailsOrNeverStartsLeavesTheRewardToDouble) {
  struct Case {
    const char* name;
    bool startsShows;
    // Has no effect in ShowRefused, where no video starts and so none is finished.
    bool watched;
  };
  for (const Case c : {Case{"NotWatchedToTheEnd", true, false}, Case{"ShowRefused", false, false}}) {
    SCOPED_TRACE(c.name);
    // Each pass expects exactly one message, so those of the pass before must go.
    told.clear();
    Return();
    ads->startsShows = c.startsShows;
    Panel().DoubleUpClick();
    // A refused show has reported its failure by the time DoubleUpClick returns, so there is
    // nothing to finish.
    if (c.startsShows) ads->Finish(c.watched);
    EXPECT_FALSE(Panel().WatchingAd());
    EXPECT_EQ(ToldTexts(), std::vector<std::string>{"Error! Ad not finished"});
    EXPECT_TRUE(Away().CanDouble);
    EXPECT_TRUE(Reacts()) << "the player may try again";
    EXPECT_EQ(Text(Panel()._doubleUpText), "Watch  <sprite=17>\nand double up");
    EXPECT_EQ(Text(Panel()._moneyText), "<sprite=3>10,800.00");
    // Collecting and stepping a second closes the panel, so the next pass opens it afresh with a
    // new reward.
    Panel().Collect();
    StepSeconds(1.0);
    ads->startsShows = true;
  }
}

TEST_F(OfflinePanel, DoubledOnlyWhenTheRewardIsStillThere) {
  Return();
  Panel().DoubleUpClick();
  // Collected while the video played: nothing is left to double.
  Away().Collect();
  // Read after the collection and with no step before the answer, so an equal amount proves that
  // the late video paid nothing.
  const double collected = Game().Money;
  ads->Finish(true);
  EXPECT_DOUBLE_EQ(Game().Money, collected);
  EXPECT_NE(Text(Panel()._doubleUpText), "Doubled!");
}

TEST_F(OfflinePanel, WithNoAdReadyTheButtonWaitsWithOneCheckThatEndsWithThePanel) {
  // The other components' start-up tasks end first, so the counts below are the panel's alone.
  StepSeconds(10.0);
  ads->ready = false;
  Return();
  EXPECT_EQ(Text(Panel()._doubleUpText), "Double up?\nLoading <sprite=17>");
  EXPECT_FALSE(Reacts());
  // This count includes the panel's one check for a ready ad, so one less means that the check has
  // ended and the same number means that no second one runs beside it.
  const size_t waiting = engine.Tasks().RunningTaskCount();
  // A second reward shown on the open panel (it was doubled elsewhere) starts no second check.
  Away().Double();
  // Set by hand, so the panel is again asked to show a reward that could be doubled while its
  // first check is still running.
  Away().CanDouble = true;
  Panel().OfflineManagerOnOnOfflineIncome();
  StepSeconds(1.0);
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), waiting);

  ads->ready = true;
  // The panel learns of the ready ad when its check next looks, not at the moment the flag
  // changes; 0.3 seconds is time enough.
  StepSeconds(0.3);
  EXPECT_EQ(Text(Panel()._doubleUpText), "Watch  <sprite=17>\nand double up");
  EXPECT_TRUE(Reacts());
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), waiting - 1);

  // With the ad gone again, showing the reward starts a new check, because the earlier one ended
  // when it found an ad.
  ads->ready = false;
  Panel().OfflineManagerOnOnOfflineIncome();
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), waiting);
  Panel().Collect();
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), waiting - 1) << "the check ends when the panel hides";
}

TEST_F(OfflinePanel, GoingToTheBackgroundCollectsOnceBeforeTheSave) {
  Return();
  const double before = Game().Money;
  engine.SetPaused(true);
  EXPECT_TRUE(Panel().hidden());
  EXPECT_FALSE(Panel()._panel->activeSelf()) << "closed at once";
  EXPECT_DOUBLE_EQ(Game().Money, before + 10800.0);
  // No step lies between the pause and this comparison, so equality means the collection was made
  // before the save was written.
  EXPECT_DOUBLE_EQ(SavedMoney(), Game().Money) << "the save holds the collected earnings";
  engine.SetPaused(false);
  StepFrames(2);
  engine.SetPaused(true);
  // The tolerance takes in the income of the two frames between the pauses, while a second payment
  // would be off by 10,800.
  EXPECT_NEAR(Game().Money, before + 10800.0, 1.0) << "paid once";
}

TEST_F(OfflinePanel, GoingToTheBackgroundWhileTheVideoPlaysKeepsTheReward) {
  Return();
  Panel().DoubleUpClick();
  // A pause normally collects, but a playing video holds that back; otherwise the answer below
  // would find nothing left to double.
  engine.SetPaused(true);
  EXPECT_FALSE(Panel().hidden());
  EXPECT_TRUE(Away().WaitindToCollect);
  engine.SetPaused(false);
  ads->Finish(true);
  EXPECT_EQ(Text(Panel()._moneyText), "<sprite=3>21,600.00");
}

TEST_F(OfflinePanel, AVideoThatNeverAnswersIsForgottenAfterTheReturn) {
  Return();
  Panel().DoubleUpClick();
  engine.SetPaused(true);
  engine.SetPaused(false);
  // Once the game is back, an answer may still arrive for a limited number of frames; one frame
  // more and the panel gives up on the video.
  StepFrames(OfflineIncomePanel::kAnswerFrames + 1);
  EXPECT_FALSE(Panel().WatchingAd());
  EXPECT_TRUE(Reacts()) << "the player may try again";
  const double before = Game().Money;
  // With the video forgotten the reward is no longer held back, so this pause pays it, undoubled.
  engine.SetPaused(true);
  EXPECT_DOUBLE_EQ(Game().Money, before + 10800.0) << "the next pause collects";
}

TEST_F(OfflinePanel, HelpLines) {
  struct Case {
    const char* name;
    bool bank;
    double epicIncome;  // the research's factor, 1 for none
    // A pointer to one of the panel's static text functions, so a single loop covers earnings,
    // births and time.
    std::string (*help)();
    std::string expected;
  };
  // The bank adds as much again as the lines above it: 20% and 10% make 30%, the bank brings
  // another 30%, and the total is 60%. For time, 2h becomes 4h in the same way. Without the bank
  // its line reads 0 and is dimmed by the alpha tag.
  const Case cases[] = {
      {"EarningsAlone", false, 1.0, OfflineIncomePanel::HelpEarningsText,
       "<align=left><b><align=center>Offline earnings</align=center></b>\n\n20%<pos=25%>Standard\n"
       "0%<pos=25%>Epic upgrades\n0%<pos=25%><alpha=#55>Bank<alpha=#FF>\n\n"
       "<align=center><b>= 20% OF ONLINE</b></align=center></align=left>"},
      {"EarningsWithResearchAndBank", true, 1.1, OfflineIncomePanel::HelpEarningsText,
       "<align=left><b><align=center>Offline earnings</align=center></b>\n\n20%<pos=25%>Standard\n"
       "10%<pos=25%>Epic upgrades\n30%<pos=25%>Bank\n\n"
       "<align=center><b>= 60% OF ONLINE</b></align=center></align=left>"},
      {"BirthsWithTheBank", true, 1.0, OfflineIncomePanel::HelpBirthsText,
       "<align=left><b><align=center>Offline births</align=center></b>\n\n20%<pos=25%>Standard\n"
       "0%<pos=25%>Epic upgrades\n20%<pos=25%>Bank\n\n"
       "<align=center><b>= 40% OF ONLINE</b></align=center></align=left>"},
      {"TimeAlone", false, 1.0, OfflineIncomePanel::HelpTimeText,
       "<align=left><b><align=center>Max offline time</align=center></b>\n\n<sprite=16>2h<pos=25%>Standard\n"
       "<sprite=16>0s<pos=25%>Epic upgrades\n<sprite=16>0s<pos=25%><alpha=#55>Bank<alpha=#FF>\n\n"
       "<align=center><b>= 2 hours Max</b></align=center></align=left>"},
      {"TimeWithTheBank", true, 1.0, OfflineIncomePanel::HelpTimeText,
       "<align=left><b><align=center>Max offline time</align=center></b>\n\n<sprite=16>2h<pos=25%>Standard\n"
       "<sprite=16>0s<pos=25%>Epic upgrades\n<sprite=16>2h<pos=25%>Bank\n\n"
       "<align=center><b>= 4 hours Max</b></align=center></align=left>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both settings are written on each pass, before the text is built, so nothing carries over
    // from the previous case. A factor of 1.1 reads as 10% in the text.
    BoostsManager::Instance->SetX2Offline(c.bank);
    Upgrades().Variable(ReferenceValue::E_OfflineQualityIncreased).Value = c.epicIncome;
    EXPECT_EQ(c.help(), c.expected);
  }
}

TEST_F(OfflinePanel, TheHelpButtonsOpenTheirTextInThePopup) {
  Return();
  Panel().HelpTime();
  ASSERT_TRUE(SmallInfoPanel::Instance->IsShown());
  // Compared with the function's own result, as HelpLines already checks the wording; here it
  // matters that the right text reaches the pop-up.
  EXPECT_EQ(SmallInfoPanel::Instance->text->text(), OfflineIncomePanel::HelpTimeText());
  SmallInfoPanel::Instance->Hide();
  EXPECT_FALSE(SmallInfoPanel::Instance->IsShown());
  EXPECT_FALSE(Panel().hidden()) << "the panel stays open under its help";
}

}  // namespace
}  // namespace brickvale::testing

/*
 * Drives the boost panels, pop-ups and HUD icons of a running game and compares their texts,
 * images and buttons with the state of the managers behind them. A test sets gold, stock,
 * capacities or ad readiness directly, then steps time, raises an event or calls a refresh so that
 * the interface reads the new state. Purchases go through the shared pop-up, whose button carries
 * out the sale or leads to the shop. Messages to the player collect in told, and the held ad
 * network lets a test decide when a video is ready and how it ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/NumbersTools.h"
#include "foundation/ZorvTime.h"
#include "platform/TaskScheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/MultipliersManager.h"
#include "ui/HeldAdsCity.h"
#include "ui/boosts/BoostCashElement.h"
#include "ui/boosts/BoostIcon.h"
#include "ui/boosts/BoostMultiplierElement.h"
#include "ui/boosts/BoostPeopleElement.h"
#include "ui/boosts/BoostsInfoPanel.h"
#include "ui/boosts/BoostsPanel.h"
#include "ui/boosts/DoubleBoostPanel.h"
#include "ui/boosts/DoublerIcon.h"
#include "ui/boosts/MultiplierInfo.h"
#include "ui/boosts/MultipliersSetup.h"
#include "ui/boosts/RunningBonusIcon.h"
#include "ui/hud/NotificableObject.h"
#include "ui/panels/SmallPanel.h"
#include "ui/shop/ShopPanel.h"

namespace brickvale::testing {
namespace {

// The whole game in its first city with the first buildings bought, an ad network the test holds,
// and the messages the player is told.
class BoostsPanels : public HeldAdsCity {
 protected:
  void SetUp() override {
    HeldAdsCity::SetUp();
    BuyFirstBuildings();
  }

  // Opens the shop and returns the row of the boost with that id.
  BoostMultiplierElement& Row(int32_t id) {
    // Shown only when hidden, so a test can ask for rows repeatedly while the panel stays open.
    if (BoostsPanel::Instance->hidden()) BoostsPanel::Instance->ShowBoostsPanel();
    StepSeconds(0.5);
    for (const auto& element : BoostsPanel::Instance->_multipliers->Elements()) {
      if (element->_boostId == id) return *element;
    }
    // The failure is recorded without ending the test, and the first row is returned because the
    // function must give back a valid reference; the list must not be empty.
    ADD_FAILURE() << "no row for boost " << id;
    return *BoostsPanel::Instance->_multipliers->Elements().front();
  }
  static MultiplierBoost& Boost(int32_t id) { return *MultipliersManager::Instance->BoostById(id); }
  static SmallPanel& Popup() { return *SmallPanel::Instance; }
};

TEST_F(BoostsPanels, AProfitBoostRowShowsItsStock) {
  struct Case {
    const char* name;
    int32_t id;
    int32_t owned;
    bool listed;
    std::string button;
    std::string sprite;
  };
  // Boost 0 can be bought for gold, so it is listed even with none in stock. Boost 6 is not for
  // sale and appears only while the player owns one.
  const Case cases[] = {
      {"ForSale", 0, 0, true, "<sprite=13>10", BoostMultiplierElement::kBuyButtonSprite},
      {"Owned", 0, 1, true, "Use (1)", BoostMultiplierElement::kUseButtonSprite},
      {"NotForSaleNorOwned", 6, 0, false, "", ""},
      {"GrantedByAParcel", 6, 1, true, "Use (1)", BoostMultiplierElement::kUseButtonSprite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boost(c.id).AmountOwned = c.owned;
    BoostMultiplierElement& row = Row(c.id);
    // The panel is already open from the second case on, so opening it cannot be relied on to pick
    // up the stock written above; the refresh does that.
    BoostsPanel::Instance->_multipliers->RefreshAll();
    EXPECT_EQ(row.gameObject().activeSelf(), c.listed);
    // An unlisted row has no button or text worth comparing.
    if (!c.listed) continue;
    EXPECT_EQ(row._buttonText->text(), c.button);
    EXPECT_EQ(row._buttonImage->sprite(), c.sprite);
    EXPECT_EQ(row._multiplierText->text(), Boost(c.id).MultiplierString());
    EXPECT_EQ(row._timeText->text(), c.id == 0 ? "<sprite=16>30m" : "<sprite=16>1h");
  }
}

TEST_F(BoostsPanels, BuyingAProfitBoostAsksFirstAndTestsTheGoldAgain) {
  BoostMultiplierElement& row = Row(0);
  // One short of the price of 10.
  Gold().Gold = 9;
  row.Click();
  // Too little gold: the SORRY pop-up instead of the question leads to the shop, and nothing is bought.
  ASSERT_TRUE(Popup().IsShown());
  EXPECT_EQ(Popup()._title->text(), "SORRY");
  EXPECT_EQ(Popup()._bottomText->text(), "Not enough <sprite=13>");
  EXPECT_EQ(Popup()._buttonText->text(), "To Shop");
  Popup().ButtonClick();
  EXPECT_TRUE(MultipliersManager::Instance->ActiveMultipliers().empty());
  EXPECT_FALSE(ShopPanel::Instance->hidden());
  EXPECT_TRUE(BoostsPanel::Instance->hidden());

  // The row is clicked again although its panel has closed: Click is called directly, so the row
  // need not be on screen.
  Gold().Gold = 10;
  row.Click();
  EXPECT_EQ(Popup()._title->text(), Boost(0).MultiplierStringWhite());
  EXPECT_EQ(Popup()._topText->text(), "Confirm purchase");
  EXPECT_EQ(Popup()._bottomText->text(),
            "Boost: " + Boost(0).MultiplierString() + "\nDuration: 30 minutes\nCost: <sprite=13>10");
  EXPECT_EQ(Popup()._buttonText->text(), "Buy");
  // Spent elsewhere while the question was up: nothing is bought.
  Gold().Gold = 5;
  // The confirmation checks the price again. With 5 left of the 10 that opened the question, it
  // must refuse and take nothing, otherwise the gold would fall to -5.
  Popup().ButtonClick();
  EXPECT_EQ(ToldTexts(), std::vector<std::string>{"Not enough <sprite=13>"});
  EXPECT_EQ(Gold().Gold, 5);
  EXPECT_TRUE(MultipliersManager::Instance->ActiveMultipliers().empty());

  // Drops the refusal's message, so that the comparison at the end sees the purchase's message
  // alone.
  told.clear();
  Gold().Gold = 10;
  row.Click();
  Popup().ButtonClick();
  EXPECT_EQ(Gold().Gold, 0);
  ASSERT_EQ(MultipliersManager::Instance->ActiveMultipliers().size(), 1u);
  EXPECT_EQ(ToldTexts(), std::vector<std::string>{"Bought:\n" + Boost(0).MultiplierStringWhite()});
}

TEST_F(BoostsPanels, UsingAnOwnedBoostStartsItWithoutGold) {
  Boost(6).AmountOwned = 1;
  // The stock is set before the row is fetched, because without it this boost would not be listed.
  BoostMultiplierElement& row = Row(6);
  row.Click();
  EXPECT_FALSE(Popup().IsShown()) << "the stock is used without asking";
  EXPECT_EQ(Boost(6).AmountOwned, 0);
  EXPECT_EQ(MultipliersManager::Instance->ActiveMultipliers().size(), 1u);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].Message, "Bought:\n" + Boost(6).MultiplierStringWhite());
  EXPECT_EQ(told[0].Image, "MultiplierBlue");
  EXPECT_FALSE(row.gameObject().activeSelf()) << "none left, and not for sale";
}

TEST_F(BoostsPanels, InstantCashIsTheBaseIncomeOfItsMinutes) {
  // 300 people could bring in more, but the business and vehicle capacities of 10 hold the income
  // at 10 per second, a round figure for the sums below.
  Houses().Houses[0].BaseCapacity = 1000;
  Houses().Houses[0].PeopleCount = 300;
  Businesses().Businesses[0].BaseCapacity = 10;
  Vehicles().Vehicles[0].BaseCapacity = 10;
  ASSERT_DOUBLE_EQ(Game().MoneyPerSec(), 10.0);
  BoostsPanel::Instance->ShowBoostsPanel();
  StepSeconds(0.5);
  BoostCashElement& cash = *BoostsPanel::Instance->_cash;
  // 10 per second over kCashMinutes: 10 * 60 * 60 = 36,000, the amount in the texts below.
  EXPECT_DOUBLE_EQ(cash.Cash(), 10.0 * 60.0 * BoostsPanel::kCashMinutes);
  EXPECT_EQ(cash._cashText->text(), "+<sprite=3>36,000.00");
  EXPECT_EQ(cash._priceText->text(), "<sprite=13>20");

  Gold().Gold = 25;
  // No time is stepped between this reading and the check after the purchase, so ordinary income
  // cannot add to the difference; a single second would bring 10 more.
  const double before = Game().Money;
  cash.Click();
  EXPECT_EQ(Popup()._title->text(), "<sprite=3>36,000.00");
  EXPECT_EQ(Popup()._bottomText->text(), "Cash: +<sprite=3>36,000.00\nCost: <sprite=13>20");
  Popup().ButtonClick();
  EXPECT_DOUBLE_EQ(Game().Money, before + 36000.0);
  EXPECT_EQ(Gold().Gold, 5);
  EXPECT_EQ(ToldTexts(), std::vector<std::string>{"Bought:\n<sprite=3>36,000.00"});
}

TEST_F(BoostsPanels, NoInstantCashIsSoldWhileTheCityEarnsNothing) {
  // Without people there is no income, and any number of minutes of nothing is still nothing to
  // sell.
  Houses().Houses[0].PeopleCount = 0;
  ASSERT_DOUBLE_EQ(Game().MoneyPerSec(), 0.0);
  Gold().Gold = 100;
  BoostsPanel::Instance->ShowBoostsPanel();
  StepSeconds(0.5);
  BoostCashElement& cash = *BoostsPanel::Instance->_cash;
  EXPECT_FALSE(cash._button->IsInteractable());
  // Calls the handler directly, past the disabled button, to show that the handler refuses by
  // itself and neither asks nor takes gold.
  cash.Click();
  EXPECT_FALSE(Popup().IsShown());
  EXPECT_EQ(Gold().Gold, 100);
}

TEST_F(BoostsPanels, InstantCitizensShowNoRoomWhileTheHousesCannotTakeThem) {
  BoostsPanel::Instance->ShowBoostsPanel();
  StepSeconds(0.5);
  BoostPeopleElement& people = *BoostsPanel::Instance->_people;
  ASSERT_GT(people.People(), 0.0);
  // Leaves one place too few for the whole pack, so a partial fill is not offered. The limit is
  // built from the current head count, which stays the same because no time passes before the
  // event.
  Houses().Houses[0].BaseCapacity = Houses().Houses[0].PeopleCount + people.People() - 1.0;
  // Writing the capacity field tells nobody; the event makes the element compare the room again.
  PeopleManager::OnPeopleChanged.Raise();
  EXPECT_FALSE(people._used->activeSelf());
  EXPECT_TRUE(people._empty->activeSelf());

  // Now there is one place more than the pack needs.
  Houses().Houses[0].BaseCapacity = Houses().Houses[0].PeopleCount + people.People() + 1.0;
  PeopleManager::OnPeopleChanged.Raise();
  EXPECT_TRUE(people._used->activeSelf());
  EXPECT_FALSE(people._empty->activeSelf());
  EXPECT_EQ(people._peopleText->text(),
            "+<sprite=6>" + NumbersTools::FormatedShortTextWithoutDecimals(people.People()));

  // With room but no gold, the click must lead to the shop instead of offering the sale.
  Gold().Gold = 0;
  people.Click();
  EXPECT_EQ(Popup()._buttonText->text(), "To Shop");
}

TEST_F(BoostsPanels, TheDoublerPanelReadsTheStackedVideos) {
  DoubleBoostPanel& panel = *DoubleBoostPanel::Instance;
  panel.Show();
  StepSeconds(0.5);
  EXPECT_EQ(panel._firstLine->text(), "<sprite=17> = <sprite=3><sprite=11>2");
  EXPECT_EQ(panel._secondLine->text(), "Watch TV Ad and gain all profits x2 for <sprite=16>2h");
  EXPECT_EQ(panel._buttonText->text(), "Watch");
  EXPECT_TRUE(panel._button->IsInteractable());

  // Fills the stack to its limit of five videos; at 2 hours each that is 10 hours of doubled
  // profit.
  for (int i = 0; i < MultipliersManager::MaxAds; ++i) MultipliersManager::Instance->AddAdBonus();
  StepSeconds(1.0);
  EXPECT_EQ(panel._buttonText->text(), "Watch more (5/5)");
  EXPECT_FALSE(panel._button->IsInteractable());
  // Tests only the start of the line, because the minutes go on falling. One second after the
  // stack was filled, 10 hours have become 9 hours and some minutes.
  EXPECT_EQ(panel._firstLine->text().rfind("<sprite=3><sprite=11>2 for <sprite=16>9h", 0), 0u)
      << panel._firstLine->text();
  // More than five advertisements' worth, as a shorter advertisement time leaves a stack: still 5/5.
  MultipliersManager::Instance->TvAdBoost.EndTime = ZorvTime::UTCNow() + platform::TimeSpan(0, 42, 0, 0);
  // The count follows from the time left: 42 hours at 2 hours each give 21. The label must still
  // stop at 5/5 and the button must stay disabled.
  ASSERT_EQ(MultipliersManager::Instance->AdsCount(), 21);
  StepSeconds(1.0);
  EXPECT_EQ(panel._buttonText->text(), "Watch more (5/5)");
  EXPECT_FALSE(panel._button->IsInteractable());
}

TEST_F(BoostsPanels, TheDoublerWaitsForAnAdWithOneCheckThatEndsWhenItHides) {
  // The other components' start-up tasks end first, so the count below is the panel's alone.
  StepSeconds(10.0);
  ads->ready = false;
  DoubleBoostPanel& panel = *DoubleBoostPanel::Instance;
  // Three levels are compared below: before with the panel closed, open with it waiting for an ad,
  // and open - 1 with it showing and an ad ready.
  const size_t before = engine.Tasks().RunningTaskCount();
  panel.Show();
  StepSeconds(0.5);
  EXPECT_EQ(panel._buttonText->text(), "Loading ad");
  EXPECT_FALSE(panel._button->IsInteractable());
  const size_t open = engine.Tasks().RunningTaskCount();
  // A panel that started another check at each refresh would raise the count during these three
  // seconds.
  StepSeconds(3.0);
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), open) << "no check piles up";

  ads->ready = true;
  // Short on purpose: the waiting check has to notice the ad within 0.3 s.
  StepSeconds(0.3);
  EXPECT_EQ(panel._buttonText->text(), "Watch");
  EXPECT_TRUE(panel._button->IsInteractable());
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), open - 1);

  ads->ready = false;
  StepSeconds(1.0);
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), open) << "a new check once no ad is ready again";
  panel.Hide();
  StepSeconds(1.0);
  EXPECT_EQ(engine.Tasks().RunningTaskCount(), before)
      << "the checks end with the panel (and the curtain's refresh)";
}

TEST_F(BoostsPanels, AWatchedVideoStartsTheDoublerAndAFailedOneSaysSo) {
  struct Case {
    const char* name;
    bool startsShows;
    bool watched;
    int32_t adsCount;
    std::string message;
  };
  // A refused show must end like an abandoned one, with the same message and no time added, so the
  // player always hears something.
  const Case cases[] = {
      {"Watched", true, true, 1, "TV AD:\n<sprite=22><sprite=11>2"},
      {"NotWatchedToTheEnd", true, false, 0, "Error! Ad not finished"},
      {"ShowRefused", false, false, 0, "Error! Ad not finished"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ending the doubler now empties the stack the previous case may have left, so adsCount counts
    // from zero.
    MultipliersManager::Instance->TvAdBoost.EndTime = ZorvTime::UTCNow();
    told.clear();
    ads->startsShows = c.startsShows;
    DoubleBoostPanel& panel = *DoubleBoostPanel::Instance;
    panel.Show();
    StepSeconds(0.5);
    panel.Watch();
    // The panel closes as soon as the video is asked for, before its result is known.
    EXPECT_TRUE(panel.hidden());
    // A refused show leaves no video to finish, and its message has to come from Watch alone.
    if (c.startsShows) ads->Finish(c.watched);
    EXPECT_EQ(MultipliersManager::Instance->AdsCount(), c.adsCount);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Message, c.message);
    if (c.watched) {
      EXPECT_EQ(told[0].Image, "TvAdColor");
    }
    StepSeconds(0.5);
  }
}

TEST_F(BoostsPanels, TheTvAdButtonWaitsForTheFirstPhaseAndAReadyAd) {
  auto* icon = platform::GameObject::Find("DoublerButtonHolder")->GetComponent<DoublerIcon>();
  StepSeconds(1.0);
  ASSERT_TRUE(DoublerIcon::InFirstPhase());
  EXPECT_FALSE(icon->_button->activeSelf()) << "a new game's first city earns too little yet";

  // One prestige ends the first phase, and with it the reason to hide the button.
  PrestidgeManager::instance->Prestiges = 1;
  StepSeconds(0.5);
  EXPECT_TRUE(icon->_button->activeSelf());
  EXPECT_TRUE(icon->_badge->IsNotified()) << "the doubler is not running";

  MultipliersManager::Instance->AddAdBonus();
  // The icon looks at the state at intervals of kCheckSeconds; the extra 0.1 s makes sure that one
  // check has happened since the change.
  StepSeconds(DoublerIcon::kCheckSeconds + 0.1);
  EXPECT_FALSE(icon->_badge->IsNotified()) << "the doubler runs";
  ads->ready = false;
  StepSeconds(DoublerIcon::kCheckSeconds + 0.1);
  EXPECT_FALSE(icon->_button->activeSelf()) << "out of sight while no video is ready";
  ads->ready = true;
  StepSeconds(DoublerIcon::kCheckSeconds + 0.1);
  ASSERT_TRUE(icon->_button->activeSelf());
  icon->_button->GetComponentInChildren<platform::ui::Button>()->Press();
  EXPECT_FALSE(DoubleBoostPanel::Instance->hidden()) << "the button opens the doubler panel";
}

TEST_F(BoostsPanels, TheBoostIndicatorAndOverview) {
  EXPECT_EQ(BoostsInfoPanel::Text(), "0 active profit boosts.");
  auto* info = platform::GameObject::Find("MultiplierInfoHolder")->GetComponent<MultiplierInfo>();
  // Refreshed by hand, so the result does not depend on when the indicator would next update
  // itself.
  info->Refresh();
  EXPECT_FALSE(info->_plate->activeSelf()) << "nothing boosts income";

  BoostsManager::Instance->X2Boost = true;
  info->Refresh();
  EXPECT_TRUE(info->_plate->activeSelf());
  EXPECT_EQ(info->_text->text(), "<sprite=11>2  <sprite=9>");
  EXPECT_EQ(BoostsInfoPanel::Text(),
            "<b>BONUS<pos=75%>TIME</b>\n\n<sprite=14>2<pos=15%>cash bonus<pos=70%><sprite=9>\n"
            "\n<b><align=center><sprite=14>2 profit bonus</align=center></b>");

  // Puts one boost of id 2 into stock and uses it at once, which starts a fourfold boost of 30
  // minutes. Boosts multiply: 2 * 4 = 8, where adding them would give 6.
  ASSERT_TRUE(MultipliersManager::Instance->UseMultiplier(
      *MultipliersManager::Instance->AddMultipliersToOwned(2, 1)));
  info->Refresh();
  // With a timed boost running, the indicator shows the time that boost has left in place of the
  // sign it showed before.
  EXPECT_EQ(info->_text->text(), "<sprite=11>8  <sprite=16>30m");
  EXPECT_EQ(BoostsInfoPanel::Text(),
            "<b>BONUS<pos=75%>TIME</b>\n\n<sprite=14>4<pos=15%>profit boost<pos=70%><sprite=16>30m\n"
            "<sprite=14>2<pos=15%>cash bonus<pos=70%><sprite=9>\n"
            "\n<b><align=center><sprite=14>8 profit bonus</align=center></b>");

  // A tap on the indicator opens the overview.
  info->_plate->GetComponent<platform::ui::Button>()->Press();
  EXPECT_FALSE(BoostsInfoPanel::Instance->hidden());
  EXPECT_EQ(BoostsInfoPanel::Instance->_text->text(), BoostsInfoPanel::Text());
}

TEST_F(BoostsPanels, TheRunningBonusShowsAboveOneWithMaxAtItsCap) {
  // Each runner adds 10 percent: five give 1 + 5 * 0.10 = 1.50. A hundred would give 11.00 but
  // stop at the cap of 2.00, which adds MAX. With nobody running the factor is 1 and the text is
  // empty.
  Upgrades().C_BonusPerRunningPercent.Value = 10;
  struct Case {
    const char* name;
    int32_t running;
    std::string text;
  };
  const Case cases[] = {
      {"NobodyRuns", 0, ""},
      {"FiveRun", 5, "<sprite=6><sprite=11><sprite=22>1.50"},
      {"AtTheCap", 100, "<sprite=6><sprite=11><sprite=22>2.00 MAX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    People().RunningPeople = c.running;
    EXPECT_EQ(RunningBonusIcon::Text(), c.text);
  }
}

TEST_F(BoostsPanels, TheBoostsButtonWaitsForTheFirstResearchAndCountsTheStock) {
  auto* icon = platform::GameObject::Find("BoostsButtonHolder")->GetComponent<BoostIcon>();
  StepSeconds(1.0);
  EXPECT_TRUE(BoostIcon::WaitsForResearch());
  EXPECT_FALSE(icon->_button->activeSelf()) << "a new player meets it after the first research mission";
  // Completes all the research missions, so the test does not depend on which of them comes first.
  for (Mission& mission : MissionsManager::instance->Missions) {
    if (mission.MissionType == MissionType::Research) mission.Completed = true;
  }
  StepSeconds(0.5);
  EXPECT_TRUE(icon->_button->activeSelf());
  EXPECT_TRUE(icon->_badge->IsNotified());

  // The badge was already lit with nothing in stock; from here on it shows the number owned.
  MultipliersManager::Instance->AddMultipliersToOwned(6, 2);
  StepSeconds(1.1);
  EXPECT_EQ(icon->_badge->text(), "2");
  // A negative amount takes the two back out of stock, and the badge must go out with them.
  MultipliersManager::Instance->AddMultipliersToOwned(6, -2);
  StepSeconds(1.1);
  EXPECT_FALSE(icon->_badge->IsNotified());

  platform::ui::Button* button = icon->_button->GetComponentInChildren<platform::ui::Button>();
  // Ends the test here if the holder has no button, since the next line would use a null pointer.
  ASSERT_NE(button, nullptr);
  button->Press();
  EXPECT_FALSE(BoostsPanel::Instance->hidden()) << "the button opens the shop " << button->name();
}

}  // namespace
}  // namespace brickvale::testing

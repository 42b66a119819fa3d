/*
 * Drives the building panel and the small pop-ups above it in a running city, and checks what the
 * player reads and which panel is open. A test raises a plot tap or shows a pop-up, lets time pass
 * for the animations, then compares texts, tints and subscriber counts. The panels are shared
 * instances and the events are static, so counts are compared with a baseline. Where a check
 * follows an action with no time step between, the change has to happen inside that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/BuildingTaps.h"
#include "economy/CityFixture.h"
#include "foundation/MyValues.h"
#include "platform/input/GestureEvents.h"
#include "platform/ui/Image.h"
#include "progression/ParcelManager.h"
#include "ui/PanelTestSupport.h"
#include "ui/boosts/BoostsPanel.h"
#include "ui/building/BuildingPanel.h"
#include "ui/panels/PanelCommands.h"
#include "ui/panels/SmallInfoPanel.h"
#include "ui/panels/SmallPanel.h"

namespace brickvale::testing {
namespace {

using Support = PanelTestSupport;

class BuildingPanelTest : public CityFixture {
 protected:
  static BuildingPanel& Panel() { return *BuildingPanel::Instance; }
  static SmallPanel& PopUp() { return *SmallPanel::Instance; }
  // Raises the tap event itself instead of a screen gesture, so the panel's close on an outside
  // tap plays no part here. Half a second then lets the panel finish its move before the checks.
  void TapPlot(BuildingTaps::Kind kind, int32_t plot) {
    BuildingTaps::OnTapped.Raise(kind, plot);
    StepSeconds(0.5);
  }
  // A failed ASSERT leaves just this helper, so the calling test carries on and its later checks
  // may fail as well.
  void Press(const std::string& name) {
    ASSERT_TRUE(Support::Tap(name)) << name << " is not on the screen";
    StepSeconds(0.5);
  }
};

TEST_F(BuildingPanelTest, ANewGameBuysItsFirstHouseStoreAndCarWithATapEach) {
  StartGame();
  ASSERT_EQ(Game().Money, 0.0) << "a new game has no money";
  // The lambdas capture nothing, which lets them turn into the plain function pointers of this
  // table.
  const struct {
    BuildingTaps::Kind kind;
    const char* header;
    int32_t (*built)();
  } kinds[] = {
      {BuildingTaps::Kind::House, "House", [] { return Houses().HousesBuilt(); }},
      {BuildingTaps::Kind::Business, "Store", [] { return Businesses().BusinessesBuilt(); }},
      {BuildingTaps::Kind::Vehicle, "Car", [] { return Vehicles().VehiclesBuilt(); }},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.header);
    TapPlot(kind.kind, 4);
    EXPECT_EQ(PanelCommands::OpenPanel(), "BuildingPanel");
    EXPECT_EQ(Support::TextOf("BuildingPanelHeader"), kind.header);
    // The first building of each kind is free, so the empty-handed player can buy it.
    EXPECT_EQ(Support::TextOf("BuildingPanelBuyLabel"), "Buy\n<sprite=3>0");
    EXPECT_EQ(Panel()._buttonImage->color().a, MyValues::ButtonNormalColor.a) << "affordable";
    Press("BuildingPanelBuy");
    EXPECT_EQ(kind.built(), 1);
    EXPECT_EQ(PanelCommands::OpenPanel(), "none") << "a purchase closes the panel";
    StepSeconds(0.5);
  }
}

TEST_F(BuildingPanelTest, EachKindShowsItsBuildingAndTheCitysUseOfItsCapacity) {
  StartGame();
  BuyFirstBuildings();
  Houses().Houses.front().SetPeople(3.0);
  People().FireOnPeopleChanged();

  TapPlot(BuildingTaps::Kind::House, 1);
  EXPECT_EQ(Support::TextOf("BuildingPanelTitle"), "Citizens");
  EXPECT_EQ(Support::TextOf("BuildingPanelBenefit"), "<sprite=6>3/94");
  EXPECT_EQ(Support::TextOf("BuildingPanelCity"), "City");
  EXPECT_EQ(Support::TextOf("BuildingPanelCityUse"), "<sprite=6>3/94");
  // The bar uses the unrounded capacity: 3 / 94.2 is about 0.03185, while the 94 of the label
  // would give 0.03191 and fail this check.
  EXPECT_FLOAT_EQ(Panel()._utilization->fillAmount(), static_cast<float>(3.0 / 94.2));

  // A store serves 3.14 purchases a second (shown whole); three citizens make 0.1 of them.
  TapPlot(BuildingTaps::Kind::Business, 1);
  EXPECT_EQ(Support::TextOf("BuildingPanelHeader"), "Store");
  EXPECT_EQ(Support::TextOf("BuildingPanelTitle"), "Purchases");
  EXPECT_EQ(Support::TextOf("BuildingPanelBenefit"), "+<sprite=4>3/SEC");
  EXPECT_EQ(Support::TextOf("BuildingPanelCityUse"), "<sprite=4>0.10/3");

  TapPlot(BuildingTaps::Kind::Vehicle, 1);
  EXPECT_EQ(Support::TextOf("BuildingPanelHeader"), "Car");
  EXPECT_EQ(Support::TextOf("BuildingPanelTitle"), "Supply");
  EXPECT_EQ(Support::TextOf("BuildingPanelBenefit"), "+<sprite=2>3/SEC");
  EXPECT_EQ(Support::TextOf("BuildingPanelCityUse"), "<sprite=2>0.10/3");
}

TEST_F(BuildingPanelTest, ABoughtPlotShowsTheMarkAndTheFiguresFollowTheCityWhileOpen) {
  StartGame();
  BuyFirstBuildings();
  TapPlot(BuildingTaps::Kind::House, 1);
  EXPECT_TRUE(Support::Shown("BuildingPanelCheck"));
  EXPECT_FALSE(Support::Shown("BuildingPanelBuy"));

  // The panel is already open and gets no new tap, so the label can only reach 7/94 by following
  // the people event.
  Houses().Houses.front().SetPeople(7.0);
  People().FireOnPeopleChanged();
  EXPECT_EQ(Support::TextOf("BuildingPanelBenefit"), "<sprite=6>7/94");

  // Plot 2 sells the next house: the buy button tints as the money comes and goes.
  TapPlot(BuildingTaps::Kind::House, 2);
  ASSERT_TRUE(Support::Shown("BuildingPanelBuy"));
  EXPECT_FALSE(Support::Shown("BuildingPanelCheck"));
  const double price = Houses().NextHouse()->BuildCostReduced();
  // Leaves the city one hundredth short of the price, whatever it held. With a price of 100 and 30
  // in hand this adds 69.99, giving 99.99. No time step follows, so the tint has to change within
  // the AddMoney call.
  Game().AddMoney(price - Game().Money - 0.01);
  EXPECT_EQ(Panel()._buttonImage->color().a, MyValues::ButtonDisabledColor.a);
  Game().AddMoney(0.01);
  EXPECT_EQ(Panel()._buttonImage->color().a, MyValues::ButtonNormalColor.a);
}

TEST_F(BuildingPanelTest, ATapOnAnotherPlotWhileOpenRetargetsWithoutFollowingTwice) {
  StartGame();
  // Other listeners may already be subscribed, so these counts are the baseline: an open panel
  // adds exactly one to each, and a closed one none.
  const size_t money = GameManager::OnMoneyChanged.SubscriberCount();
  const size_t people = PeopleManager::OnPeopleChanged.SubscriberCount();
  TapPlot(BuildingTaps::Kind::House, 1);
  EXPECT_EQ(GameManager::OnMoneyChanged.SubscriberCount(), money + 1);
  // Taps plots 2, 3 and 4, so the panel must end on 4. A panel that subscribed on each show
  // without dropping the old subscription would stand at money + 4 after these and the house tap.
  for (int i = 0; i < 3; ++i) TapPlot(BuildingTaps::Kind::Vehicle, 2 + i);
  EXPECT_EQ(PanelCommands::OpenPanel(), "BuildingPanel") << "a second tap does not close it";
  EXPECT_EQ(Panel().objectType(), BuildingPanel::Car);
  EXPECT_EQ(Panel().objectId(), 4);
  EXPECT_EQ(Support::TextOf("BuildingPanelHeader"), "Car");
  EXPECT_EQ(GameManager::OnMoneyChanged.SubscriberCount(), money + 1);
  EXPECT_EQ(PeopleManager::OnPeopleChanged.SubscriberCount(), people + 1);

  Press("BuildingPanelClose");
  EXPECT_EQ(PanelCommands::OpenPanel(), "none");
  EXPECT_EQ(Panel().objectType(), BuildingPanel::None);
  EXPECT_EQ(GameManager::OnMoneyChanged.SubscriberCount(), money);
  EXPECT_EQ(PeopleManager::OnPeopleChanged.SubscriberCount(), people);
}

TEST_F(BuildingPanelTest, ATapOnAParkedCarWhileOpenShowsTheCarThoughItLandsOutsideThePanel) {
  StartGame();
  const size_t money = GameManager::OnMoneyChanged.SubscriberCount();
  TapPlot(BuildingTaps::Kind::House, 1);
  // The tap reaches the panel's outside-tap close first, then the car, which asks for the panel.
  platform::Gesture gesture;
  gesture.isOverGui = false;
  platform::GestureEvents::Shared().OnSimpleTap.Raise(gesture);
  BuildingTaps::OnTapped.Raise(BuildingTaps::Kind::Vehicle, 3);
  // Both events came in the same frame. After 0.6 seconds a close that had not been cancelled
  // would have finished and taken the panel off the screen.
  StepSeconds(0.6);
  EXPECT_EQ(PanelCommands::OpenPanel(), "BuildingPanel");
  EXPECT_EQ(Panel().objectType(), BuildingPanel::Car);
  EXPECT_EQ(Support::TextOf("BuildingPanelHeader"), "Car");
  EXPECT_EQ(GameManager::OnMoneyChanged.SubscriberCount(), money + 1);
  EXPECT_TRUE(Support::Shown("BuildingPanelBuy")) << "on the screen, at rest";

  // A tap outside with no car under it still closes the panel.
  platform::GestureEvents::Shared().OnSimpleTap.Raise(gesture);
  StepSeconds(0.6);
  EXPECT_EQ(PanelCommands::OpenPanel(), "none");
  EXPECT_EQ(GameManager::OnMoneyChanged.SubscriberCount(), money);
}

TEST_F(BuildingPanelTest, BuyingWithoutTheMoneySaysSorryOverTheOpenPanel) {
  StartGame();
  BuyFirstBuildings();
  int moreMoney = 0;
  // Declared after the counter it captures by reference, the subscription is destroyed first and
  // cannot leave the lambda with a dead counter.
  platform::Subscription wanted = SmallPanel::OnMoreMoneyPressed.Subscribe([&] { ++moreMoney; });
  TapPlot(BuildingTaps::Kind::House, 2);
  Press("BuildingPanelBuy");
  EXPECT_EQ(Houses().HousesBuilt(), 1) << "nothing bought";
  ASSERT_TRUE(PopUp().IsShown());
  EXPECT_EQ(Support::TextOf("SmallPanelTitle"), "SORRY");
  EXPECT_EQ(Support::TextOf("SmallPanelTop"), "");
  EXPECT_EQ(Support::TextOf("SmallPanelBottom"), "Not enough <sprite=3>");
  EXPECT_EQ(Support::TextOf("SmallPanelButtonLabel"), "MORE MONEY");
  EXPECT_EQ(PopUp()._image->sprite(), "Money");
  EXPECT_EQ(PanelCommands::OpenPanel(), "BuildingPanel") << "the panel stays open under the pop-up";

  Press("SmallPanelButton");
  EXPECT_EQ(moreMoney, 1) << "the boosts shop is asked for";
  EXPECT_FALSE(PopUp().IsShown());
  EXPECT_EQ(PanelCommands::OpenPanel(), "BoostsPanel") << "the boosts shop takes the building panel's place";

  // A tap around the pop-up closes the pop-up alone.
  BoostsPanel::Instance->Hide();
  StepSeconds(0.5);
  TapPlot(BuildingTaps::Kind::House, 2);
  Press("BuildingPanelBuy");
  ASSERT_TRUE(PopUp().IsShown());
  // This tap goes by screen position rather than by object name, at a point beside the pop-up. The
  // unchanged moreMoney below shows that it did not count as the button.
  Support::TapAt({540.0f, 120.0f});
  StepSeconds(0.5);
  EXPECT_FALSE(PopUp().IsShown());
  EXPECT_EQ(moreMoney, 1);
  EXPECT_EQ(PanelCommands::OpenPanel(), "BuildingPanel");
}

// Reuses the building panel's helpers for the pop-ups, and adds a parcel with a chosen remaining
// time.
class SmallPanelTest : public BuildingPanelTest {
 protected:
  // A parcel in slot 0, unlocking, with `left` to go.
  static void UnlockingParcel(double secondsLeft) {
    ParcelManager& parcels = *ParcelManager::Instance;
    ASSERT_TRUE(parcels.GiveParcel());
    Parcel& parcel = parcels.Parcels[0];
    parcel.StartUnlocking();
    // Moves the start into the past so that the wanted time is what remains, whatever the parcel's
    // own length. For a three-hour parcel and 65 minutes left, the start goes back 115 minutes.
    // StartUnlocking has to come first, because its start time is the base of the sum.
    parcel.StartUnlockingTime =
        parcel.StartUnlockingTime - parcel.UnlockTime() + platform::TimeSpan::FromSeconds(secondsLeft);
  }
};

TEST_F(SmallPanelTest, NotEnoughGoldOffersTheShop) {
  StartGame();
  int toShop = 0;
  platform::Subscription wanted = SmallPanel::OnToShopPressed.Subscribe([&] { ++toShop; });
  PopUp().ShowNotEnoughGold(50);
  StepSeconds(0.5);
  EXPECT_EQ(Support::TextOf("SmallPanelTitle"), "SORRY");
  EXPECT_EQ(Support::TextOf("SmallPanelBottom"), "Not enough <sprite=13>");
  EXPECT_EQ(Support::TextOf("SmallPanelButtonLabel"), "To Shop");
  EXPECT_EQ(PopUp()._image->sprite(), "Gold");
  Press("SmallPanelButton");
  EXPECT_EQ(toShop, 1);
  EXPECT_FALSE(PopUp().IsShown());
}

TEST_F(SmallPanelTest, AParcelPopUpCountsDownAndTurnsToOpenWhenTheParcelIsDone) {
  StartGame();
  UnlockingParcel(65.0 * 60.0);
  PopUp().ShowParcel(0, "Common Parcel", [] {});
  StepSeconds(0.5);
  EXPECT_EQ(Support::TextOf("SmallPanelTitle"), "Common Parcel");
  // 65 minutes less the half second is 64 minutes 59.5 seconds. Rounded up that costs 65 gold; cut
  // down it reads 1h 4m.
  EXPECT_EQ(Support::TextOf("SmallPanelButtonLabel"), "Unlcok now\n<sprite=13>65");
  // Half a second has gone: the minutes are cut, the price counts every started minute.
  EXPECT_EQ(Support::TextOf("SmallPanelBottom"), "<sprite=16>1h 4m");

  // Takes another 65 minutes off, which puts the end half a second in the past. Nobody tells the
  // pop-up, so its own refresh has to notice within the next half second.
  ParcelManager::Instance->Parcels[0].StartUnlockingTime =
      ParcelManager::Instance->Parcels[0].StartUnlockingTime - platform::TimeSpan::FromSeconds(65.0 * 60.0);
  StepSeconds(0.5);
  EXPECT_EQ(Support::TextOf("SmallPanelBottom"), "Parcel Unlocked.");
  EXPECT_EQ(Support::TextOf("SmallPanelButtonLabel"), "Open");
}

TEST_F(SmallPanelTest, AnotherShowStopsTheParcelRefresh) {
  StartGame();
  UnlockingParcel(600.0);
  PopUp().ShowParcel(0, "Common Parcel", [] {});
  StepSeconds(0.5);
  ASSERT_TRUE(PopUp().RefreshRunning());
  PopUp().ShowNotEnoughMoney(10.0);
  EXPECT_FALSE(PopUp().RefreshRunning());
  // A full second leaves room for a leftover refresh to write the parcel's text over the new one.
  StepSeconds(1.0);
  EXPECT_EQ(Support::TextOf("SmallPanelBottom"), "Not enough <sprite=3>") << "no parcel text over it";
  EXPECT_EQ(Support::TextOf("SmallPanelButtonLabel"), "MORE MONEY");
}

TEST_F(SmallPanelTest, ShowingAgainWhilePoppingInStartsOverAndTheCloseButtonHides) {
  StartGame();
  PopUp().ShowNotEnoughMoney(1.0);
  StepSeconds(0.1);
  ASSERT_LT(PopUp()._panel->transform().LocalScale().x, 1.0f) << "still popping in";
  // No time passes between this call and the scale check, so the show itself has to put the scale
  // back to zero, or the second pop-in would begin from a half-grown panel.
  PopUp().ShowNotEnoughGold(1);
  EXPECT_FLOAT_EQ(PopUp()._panel->transform().LocalScale().x, 0.0f) << "from the start again";
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(PopUp()._panel->transform().LocalScale().x, 1.0f);
  Press("SmallPanelClose");
  EXPECT_FALSE(PopUp().IsShown());
  EXPECT_FALSE(PopUp()._curtain->gameObject().activeSelf());
}

TEST_F(SmallPanelTest, TheHelpPopUpShowsItsTextAndClosesByItsButtonOrATapAroundIt) {
  StartGame();
  SmallInfoPanel& help = *SmallInfoPanel::Instance;
  // Opened first so that the last check can show that closing the help does not reach the panel
  // beneath it.
  TapPlot(BuildingTaps::Kind::House, 1);
  for (bool byButton : {true, false}) {
    SCOPED_TRACE(byButton ? "its button" : "a tap around it");
    help.Show("Earnings while you are away.");
    StepSeconds(0.5);
    ASSERT_TRUE(help.IsShown());
    EXPECT_EQ(Support::TextOf("SmallInfoPanelText"), "Earnings while you are away.");
    if (byButton) {
      Press("SmallInfoPanelClose");
    } else {
      Support::TapAt({540.0f, 120.0f});
      StepSeconds(0.5);
    }
    EXPECT_FALSE(help.IsShown());
    EXPECT_FALSE(Support::Shown("SmallInfoPanelCurtain"));
    EXPECT_EQ(PanelCommands::OpenPanel(), "BuildingPanel") << "the panel under the help stays open";
  }
}

}  // namespace
}  // namespace brickvale::testing

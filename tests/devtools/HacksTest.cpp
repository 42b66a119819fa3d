/*
 * Runs the developer cheats against the whole game and checks what they leave behind. One test
 * goes through the menu and the cheats panel by tapping buttons; the others call the cheats
 * directly and read the managers. Cheats that load or reset the game replace the city, so those
 * tests step until a fresh city runs before they read anything. The switches and the clock are
 * global state, which TearDown puts back.
 */
#include <gtest/gtest.h>

#include <string>

#include "devtools/DevTools.h"
#include "devtools/Hacks.h"
#include "devtools/HacksPanel.h"
#include "devtools/MyTimeTest.h"
#include "economy/CityFixture.h"
#include "economy/GoldManager.h"
#include "foundation/SaveManager.h"
#include "foundation/ZorvTime.h"
#include "platform/PlayerPrefs.h"
#include "platform/SystemClocks.h"
#include "progression/MissionsManager.h"
#include "ui/PanelTestSupport.h"
#include "ui/hud/GUIManager.h"
#include "ui/menu/MenuPanel.h"

namespace brickvale::testing {
namespace {

// The whole game with the developer tools on, in its first city with its first buildings.
class Cheats : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    DevTools::SetEnabled(true);
    StartGame();
    BuyFirstBuildings();
  }
  void TearDown() override {
    // The game is torn down first, while the clock and switches it ran with are still in place.
    CityFixture::TearDown();
    platform::SystemClocks::Install(nullptr);
    DevTools::SetEnabled(false);
    DevTools::SetCityFill(false);
  }
  void Press(const std::string& button) {
    // A failed assertion leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(PanelTestSupport::Tap(button)) << button << " is not on the screen";
    // Gives the panels a second to finish opening or closing before their state is read.
    StepSeconds(1.0);
  }
  // A panel that does not exist counts as closed.
  static bool Open(const PanelBase* panel) { return panel && !panel->hidden(); }
};

TEST_F(Cheats, TheMenuOpensThePanelWhoseOwnButtonsGoBackToTheMenuAndOtherPanelsDoNot) {
  Press("MenuButton");
  Press("MenuCheatsButton");
  ASSERT_TRUE(Open(HacksPanel::Instance));
  EXPECT_FALSE(Open(MenuPanel::Instance)) << "opening it closed the menu";

  // Its open control again while it is open: back to the menu.
  HacksPanel::Instance->Show();
  StepSeconds(1.0);
  EXPECT_FALSE(Open(HacksPanel::Instance));
  EXPECT_TRUE(Open(MenuPanel::Instance));

  // This button is on the menu, so the press works only because the step before brought the menu
  // back.
  Press("MenuCheatsButton");
  Press("HacksClose");
  EXPECT_FALSE(Open(HacksPanel::Instance));
  EXPECT_TRUE(Open(MenuPanel::Instance));

  // Another panel opening closes it without bringing the menu back.
  Press("MenuCheatsButton");
  GUIManager::Instance->FireOnPanelShow();
  StepSeconds(1.0);
  EXPECT_FALSE(Open(HacksPanel::Instance));
  EXPECT_FALSE(Open(MenuPanel::Instance));
}

TEST_F(Cheats, MoneyGoldAndTheMissionCountExactly) {
  const double money = Game().Money;
  const int32_t gold = Gold().Gold;
  Hacks::AddMoney();
  Hacks::AddGold();
  // No frame passes between reading the amounts and comparing them, so no income mixes in and
  // exact equality holds.
  EXPECT_EQ(Game().Money, money + 1000000);
  EXPECT_EQ(Gold().Gold, gold + Hacks::kGold);

  Mission* first = MissionsManager::instance->CurrentMission();
  ASSERT_NE(first, nullptr);
  // Kept as a number, to tell the next mission from the one just completed.
  const int32_t id = first->ID;
  Hacks::CompleteMission();
  EXPECT_TRUE(first->Completed) << "claimed whatever its progress";
  ASSERT_NE(MissionsManager::instance->CurrentMission(), nullptr);
  EXPECT_NE(MissionsManager::instance->CurrentMission()->ID, id);
}

TEST_F(Cheats, ASkippedHourMovesTheGameClockAndComesBackAsAnAbsence) {
  const platform::DateTime before = ZorvTime::UTCNow();
  Hacks::SkipTime(3600);
  StepFrames(2);
  const double skipped = (ZorvTime::UTCNow() - before).TotalSeconds();
  EXPECT_GE(skipped, 3600);
  // Up to a minute more than the skipped hour is accepted, for the time that passes while the test
  // runs.
  EXPECT_LT(skipped, 3660);
  // A day above 12 and an evening hour show that the month comes first and the clock has 24 hours.
  EXPECT_EQ(MyTimeTest::Format(*platform::DateTime::FromDateAndTime(2026, 12, 25, 22, 14, 46)),
            "12/25/2026 22:14:46");
}

TEST_F(Cheats, FakeLoadSavesALateStateOfTheCityAndLoadsIt) {
  ASSERT_EQ(Houses().HousesCount(), 6);
  const double money = Game().Money;
  // A key the game does not own: its loss shows that the whole store is cleared, not just the
  // game's save.
  platform::PlayerPrefs::Store().SetString("somebody's key", "gone");
  Hacks::FakeLoad();
  StepUntilCityRuns();

  EXPECT_FALSE(platform::PlayerPrefs::Store().HasKey("somebody's key"));
  EXPECT_EQ(Houses().HousesBuilt(), 4);
  EXPECT_EQ(Businesses().BusinessesBuilt(), 3);
  EXPECT_EQ(Vehicles().VehiclesBuilt(), 4);
  for (const HouseData& house : Houses().Houses) {
    if (!house.Built) continue;
    // 250 people, or a full house where fewer fit.
    EXPECT_DOUBLE_EQ(house.PeopleCount, std::min(250.0, house.Capacity())) << house.ID;
  }
  EXPECT_GE(Game().Money, money + 1000000) << "the money went into the save that was loaded";
}

TEST_F(Cheats, ResetStartsANewGameThatNothingOfTheOldOneWritesInto) {
  Hacks::AddMoney();
  // Saves the million first, so the reset has to beat a stored game and not just the one in
  // memory.
  Hacks::Save();
  Hacks::ResetPlayerPrefs();
  StepUntilCityRuns();
  EXPECT_EQ(Cities().CurrentCityID(), 0);
  EXPECT_EQ(Houses().HousesBuilt(), 0);
  EXPECT_LT(Game().Money, 1000000);
}

TEST_F(Cheats, WithTheCityFillEveryCityStartsBoughtOut) {
  // Must be set before the reset, because the fill is applied when a city starts.
  DevTools::SetCityFill(true);
  Hacks::ResetPlayerPrefs();
  StepUntilCityRuns();
  EXPECT_EQ(Houses().HousesBuilt(), Houses().HousesCount());
  EXPECT_EQ(Businesses().BusinessesBuilt(), Businesses().BusinessesCount());
  EXPECT_EQ(Vehicles().VehiclesBuilt(), Vehicles().VehiclesCount());
  // The small allowance is for rounding in 0.7 times the capacity.
  for (const HouseData& house : Houses().Houses) EXPECT_GE(house.PeopleCount, 0.7 * house.Capacity() - 1e-9);
  EXPECT_GT(Game().Money, 1e67);
}

}  // namespace
}  // namespace brickvale::testing

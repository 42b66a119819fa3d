#include <gtest/gtest.h>

#include <string>

#include "economy/CityFixture.h"
#include "economy/CityFlagTaps.h"
#include "foundation/NumbersTools.h"
#include "platform/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "support/LogCapture.h"
#include "ui/PanelTestSupport.h"
#include "ui/city/CityPanel.h"
#include "ui/loading/LoadingUI.h"
#include "ui/panels/PanelCommands.h"
#include "ui/panels/SmallInfoPanel.h"

namespace brickvale::testing {
namespace {

using Support = PanelTestSupport;

class CityPanelTest : public CityFixture {
 protected:
  static CityPanel& Panel() { return *CityPanel::Instance; }
  static LoadingUI& Overlay() { return *LoadingUI::Instance; }

  void OpenFromTheFlag() {
    CityFlagTaps::OnTapped.Raise();
    StepSeconds(1.0);
    ASSERT_EQ(PanelCommands::OpenPanel(), "CityPanel");
  }
  // Pages with the strip's arrows, as a finger does, until the city is on the page.
  void PageTo(int32_t cityID) {
    for (int taps = 0; taps < 10 && Panel().PageCityID() != cityID; ++taps) {
      const bool on = Panel().PageCityID().value_or(0) < cityID;
      ASSERT_TRUE(Support::Tap(on ? "CityPanelNext" : "CityPanelPrevious"));
      StepSeconds(1.0);
    }
    ASSERT_EQ(Panel().PageCityID(), cityID);
  }
  // Moves on to the second city, as the sell button does, and waits until it runs.
  void MoveToTheSecondCity() {
    Cities().PrestigeAble = true;
    Cities().CityPrestideUp();
    StepUntilCityRuns();
    ASSERT_EQ(Cities().CurrentCityID(), 1);
  }
  static bool SellShown() { return Support::Shown("CityPanelSellButton"); }
  static bool SellInteractable() { return Panel()._sellButton->IsInteractable(); }
  static bool Covered() { return Overlay()._curtain->enabled(); }
};

TEST_F(CityPanelTest, EveryKindOfPageShowsItsLines) {
  StartGame();
  MoveToTheSecondCity();
  // Lindqvale (city 2) is discovered at a fifth of its 184m, Port Ambrel (city 3) at a fifth of
  // 3.45b; Castellune (city 4) stays unknown.
  Game().BestCityValue = 1e9;
  OpenFromTheFlag();
  EXPECT_EQ(Panel().PageCityID(), 1) << "the panel opens on the current city";

  const struct {
    const char* name;
    int32_t page;
    bool able;
    const char* city;
    const char* purchase;
    const char* buildings;
    bool sellShown;
    bool sellInteractable;
    const char* line;  // the sell button's label when it shows, else the information line
  } cases[] = {
      {"Previous", 0, false, "Pebbleton (Stonmark)", "<sprite=3>1.00 / <sprite=4>",
       "<sprite=0>6  ,  <sprite=1>6  ,  <sprite=8>6", false, false, "Previous city"},
      {"Current", 1, false, "Marrowgate (Stonmark)", "<sprite=3>3.00 / <sprite=4>",
       "<sprite=0>7  ,  <sprite=1>7  ,  <sprite=8>7", false, false, "Current city"},
      {"NextNotYet", 2, false, "Lindqvale (Norrhavn)", "<sprite=3>9.00 / <sprite=4>",
       "<sprite=0>8  ,  <sprite=1>8  ,  <sprite=8>8", true, false,
       "City value needed to start in Lindqvale:  <sprite=3>184.00m"},
      {"NextAble", 2, true, "Lindqvale (Norrhavn)", "<sprite=3>9.00 / <sprite=4>",
       "<sprite=0>8  ,  <sprite=1>8  ,  <sprite=8>8", true, true, "Sell city and start in...\nLindqvale"},
      // Two cities on, the button still moves on to the very next one.
      {"TwoOnAble", 3, true, "Port Ambrel (Norrhavn)", "<sprite=3>27.00 / <sprite=4>",
       "<sprite=0>9  ,  <sprite=1>9  ,  <sprite=8>9", true, true, "Sell city and start in...\nLindqvale"},
      {"Undiscovered", 4, true, "Unknown city", "? / <sprite=4>",
       "<sprite=0>?  ,  <sprite=1>?  ,  <sprite=8>?", false, false,
       "City value needed to discover\n<sprite=3>11.04b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Cities().PrestigeAble = c.able;
    PageTo(c.page);
    StepSeconds(0.5);  // the refresh follows the city's state
    EXPECT_EQ(Support::TextOf("CityPanelName"), c.city);
    EXPECT_EQ(Support::TextOf("CityPanelPurchaseValue"), c.purchase);
    EXPECT_EQ(Support::TextOf("CityPanelBuildings"), c.buildings);
    EXPECT_EQ(SellShown(), c.sellShown);
    if (c.sellShown) {
      EXPECT_EQ(SellInteractable(), c.sellInteractable);
      EXPECT_EQ(Panel()._sellButtonText->text(), c.line);
    } else {
      EXPECT_EQ(Support::TextOf("CityPanelSellInfo"), c.line);
    }
  }
  // The flags: the discovered ones fly their country's flag, the others the unknown one.
  EXPECT_EQ(Panel().flags[3]->sprite(), Cities().Cities[3].Flag);
  EXPECT_EQ(Panel().smallFlags[3]->sprite(), Cities().Cities[3].Flag);
  EXPECT_EQ(Panel().flags[4]->sprite(), "flag_unknown");
  EXPECT_EQ(Panel().smallFlags[4]->sprite(), "flag_unknown");
}

TEST_F(CityPanelTest, TheCityValueAndItsHelp) {
  StartGame();
  BuyFirstBuildings();
  StepSeconds(2.0);
  OpenFromTheFlag();
  EXPECT_EQ(Support::TextOf("CityPanelValue"), NumbersTools::MoneyShort(Cities().CityValue()));
  ASSERT_TRUE(Support::Tap("CityPanelValueHelp"));
  StepSeconds(0.5);
  EXPECT_TRUE(SmallInfoPanel::Instance->IsShown());
  EXPECT_EQ(Support::TextOf("SmallInfoPanelText"),
            "This is your city value. It is based on the rate your city earns money and grows. It does not "
            "include cash.");
}

TEST_F(CityPanelTest, SellingWhileMovingOnIsNotPossibleOnlyPlaysTheRefusal) {
  StartGame();
  Game().BestCityValue = 3e6;  // Marrowgate discovered, its 12.9m not reached
  OpenFromTheFlag();
  PageTo(1);
  EXPECT_TRUE(SellShown());
  EXPECT_FALSE(SellInteractable());
  const int refusals = Holding(Sfx().UIResearchUnable);
  Panel().Prestige();
  StepSeconds(1.0);
  EXPECT_EQ(Holding(Sfx().UIResearchUnable), refusals + 1);
  EXPECT_FALSE(Covered());
  EXPECT_EQ(Cities().CurrentCityID(), 0);
  EXPECT_EQ(PanelCommands::OpenPanel(), "CityPanel");
}

TEST_F(CityPanelTest, TheSellButtonCoversTheScreenAndAlwaysReachesTheNextCityOnce) {
  StartGame();
  BuyFirstBuildings();
  Game().BestCityValue = 3e6;
  Cities().PrestigeAble = true;
  OpenFromTheFlag();
  PageTo(1);
  ASSERT_TRUE(SellInteractable());
  ASSERT_TRUE(Support::Tap("CityPanelSellButton"));
  // A second tap while the screen covers itself does nothing more.
  Panel().Prestige();
  EXPECT_EQ(PanelCommands::OpenPanel(), "none");
  EXPECT_TRUE(Covered());
  EXPECT_EQ(Overlay()._text->text(), "Loadind\nMarrowgate (Stonmark)");
  EXPECT_EQ(Overlay()._image->sprite(), "flag_stonmark");
  StepSeconds(0.3);
  EXPECT_EQ(Cities().CurrentCityID(), 0) << "the move waits for the cover";
  // The card has slid out and gone by now; the move goes on all the same.
  StepSeconds(0.2);
  EXPECT_FALSE(Panel()._panel->activeSelf());
  StepUntilCityRuns();
  EXPECT_EQ(Cities().CurrentCityID(), 1) << "one city on, not two";
  EXPECT_FALSE(Covered()) << "uncovered once the next city runs";
  EXPECT_EQ(Houses().HousesBuilt(), 0) << "a new city starts empty";
}

TEST_F(CityPanelTest, ARefusedMoveUncoversTheCity) {
  StartGame();
  Game().BestCityValue = 3e6;
  Cities().PrestigeAble = true;
  OpenFromTheFlag();
  PageTo(1);
  ASSERT_TRUE(Support::Tap("CityPanelSellButton"));
  EXPECT_TRUE(Covered());
  // Something else has ended the chance before the cover is up (a prestige, say).
  Cities().PrestigeAble = false;
  testing_support::LogCapture log;
  StepSeconds(1.0);
  EXPECT_EQ(Cities().CurrentCityID(), 0);
  EXPECT_FALSE(Covered());
  EXPECT_TRUE(log.Contains("[CityPanel]"));
}

TEST_F(CityPanelTest, OpeningItWritesItsKeyAndTheStripKeepsItsPage) {
  StartGame();
  EXPECT_FALSE(platform::PlayerPrefs::Store().HasKey(CityPanel::kShownKey));
  OpenFromTheFlag();
  EXPECT_EQ(platform::PlayerPrefs::Store().GetInt(CityPanel::kShownKey, 0), 1);
  PageTo(2);
  ASSERT_TRUE(Support::Tap("CityPanelClose"));
  StepSeconds(1.0);
  EXPECT_EQ(PanelCommands::OpenPanel(), "none");
  OpenFromTheFlag();
  EXPECT_EQ(Panel().PageCityID(), 2);
  EXPECT_EQ(Support::TextOf("CityPanelSellInfo"), "City value needed to discover\n<sprite=3>36.80m");
}

TEST_F(CityPanelTest, FlagTemplatesThatAreMissingLeaveAStripWithoutFlagsAndSaySo) {
  StartGame();
  Panel()._bigFlagTemplate = "NoSuchFlag";
  Panel()._smallFlagTemplate = "NoSuchSmallFlag";
  testing_support::LogCapture log;
  OpenFromTheFlag();
  EXPECT_TRUE(log.Contains("NoSuchFlag"));
  EXPECT_TRUE(log.Contains("NoSuchSmallFlag"));
  EXPECT_TRUE(log.Contains("[FlagsScroller] No child content found, exiting.. on CityPanelFlags"));
  // The page is the current city's all the same, and the panel still closes.
  EXPECT_EQ(Support::TextOf("CityPanelName"), "Pebbleton (Stonmark)");
  EXPECT_EQ(Support::TextOf("CityPanelSellInfo"), "Current city");
  StepSeconds(1.0);
  ASSERT_TRUE(Support::Tap("CityPanelClose"));
  StepSeconds(1.0);
  EXPECT_EQ(PanelCommands::OpenPanel(), "none");
}

}  // namespace
}  // namespace brickvale::testing

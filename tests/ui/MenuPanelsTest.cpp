/*
 * Plays the menu as a player would: tap a named button, wait a second for panels to slide, then
 * check which panels are open and what their labels say. Figures are written straight into the
 * live managers before a panel is opened or refilled, so the expected texts follow from known
 * numbers. The game services are swapped through a static call, which is why the fixture puts the
 * local ones back after each test. A second fixture has no city behind it and checks that the
 * statistics panel still opens, refreshes and closes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "economy/CityFixture.h"
#include "economy/NotificationsManager.h"
#include "foundation/NumbersTools.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "progression/OfflineManager.h"
#include "services/social/SocialManager.h"
#include "ui/PanelTestSupport.h"
#include "ui/UiFixture.h"
#include "ui/boosts/BoostsPanel.h"
#include "ui/leaderboards/LeaderboardPanel.h"
#include "ui/menu/BankPanel.h"
#include "ui/menu/MenuPanel.h"
#include "ui/menu/StatsPanel.h"
#include "ui/messages/NotificationIcon.h"
#include "ui/messages/NotificationsUI.h"

namespace brickvale::testing {
namespace {

// Game services that count what reaches them, in the order it arrives.
class CountingGameServices final : public GameServices {
 public:
  bool IsInitialized() const override { return true; }
  void ShowLeaderboardsUi() override { calls += "show;"; }
  void ReportScore(std::string_view leaderboardId, int64_t score) override {
    // Each call leaves one piece ending in a semicolon, so a single string comparison checks which
    // calls came, how often and in what order.
    calls += std::string(leaderboardId) + "=" + std::to_string(score) + ";";
  }
  std::string calls;
};

// The whole game in its first city with its first buildings, the menu reached by the HUD's button.
class MenuPanels : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
    BuyFirstBuildings();
  }
  // Services installed by a test stay in place until the city has been torn down; the null install
  // then brings back the local ones for the next test.
  void TearDown() override {
    CityFixture::TearDown();
    SocialManager::Install(nullptr);
  }

  // A tap on a button, then time for the panel it opens to slide in.
  void Press(const std::string& button) {
    // A failed assertion leaves only this helper: the calling test goes on, without the second of
    // waiting.
    ASSERT_TRUE(PanelTestSupport::Tap(button)) << button << " is not on the screen";
    StepSeconds(1.0);
  }
  // A null panel counts as closed, so only an expected true also proves that the panel exists.
  static bool Open(const PanelBase* panel) { return panel && !panel->hidden(); }
  static std::string Label(const std::string& name) { return PanelTestSupport::TextOf(name); }
  // Relies on SetUp having bought building 1 as a house: the pointer found is dereferenced at
  // once.
  static HouseData& FirstHouse() { return *Houses().HouseByBuildingId(1); }
};

TEST_F(MenuPanels, TheHudButtonOpensTheMenuAndItsButtonsReachTheirScreens) {
  struct Case {
    const char* button;
    const PanelBase* panel;
  };
  for (const Case& c :
       {Case{"MenuStatsButton", StatsPanel::Instance}, Case{"MenuBankButton", BankPanel::Instance}}) {
    SCOPED_TRACE(c.button);
    Press("MenuButton");
    ASSERT_TRUE(Open(MenuPanel::Instance));
    Press(c.button);
    EXPECT_TRUE(Open(c.panel));
    EXPECT_FALSE(Open(MenuPanel::Instance)) << "the screen opening closes the menu";
    // Back to the bare HUD, so that the next round starts with the menu button and not over an
    // open screen.
    GUIManager::Instance->HideAllPanels();
    StepSeconds(1.0);
  }

  auto counting = std::make_unique<CountingGameServices>();
  // Ownership moves to the manager on the next line, so the test keeps a reference for reading the
  // calls. It must not be used after Install(nullptr) has replaced the object.
  CountingGameServices& services = *counting;
  SocialManager::Install(std::move(counting));
  Press("MenuButton");
  ASSERT_TRUE(PanelTestSupport::Tap("MenuLeaderboardsButton"));
  EXPECT_EQ(services.calls, "show;") << "the runs' scores go as they are made: only the screen opens";
  Press("MenuClose");
  EXPECT_FALSE(Open(MenuPanel::Instance));

  // The local services show their leaderboards on the game's own panel, which closes the menu.
  SocialManager::Install(nullptr);
  Press("MenuButton");
  Press("MenuLeaderboardsButton");
  EXPECT_TRUE(Open(LeaderboardPanel::Instance));
  EXPECT_FALSE(Open(MenuPanel::Instance));
}

TEST_F(MenuPanels, TheMenuButtonStaysUnderTheFullestNotificationColumn) {
  const platform::GameObject* column = platform::GameObject::Find("Notifications");
  ASSERT_NE(column, nullptr);
  const NotificationsUI& icons = *column->GetComponent<NotificationsUI>();
  const float scale = static_cast<float>(platform::Screen::height()) / platform::Screen::kReferenceHeight;
  // Indices count from zero and the first icon already hangs one interval below the top point: at
  // an interval of 180, index 4 is centred 900 below it.
  const float lowestCentre =
      NotificationsUI::ColumnY(icons.notificationsTopPoint->transform().Position().y,
                               icons.notificationsInterval, NotificationsManager::NOTIFICATION_MAXNUM - 1);
  // The icon's size is in interface units and the scale turns it into screen pixels. On a screen
  // of half the reference height, a 150 icon reaches 75 x 0.5 = 37.5 pixels below its centre.
  const float lowestBottom = lowestCentre - NotificationIcon::kSize / 2.0f * scale;
  // Laid out by hand so that the button's rectangle read below matches the current screen.
  for (platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases()) canvas->UpdateLayout();
  const platform::Rect button =
      platform::GameObject::Find("MenuButton")->GetComponent<platform::ui::RectTransform>()->ScreenRect();
  // Screen y grows upwards: y plus height is the button's top edge, and the lowest icon must end
  // above it.
  EXPECT_GT(lowestBottom, button.y + button.height);
}

TEST_F(MenuPanels, StatsShowEveryFigureOfTheCity) {
  Press("MenuButton");
  // Set just before the tap that opens the panel: no frame runs between, so no income tick moves them.
  FirstHouse().SetPeople(1234.7);
  Upgrades().E_PrestigeBonusIncreased.Value = 0.95;  // a point is worth 0.1 + (0.95 - 1) = 0.05
  // At 0.05 a point, 12 points make 0.6, shown as +60%.
  PrestidgeManager::instance->PrestigePoints = 12;
  PrestidgeManager::instance->Prestiges = 3;
  // The label is per minute: 61.7 x 60 = 3,702. Only whole citizens count; 1234.7 would give
  // 3,704.
  Upgrades().C_PurchaseInterval.Value = 1.5;  // 1234 citizens x 1.5 / 30 a second: 61.7 a second
  Upgrades().C_BirthsPerHouse.Value = 4.0;
  Game().CityPurchasesMade = 4321.0;
  Game().PrestigeEarnings = 98765.0;
  Game().LifetimeEarnigns = 1234567.0;
  ASSERT_TRUE(PanelTestSupport::Tap("MenuStatsButton"));

  const City& city = *Cities().CurrentCity;
  struct Case {
    const char* label;
    std::string text;
  };
  // The population 1234.7 is cut, not rounded, to 1,234. The purchase value is not set by this
  // test, so its text is made from the live value with the formatter.
  const Case cases[] = {
      {"StatsCurrentCity", city.Name + " (" + city.Country + ")"},
      {"StatsPopulation", "<sprite=6>1,234"},
      {"StatsPurchaseValue", "<sprite=3>" + NumbersTools::FormatShort(Businesses().PurchaseValue())},
      {"StatsPrestigeBonus", "+60%"},
      {"StatsPurchasesPerMin", "3,702"},
      {"StatsBirthsPerHouse", "4"},
      {"StatsCityPurchasesMadeDesc", city.Name + " PURCHASES MADE"},
      {"StatsCityPurchasesMade", "4,321"},
      {"StatsPackagesCaught", "0"},
      {"StatsPrestigeEarnings", "<sprite=3>98,765"},
      {"StatsLifetimeEarnings", "<sprite=3>1.23m"},
      {"StatsPrestiges", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Label(c.label), c.text);
  }
}

TEST_F(MenuPanels, ThePrestigeBonusCountsWholePercentsPerPoint) {
  struct Case {
    double research;  // E_PrestigeBonusIncreased: a point is worth 0.1 + (research - 1)
    double points;
    const char* text;
  };
  // The percentage of one point is made whole before it is multiplied: 0.957 gives 5.7, cut to 5,
  // and 5 x 12 = 60, not 68. In doubles 0.1 + (0.95 - 1) falls just below 0.05, so a bare cut
  // would give 4 x 12 = 48; the first row guards against that. 1.15 gives 25 x 4 = 100.
  for (const Case& c : {Case{0.95, 12, "+60%"}, Case{0.957, 12, "+60%"}, Case{1.15, 4, "+100%"},
                        Case{1.0, 0, "+0%"}, Case{1.0, 12345, "+123450%"}}) {
    SCOPED_TRACE(c.research);
    Upgrades().E_PrestigeBonusIncreased.Value = c.research;
    PrestidgeManager::instance->PrestigePoints = c.points;
    // The test does not open the panel: the labels are filled directly and read through the
    // panel's own pointer.
    StatsPanel::Instance->FillLabels();
    EXPECT_EQ(StatsPanel::Instance->prestigeBonusText->text(), c.text);
  }
}

TEST_F(MenuPanels, StatsRefreshOnceASecondWhileOpenAndNotOnceClosed) {
  FirstHouse().SetPeople(40.0);
  Press("MenuButton");
  ASSERT_TRUE(PanelTestSupport::Tap("MenuStatsButton"));
  EXPECT_EQ(Label("StatsPopulation"), "<sprite=6>40");
  // Moves the checks an eighth of a second off the refreshes. With the panel opened at 0 and
  // refreshes at 1 and 2, the first turn changes the count at 0.625, expects the old text at 0.875
  // and the new one at 1.125; the second turn runs a second later.
  StepSeconds(0.125);

  // Each turn: a change half-way between two refreshes shows at the next one, not before.
  for (const double people : {75.0, 90.0}) {
    SCOPED_TRACE(people);
    const std::string before = Label("StatsPopulation");
    StepSeconds(0.5);
    FirstHouse().SetPeople(people);
    StepSeconds(0.25);
    EXPECT_EQ(Label("StatsPopulation"), before);
    StepSeconds(0.25);
    EXPECT_EQ(Label("StatsPopulation"),
              "<sprite=6>" + NumbersTools::FormatedShortTextWithoutDecimals(people));
  }

  StatsPanel::Instance->CLoseAll();
  StepSeconds(1.0);
  // Changed only once the panel has closed. The 2.5 seconds that follow would hold at least two
  // refreshes, so a text still at 90, the loop's last value, shows that they have stopped.
  FirstHouse().SetPeople(20.0);
  StepSeconds(2.5);
  EXPECT_EQ(StatsPanel::Instance->populationText->text(), "<sprite=6>90")
      << "a closed panel has no refresh running";
}

TEST_F(MenuPanels, OwnCloseGoesBackToTheMenuAnotherPanelOrATapOnTheCityDoesNot) {
  Press("MenuButton");
  Press("MenuStatsButton");
  Press("StatsClose");
  EXPECT_FALSE(Open(StatsPanel::Instance));
  EXPECT_TRUE(Open(MenuPanel::Instance));

  Press("MenuStatsButton");
  BoostsPanel::Instance->Show();
  StepSeconds(1.0);
  EXPECT_FALSE(Open(StatsPanel::Instance));
  EXPECT_FALSE(Open(MenuPanel::Instance));
  EXPECT_TRUE(Open(BoostsPanel::Instance));

  BoostsPanel::Instance->Hide();
  StepSeconds(1.0);
  Press("MenuButton");
  Press("MenuStatsButton");
  // Raised as an event and marked as not over the interface, so the panels take it for a tap on
  // the city behind them.
  platform::Gesture onTheCity;
  onTheCity.isOverGui = false;
  platform::GestureEvents::Shared().OnSimpleTap.Raise(onTheCity);
  StepSeconds(1.0);
  EXPECT_FALSE(Open(StatsPanel::Instance));
  EXPECT_FALSE(Open(MenuPanel::Instance));
  EXPECT_FALSE(GUIManager::Instance->SomePanelActive());
}

TEST_F(MenuPanels, TheBankSaysWhetherItIsOwnedAndWhatItDoubles) {
  struct Case {
    const char* name;
    bool owned;
    std::string status;
    std::string earnings;
    std::string maxTime;
  };
  // Without the bank, each line shows the plain value and the doubled one it would become; with
  // it, only the doubled one: 2 x 20% = 40%, 2 x 2h = 4h.
  const Case cases[] = {
      {"NotBought", false, "Not bought yet", "20%  \u2192  <#4A9E2AFF>40%</color>",
       "2h  \u2192  <#4A9E2AFF>4h</color>"},
      {"Owned", true, "<sprite=15> Your bank is open", "40%", "4h"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoostsManager::Instance->SetX2Offline(c.owned);
    Press("MenuButton");
    Press("MenuBankButton");
    ASSERT_TRUE(Open(BankPanel::Instance));
    EXPECT_EQ(Label("BankStatus"), c.status);
    EXPECT_EQ(Label("BankEarnings"), c.earnings);
    EXPECT_EQ(Label("BankBirths"), c.earnings) << "no research: births go as earnings do";
    EXPECT_EQ(Label("BankMaxTime"), c.maxTime);
    Press("BankClose");
    EXPECT_FALSE(Open(BankPanel::Instance));
  }
}

// The interface alone, as during a change of city: no manager to read.
class MenuPanelsWithoutCity : public UiFixture {
 protected:
  // The base build comes first because the panel is hung under the root of the curtain's object.
  void Build() override {
    UiFixture::Build();
    StatsPanel::Build(curtain->gameObject().Root());
  }
};

TEST_F(MenuPanelsWithoutCity, StatsOpenAndRefreshWithoutReadingAbsentManagers) {
  Load();
  StatsPanel::Instance->ShowStatsPanel();
  // Long enough for two of the one-second refreshes, so the repeated fill is tried without
  // managers as well as the opening.
  StepSeconds(2.5);
  EXPECT_FALSE(StatsPanel::Instance->hidden());
  EXPECT_EQ(PanelTestSupport::TextOf("StatsPopulation"), "") << "no figures to show, none made up";
  StatsPanel::Instance->HideStatsPanel();
  StepSeconds(1.0);
  EXPECT_TRUE(StatsPanel::Instance->hidden()) << "no menu to go back to: it just closes";
}

}  // namespace
}  // namespace brickvale::testing

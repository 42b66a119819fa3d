/*
 * Follows notifications from the manager's list to the icon column and the pop-up, and back.
 * Adding one with a known picture puts an icon in the column; tapping it takes the icon out at
 * once and hands its notification to the pop-up, while the list keeps the entry until the pop-up
 * hides. Column, list and pop-up change at different moments, so the tests check them separately.
 * The column's arithmetic and the pop-up's texts are tested without a scene, and a last fixture
 * runs a whole game to see a gift's reward arrive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "economy/NotificationsManager.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ICReward.h"
#include "progression/MissionsManager.h"
#include "support/LogCapture.h"
#include "ui/UiFixture.h"
#include "ui/hud/GUIManager.h"
#include "ui/messages/NotificationIcon.h"
#include "ui/messages/NotificationPanel.h"
#include "ui/messages/NotificationsUI.h"

namespace brickvale::testing {
namespace {

// The icon column and its pop-up over the HUD, with the manager; no city, so notifications are
// added directly (not postponeable) rather than held for the first mission.
class NotificationsUi : public UiFixture {
 protected:
  static constexpr int kOtherScene = 61;

  void Build() override {
    UiFixture::Build();
    // The manager is created before the interface that follows its list.
    platform::GameObject::Create("Notifications").AddComponent<NotificationsManager>();
    ui = &NotificationsUI::Build();
  }
  void SetUp() override {
    UiFixture::SetUp();
    // An empty scene, registered so that a test can leave the first one.
    engine.Scenes().Register(kOtherScene, "Other", [](platform::Scene&) {});
    Load();
    // Keeps the manager alive across a scene load. Otherwise it would be destroyed with its scene,
    // and a test could not see that the load emptied the list.
    engine.Scenes().DontDestroyOnLoad(NotificationsManager::Instance->gameObject());
  }
  static NotificationsManager& Manager() { return *NotificationsManager::Instance; }
  static NotificationPanel& Panel() { return *NotificationPanel::instance; }
  static void Add(NotificationType type,
                  NotificationObject payload = std::string("Stores utilization over 80%.")) {
    // The manager answers false when it refuses a notice, for example when the list is full, so a
    // notice that was not taken fails here and not in a later check.
    ASSERT_TRUE(Manager().ShowNotification(type, std::move(payload), false));
  }
  // Makes a new list on each call. Indices move down when an icon leaves the column, so a test
  // that follows one icon must keep its pointer.
  std::vector<NotificationIcon*> Icons() const {
    std::vector<NotificationIcon*> icons;
    for (const auto& handle : ui->notificationsIconsList()) icons.push_back(handle.Get());
    return icons;
  }
  float IconY(size_t index) const { return Icons()[index]->transform().Position().y; }
  float TopY() const { return ui->notificationsTopPoint->transform().Position().y; }
  // A finger tap on an icon's centre.
  void TapIcon(NotificationIcon& icon) {
    const platform::Vector3 at = icon.transform().Position();
    platform::ui::EventSystem& events = platform::ui::EventSystem::Shared();
    events.PointerDown(3, {at.x, at.y}, platform::Time::unscaledTime());
    events.PointerUp(3, {at.x, at.y}, platform::Time::unscaledTime());
    Step(kFrame);
  }

  NotificationsUI* ui = nullptr;
};

TEST(NotificationColumn, PlacesAndInterval) {
  // The place is top - interval x (index + 1), which leaves the top point itself free: 500 - 80 x
  // 1 = 420 for the first, 500 - 80 x 3 = 260 for the third. The interval is 1.2 icon sizes, so
  // 100 gives 120.
  EXPECT_FLOAT_EQ(NotificationsUI::ColumnY(500.0f, 80.0f, 0), 420.0f);
  EXPECT_FLOAT_EQ(NotificationsUI::ColumnY(500.0f, 80.0f, 1), 340.0f);
  EXPECT_FLOAT_EQ(NotificationsUI::ColumnY(500.0f, 80.0f, 2), 260.0f);
  EXPECT_FLOAT_EQ(NotificationsUI::ComputedInterval(100.0f), 120.0f);
}

TEST(NotificationLayouts, TextsAndPartsByKind) {
  auto reward = std::make_shared<ICReward>(ICRewardType::Gold, 6);
  const auto ad = NotificationPanel::LayoutFor({1, NotificationType::RewardedAd, reward});
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->header, "TV promotion!");
  EXPECT_EQ(ad->topText, "Promote your city on TV");
  // Made from the reward's own text, so this case checks only that the layout passes it on. The
  // gift further down fixes the wording itself.
  std::string expected = "Reward: ";
  expected += reward->ToString();
  EXPECT_EQ(ad->bottomText, expected);
  EXPECT_EQ(ad->okButtonText, "Watch <sprite=17>");
  EXPECT_EQ(ad->noButtonText, "No");
  EXPECT_TRUE(ad->showTop && ad->showPicture && ad->showBottom && ad->showLeftButton);

  const auto research = NotificationPanel::LayoutFor({2, NotificationType::ResearchInfo, std::monostate{}});
  ASSERT_TRUE(research);
  EXPECT_EQ(research->header, "Research!");
  EXPECT_EQ(research->okButtonText, "Research");
  EXPECT_EQ(research->noButtonText, "Not now");
  EXPECT_FALSE(research->showLeftButton) << "its left text is set, the button stays hidden";
  EXPECT_FALSE(research->showTop);

  const auto gift = NotificationPanel::LayoutFor({3, NotificationType::RandomGift, reward});
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->header, "Random Gift");
  EXPECT_EQ(gift->bottomText, "Reward: <sprite=13>6");
  EXPECT_EQ(gift->okButtonText, "Collect");
  EXPECT_EQ(gift->picture, "RandomGiftColor");

  // The three capacity kinds share one layout, and their top text is the string carried by the
  // notification.
  for (NotificationType kind : {NotificationType::HouseCapacity, NotificationType::BusinessCapacity,
                                NotificationType::VehicleCapacity}) {
    const auto info = NotificationPanel::LayoutFor({4, kind, std::string("Cars utilization over 80%.")});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->header, "Info");
    EXPECT_EQ(info->topText, "Cars utilization over 80%.");
    EXPECT_EQ(info->okButtonText, "OK");
    EXPECT_TRUE(info->showTop);
    EXPECT_FALSE(info->showPicture || info->showBottom || info->showLeftButton);
  }
  // A kind without a layout gives an empty optional, which Setup answers by logging it and staying
  // hidden.
  EXPECT_FALSE(NotificationPanel::LayoutFor({5, NotificationType::SharePicture, std::monostate{}}));
}

TEST_F(NotificationsUi, IconsDropIntoTheColumnAndCloseUpWhenOneIsTapped) {
  Add(NotificationType::BusinessCapacity);
  Add(NotificationType::VehicleCapacity, std::string("Cars utilization over 80%."));
  Add(NotificationType::ResearchInfo, std::monostate{});
  ASSERT_EQ(Icons().size(), 3u);
  StepSeconds(0.5);
  const float interval = ui->notificationsInterval;
  EXPECT_FLOAT_EQ(interval, 180.0f) << "a 150 icon at the reference height, with a fifth for air";
  for (size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(IconY(i), NotificationsUI::ColumnY(TopY(), interval, i), 0.01f) << i;

  // Kept from before the tap: afterwards index 0 is another icon, while this one still exists and
  // is closing.
  NotificationIcon& first = *Icons()[0];
  TapIcon(first);
  EXPECT_TRUE(first.closing());
  ASSERT_EQ(Icons().size(), 2u) << "out of the column at once";
  EXPECT_FALSE(Panel().hidden());
  // Numbers start at 1 in a new manager, so this is the notification added first.
  EXPECT_EQ(Panel().notification().ID, 1);
  EXPECT_EQ(Manager().Notifications().size(), 3u) << "it counts until its pop-up hides";
  StepSeconds(0.5);
  EXPECT_NEAR(IconY(0), NotificationsUI::ColumnY(TopY(), interval, 0), 0.01f) << "the others close up";
  EXPECT_NEAR(IconY(1), NotificationsUI::ColumnY(TopY(), interval, 1), 0.01f);

  // Hiding the pop-up is what closes its notification in the manager; later tests reach the same
  // end through OK and through another panel opening.
  Panel().Hide();
  EXPECT_EQ(Manager().Notifications().size(), 2u);
  EXPECT_FALSE(Panel().gameObject().activeSelf());
}

// A screenshot draws at its own size, and a window may be resized: the column keeps its shape in the
// interface's own units whatever the screen does, also to icons still sliding to their places.
TEST_F(NotificationsUi, TheColumnKeepsItsPlacesWhenTheScreenChangesSizeMidSlide) {
  // Local positions are in interface units and do not change with the canvas's scale, unlike the
  // on-screen positions that IconY and TopY return.
  const auto localY = [](const platform::GameObject& object) { return object.transform().LocalPosition().y; };
  // Frames as the game draws them: each canvas takes the screen's size as it lays itself out.
  const auto frames = [this](int count) {
    for (int frame = 0; frame < count; ++frame) {
      Step(kFrame);
      for (platform::ui::Canvas* canvas : platform::ui::Canvas::ActiveCanvases()) canvas->UpdateLayout();
    }
  };
  Add(NotificationType::BusinessCapacity);
  Add(NotificationType::VehicleCapacity, std::string("Cars utilization over 80%."));
  // Three frames leave both icons on their way when the size changes. The third icon is added
  // after the change, so sliding, settled and new icons must all agree with the same column.
  frames(3);
  platform::Screen::SetSize(720, 1280);
  frames(60);
  Add(NotificationType::ResearchInfo, std::monostate{});
  frames(60);
  const float top = localY(*ui->notificationsTopPoint);
  // Worked out in interface units to match the local positions: 150 x 1.2 = 180. The column's own
  // notificationsInterval goes with on-screen positions.
  const float interval = NotificationIcon::kSize * 1.2f;
  ASSERT_EQ(Icons().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(localY(Icons()[i]->gameObject()), NotificationsUI::ColumnY(top, interval, i), 0.01f) << i;
  }
  EXPECT_LT(IconY(0), TopY()) << "under the column's top, clear of the HUD's buttons";
  // The screen's size is static state, so it is put back for the tests that follow.
  platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
}

TEST_F(NotificationsUi, AnIconWobblesAfterTwoToThreeSecondsAndThenBlinksAsAWhole) {
  Add(NotificationType::BusinessCapacity);
  NotificationIcon& icon = *Icons()[0];
  const platform::ui::Image& picture =
      *icon.gameObject().GetComponentsInChildren<platform::ui::Image>().back();
  // The picture was picked as the last image under the icon; the name check guards that choice
  // against a change in how the icon is built.
  ASSERT_EQ(picture.gameObject().name(), "Picture");
  // This group fades the disc and the picture together, so the blink is read here while the
  // picture's own colour must stay opaque.
  const platform::ui::CanvasGroup& badge = *icon.gameObject().GetComponent<platform::ui::CanvasGroup>();
  // Frame by frame: when the punch starts, and when the badge first goes see-through.
  double wobbleAt = -1, blinkAt = -1;
  float widest = 0;
  int framesWithoutPicture = 0;
  const double start = platform::Time::time();
  // Eight seconds at 64 frames a second. The slowest course allowed is 3.05 s to the wobble, 2 s
  // of punch and 2.1 s of rest, 7.15 s in all, so the first blink falls inside the run.
  for (int frame = 0; frame < 8 * 64; ++frame) {
    Step(kFrame);
    const double now = platform::Time::time() - start;
    const float turn = std::abs(picture.transform().LocalRotation().z);
    widest = std::max(widest, turn);
    if (wobbleAt < 0 && turn > 1e-4f) wobbleAt = now;
    if (blinkAt < 0 && badge.alpha() < 0.5f) blinkAt = now;
    // A disc without its picture reads as a notice of no kind.
    if (picture.color().a < 1.0f) ++framesWithoutPicture;
  }
  EXPECT_GE(wobbleAt, 2.0);
  EXPECT_LE(wobbleAt, 3.05);
  EXPECT_GT(widest, 0.2f) << "a swing of tens of degrees";
  EXPECT_GE(blinkAt, wobbleAt + 2.0 + 1.0) << "after the 2 s punch and a 1 to 2 s rest";
  EXPECT_LE(blinkAt, wobbleAt + 2.0 + 2.1);
  EXPECT_EQ(badge.alpha(), 1.0f) << "opaque again between blinks";
  EXPECT_EQ(framesWithoutPicture, 0);
}

TEST_F(NotificationsUi, AnotherIconTappedWhileThePopUpIsOpenIsIgnored) {
  Add(NotificationType::BusinessCapacity);
  Add(NotificationType::VehicleCapacity, std::string("Cars utilization over 80%."));
  StepSeconds(0.5);
  // Both pointers are taken now, because the first icon leaves the column on opening and the
  // second then moves to index 0.
  NotificationIcon* first = Icons()[0];
  NotificationIcon* second = Icons()[1];
  first->ShowPanel();
  ASSERT_FALSE(Panel().hidden());
  second->ShowPanel();
  EXPECT_EQ(Panel().notification().ID, 1) << "the pop-up keeps the first";
  EXPECT_FALSE(second->closing()) << "the second icon stays";
  EXPECT_EQ(Icons().size(), 1u);
  EXPECT_EQ(Manager().Notifications().size(), 2u) << "nothing is lost";
  Panel().OKButtonClick();
  EXPECT_TRUE(Panel().hidden());
  ASSERT_EQ(Manager().Notifications().size(), 1u);
  EXPECT_EQ(Manager().Notifications()[0].ID, 2);
  // The icon refused before can still be used: once the first notification is closed, the same
  // call opens the second.
  second->ShowPanel();
  EXPECT_EQ(Panel().notification().ID, 2);
  auto* top = platform::GameObject::Find("TopText")->GetComponent<platform::ui::Text>();
  EXPECT_EQ(top->text(), "Cars utilization over 80%.");
}

TEST_F(NotificationsUi, ShowingASecondNotificationOverTheFirstClosesTheFirst) {
  Add(NotificationType::BusinessCapacity);
  Add(NotificationType::VehicleCapacity);
  // Copies, not references: the second Setup removes the first entry from the list, which would
  // upset references into it.
  const Notification first = Manager().Notifications()[0];
  const Notification second = Manager().Notifications()[1];
  // Called directly, past the icons: an icon's ShowPanel would ignore the second notification
  // while the pop-up is open.
  Panel().Setup(first);
  Panel().Setup(second);
  EXPECT_EQ(Panel().notification().ID, second.ID);
  EXPECT_FALSE(Panel().hidden());
  ASSERT_EQ(Manager().Notifications().size(), 1u) << "the first closed, the second kept";
  EXPECT_EQ(Manager().Notifications()[0].ID, second.ID);
}

TEST_F(NotificationsUi, ClosingAKindTakesItsIconsAndLeavesTheRest) {
  Add(NotificationType::RandomGift, std::make_shared<ICReward>(ICRewardType::Gold, 2));
  Add(NotificationType::BusinessCapacity);
  StepSeconds(0.5);
  Manager().CloseNotificationByType(NotificationType::BusinessCapacity);
  ASSERT_EQ(Icons().size(), 1u);
  EXPECT_EQ(Icons()[0]->notification().NotificationType, NotificationType::RandomGift);
  ASSERT_EQ(Manager().Notifications().size(), 1u);
  StepSeconds(1.0);
  // Searches all living icon objects, including those still closing, while Icons() lists only the
  // column. The second of waiting above lets the closed icon finish and be destroyed.
  EXPECT_EQ(engine.FindObjectsOfType<NotificationIcon>().size(), 1u) << "the closed icon is gone";
}

TEST_F(NotificationsUi, OpeningAnyPanelHidesThePopUpAndClosesItsNotification) {
  PanelBase& other = AddPanel("Other");
  Add(NotificationType::VehicleCapacity);
  Icons()[0]->ShowPanel();
  ASSERT_FALSE(Panel().hidden());
  // OK is never pressed here: opening another panel hides the pop-up, and that alone closes its
  // notification.
  other.Show();
  EXPECT_TRUE(Panel().hidden());
  EXPECT_TRUE(Manager().Notifications().empty());
}

TEST_F(NotificationsUi, ASceneLoadClearsTheIconsAndTheList) {
  for (int i = 0; i < 5; ++i) Add(NotificationType::BusinessCapacity, std::to_string(i));
  StepSeconds(0.5);
  // Five entries fill the list, so the sixth is refused. It uses up no number either, which is why
  // the notice added after the load gets 6.
  EXPECT_FALSE(Manager().ShowNotification(NotificationType::VehicleCapacity, std::string("x"), false));
  engine.Scenes().LoadScene(kOtherScene);
  StepFrames(2, kFrame);
  EXPECT_TRUE(Icons().empty());
  EXPECT_TRUE(Manager().Notifications().empty());
  StepSeconds(1.0);
  // The column was empty right after the load; this checks that the icon objects themselves are
  // gone too.
  EXPECT_TRUE(engine.FindObjectsOfType<NotificationIcon>().empty());
  Add(NotificationType::VehicleCapacity);
  EXPECT_EQ(Icons().size(), 1u) << "a fresh notice gets through";
  EXPECT_EQ(Manager().Notifications()[0].ID, 6) << "numbers go on";
}

TEST_F(NotificationsUi, AKindWithoutAPictureOrLayoutIsReportedAndNotShown) {
  testing_support::LogCapture log;
  // The manager accepts the kind and keeps it in its list; it is the interface that has no icon
  // for it and says so in the log.
  Add(NotificationType::SharePicture, std::monostate{});
  EXPECT_TRUE(Icons().empty());
  EXPECT_TRUE(log.Contains("[NotificationsUI] Not implemented: no icon for SharePicture"));
  const Notification shared = Manager().Notifications()[0];
  // With no layout to show, Setup still closes the notification. Otherwise the entry would go on
  // taking one of the list's five places.
  Panel().Setup(shared);
  EXPECT_TRUE(Panel().hidden());
  EXPECT_TRUE(log.Contains("[NotificationPanel] Not implemented: no layout for SharePicture"));
  EXPECT_TRUE(Manager().Notifications().empty()) << "it does not hold a place";
}

// The interface following the list in a running game, where the gift's reward reaches the ledgers.
class NotificationsInAGame : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    StartGame();
  }
  static void CompleteFirstMission() {
    ASSERT_FALSE(MissionsManager::instance->Missions.empty());
    // Postponeable notices are held until the first mission is done, so the flag is set directly
    // instead of playing the mission through.
    MissionsManager::instance->Missions.front().Completed = true;
  }
  static size_t Live() { return Notifications().Notifications().size(); }
};

TEST_F(NotificationsInAGame, CollectingAGiftFromItsPopUpGivesTheRewardAndClosesIt) {
  CompleteFirstMission();
  // The last argument marks the gift as postponeable, so it comes through only because the mission
  // was completed first.
  ASSERT_TRUE(Notifications().ShowNotification(NotificationType::RandomGift,
                                               std::make_shared<ICReward>(ICRewardType::Gold, 6), true));
  StepSeconds(0.5);
  // This fixture keeps no pointer to the column, so the icon is looked up among the engine's
  // objects.
  const std::vector<NotificationIcon*> icons = engine.FindObjectsOfType<NotificationIcon>();
  ASSERT_EQ(icons.size(), 1u) << "the interface shows it";
  // Read just before collecting, so the check measures the gain of 6 whatever the game started
  // with.
  const int32_t gold = Gold().Gold;
  icons[0]->ShowPanel();
  ASSERT_FALSE(NotificationPanel::instance->hidden());
  // The pop-up counts as an active panel while it is open, and must no longer count once it has
  // closed.
  EXPECT_TRUE(GUIManager::Instance->SomePanelActive());
  NotificationPanel::instance->OKButtonClick();
  EXPECT_EQ(Gold().Gold, gold + 6);
  EXPECT_TRUE(NotificationPanel::instance->hidden());
  EXPECT_EQ(Live(), 0u);
  EXPECT_FALSE(GUIManager::Instance->SomePanelActive());
}

}  // namespace
}  // namespace brickvale::testing

/*
 * Tests the tutorial's interface at three levels: text functions called directly, the HUD with the
 * tutorial's widgets but no city, and the tip panel over a running city. For the middle level,
 * Build creates the widgets and Load starts them, and a test that supplies its own data switches
 * the object off and on again so that it starts afresh. Most of these tests step simulated time
 * and compare scale, position, alpha or visibility with the values due at that moment. Delays and
 * tweens therefore have to add up exactly as the steps do.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/City.h"
#include "economy/CityFixture.h"
#include "foundation/PanelState.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "progression/TutorialProgress.h"
#include "ui/PanelTestSupport.h"
#include "ui/UiFixture.h"
#include "ui/hud/PromoteButtonExtendArea.h"
#include "ui/hud/PromoteButtonReminder.h"
#include "ui/tutorial/HandAnimation.h"
#include "ui/tutorial/HandArt.h"
#include "ui/tutorial/HandMove.h"
#include "ui/tutorial/TutorialButton.h"
#include "ui/tutorial/TutorialInfoPanel.h"

namespace brickvale::testing {
namespace {

constexpr float kNear = 1e-3f;

TEST(TutorialTips, TheFirstBusyKindInTheOrderVehiclesBusinessesHouses) {
  struct Case {
    const char* name;
    double vehicles, businesses, houses;
    const char* tip;
  };
  // The limit is strict and the first kind above it wins, not the busiest. In the first row
  // vehicles at 0.8 beat houses at 0.95; in the second, vehicles at exactly 0.7 do not count and
  // businesses at 0.9 are named.
  const Case cases[] = {
      {"vehicles are checked first", 0.8, 0.9, 0.95, "Buy more <sprite=0>"},
      {"then businesses", 0.7, 0.9, 0.95, "Build more <sprite=1>"},
      {"then houses", 0.2, 0.7, 0.71, "Build more <sprite=8>"},
      {"none above 0.7 asks for citizens", 0.7, 0.7, 0.7, "Invite more <sprite=6>"},
      {"an empty city", 0.0, 0.0, 0.0, "Invite more <sprite=6>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TutorialInfoPanel::TipText(c.vehicles, c.businesses, c.houses),
              std::string("<#FF0000FF>TIP: </color>") + c.tip);
  }
}

TEST(TutorialTips, TheCityLineShowsTheWayToTheNextCityWhenThereIsOne) {
  City oslo;
  oslo.Name = "Oslo";
  oslo.Country = "Norway";
  City next;
  // The target comes from the next city's own field, not from the current city: 5e6 here becomes
  // the 5.00m after the slash. With no next city the whole second line is dropped.
  next.MinPreviousCityValue = 5e6;
  EXPECT_EQ(TutorialInfoPanel::CityLine(oslo, 1e6, &next),
            "Oslo (Norway)\n<sprite=3>1.00m / <sprite=3>5.00m");
  EXPECT_EQ(TutorialInfoPanel::CityLine(oslo, 1e6, nullptr), "Oslo (Norway)") << "the last city";
}

// The HUD with its promote button and the tutorial's icon and tip panel, without a city.
class TutorialUi : public UiFixture {
 protected:
  // The base class has to run first, since it provides the curtain and the gui used here. The
  // panel is built before the button because the button takes it by reference.
  void Build() override {
    UiFixture::Build();
    panel = &TutorialInfoPanel::Build(curtain->gameObject().Root());
    button = &TutorialButton::Build(gui->gameObject(), *panel);
    platform::ui::Image& holder = platform::ui::UiBuilder::CreateImage(
        gui->gameObject(), "HandHolder", {0.5f, 0.5f}, {}, {300.0f, 300.0f}, platform::Color{1, 1, 1, 1});
    for (const bool mirrored : {false, true}) {
      HandAnimation& hand =
          HandArt::TapHand(holder.gameObject(), mirrored ? "MirroredHand" : "Hand", {0.5f, 0.5f}, {}, 150.0f,
                           HandArt::kPointingRight, {1.0f, 0.5f}, mirrored);
      // Both hands get the same delay, so when they are switched on together their pulses can be
      // compared at the same moments.
      hand._delay = 0.25f;
      (mirrored ? mirroredHand : plainHand) = &hand;
    }
  }
  PromoteButtonReminder& Reminder() const {
    return *gui->_promotePanel->GetComponent<PromoteButtonReminder>();
  }
  static bool Shown(const char* name) { return PanelTestSupport::Shown(name); }
  // The result of Find is dereferenced unchecked, so the name has to belong to an existing object.
  static platform::GameObject& Object(const char* name) { return *platform::GameObject::Find(name); }
  // Whether a finger going down `above` pixels over the promote button's face presses the button.
  static bool PressesPromoteAbove(float above) {
    const platform::Rect face =
        Object("PromoteButton").GetComponent<platform::ui::RectTransform>()->ScreenRect();
    // The top edge of the face is y plus height. With a face at y 100 and a height of 80, 20
    // pixels above it is a point at y 200.
    const platform::Vector2 point{face.x + face.width * 0.5f, face.y + face.height + above};
    platform::ui::EventSystem::Shared().PointerDown(3, point, platform::Time::unscaledTime());
    // Read between down and up, while the finger still holds its press. The finger is lifted
    // before returning so that no press carries over into the next call.
    const bool pressed = platform::ui::EventSystem::Shared().PressedObject(3) == &Object("PromoteButton");
    platform::ui::EventSystem::Shared().PointerUp(3, point, platform::Time::unscaledTime());
    return pressed;
  }

  TutorialInfoPanel* panel = nullptr;
  TutorialButton* button = nullptr;
  HandAnimation* plainHand = nullptr;
  HandAnimation* mirroredHand = nullptr;
};

// Takes x apart from y because a mirrored hand has a negative x scale, while z is expected to
// follow y.
void ExpectScale(const HandAnimation& hand, float x, float y) {
  const platform::Vector3 scale = hand.transform().LocalScale();
  EXPECT_NEAR(scale.x, x, kNear);
  EXPECT_NEAR(scale.y, y, kNear);
  EXPECT_NEAR(scale.z, y, kNear);
}

TEST_F(TutorialUi, AHandPulsesAfterItsDelayAndAMirroredOneStaysMirrored) {
  Load();
  for (HandAnimation* hand : {plainHand, mirroredHand}) hand->gameObject().SetActive(true);
  ASSERT_TRUE(mirroredHand->mirrored());
  ASSERT_FALSE(plainHand->mirrored());
  EXPECT_NEAR(mirroredHand->BaseScale().x, -1.0f, kNear);

  // The delay of 0.25 s ends with the hand still at its base. From there each 0.2 s is half a
  // pulse: down to 0.9 at 0.45 s, back to 1 at 0.65 s and down again at 0.85 s.
  StepSeconds(0.25);
  ExpectScale(*mirroredHand, -1.0f, 1.0f);
  StepSeconds(0.2);
  ExpectScale(*plainHand, 0.9f, 0.9f);
  ExpectScale(*mirroredHand, -0.9f, 0.9f);
  StepSeconds(0.2);
  ExpectScale(*mirroredHand, -1.0f, 1.0f);
  StepSeconds(0.2);
  {
    SCOPED_TRACE("the pulse goes on");
    ExpectScale(*mirroredHand, -0.9f, 0.9f);
  }

  // Drawn flipped: the picture's left edge lands on the screen's right of its fingertip.
  platform::ui::Canvas::ActiveCanvases().front()->UpdateLayout();
  const auto& mirrored = *mirroredHand->GetComponent<platform::ui::RectTransform>();
  // This is the horizontal screen part of the picture's local x axis. Below zero, the axis points
  // left on the screen.
  EXPECT_LT(mirrored.localToScreen().x.x, 0.0f);

  // The hand is at -0.9 when it is switched off. Coming back at -1 shows that the base was kept;
  // taking the current scale as the new base would shrink the hand with each restart.
  mirroredHand->gameObject().SetActive(false);
  EXPECT_FALSE(platform::Tweens::IsTweening(mirroredHand->gameObject()));
  mirroredHand->gameObject().SetActive(true);
  SCOPED_TRACE("a new pulse starts from the mirrored base");
  ExpectScale(*mirroredHand, -1.0f, 1.0f);
}

TEST_F(TutorialUi, TheSwipeHintFadesInPressesSlidesUpLetsGoAndRests) {
  Load();
  platform::ui::Image& picture =
      platform::ui::UiBuilder::CreateImage(gui->gameObject(), "SwipeHand", {0.5f, 0.5f}, {100.0f, -200.0f},
                                           {120.0f, 120.0f}, platform::Color{1, 1, 1, 1});
  platform::ui::Image* hand = &picture;
  // Switched off before HandMove is added, so the component does not start until its picture is
  // set and the layout has given the picture its resting place. Starting sooner could record a
  // wrong start position.
  picture.gameObject().SetActive(false);
  auto& move = picture.gameObject().AddComponent<HandMove>();
  move._hand = picture;
  platform::ui::Canvas::ActiveCanvases().front()->UpdateLayout();
  const platform::Vector3 rest = picture.transform().LocalPosition();
  picture.gameObject().SetActive(true);
  EXPECT_NEAR(move.startPosition().x, rest.x, kNear);
  EXPECT_NEAR(move.startPosition().y, rest.y, kNear);
  EXPECT_NEAR(hand->color().a, 0.0f, kNear) << "it starts unseen";

  // The slide is a fifth of the screen's height, divided by the canvas scale because local
  // positions are in canvas units. A screen 1920 high at a scale of 2 would give 192.
  const float slide = 0.2f * static_cast<float>(platform::Screen::height()) /
                      platform::ui::Canvas::ActiveCanvases().front()->scaleFactor();
  const auto y = [&] { return hand->transform().LocalPosition().y; };
  // Each step below is a pause plus a movement. The checks fall at 0.3 s (seen), 0.75 s (pressed),
  // 1.5 s (slid), 2.25 s (let go) and 2.7 s (faded); the rest of 4.3 s then completes the round of
  // 7 s.
  StepSeconds(0.3);
  EXPECT_NEAR(hand->color().a, 1.0f, kNear);
  StepSeconds(0.15 + 0.3);
  EXPECT_NEAR(hand->transform().LocalScale().x, 0.8f, kNear);
  EXPECT_NEAR(y(), rest.y, kNear) << "pressed before it slides";
  StepSeconds(0.15 + 0.6);
  EXPECT_NEAR(y(), rest.y + slide, 0.5f);
  StepSeconds(0.45 + 0.3);
  EXPECT_NEAR(hand->transform().LocalScale().x, 1.0f, kNear);
  StepSeconds(0.15 + 0.3);
  EXPECT_NEAR(hand->color().a, 0.0f, kNear);
  // Stops at 6.95 s, just short of the round's end. The next 0.1 s crosses it, so the jump back to
  // the start is caught between the two checks.
  StepSeconds(0.3 + 4.0 - 0.05);
  EXPECT_NEAR(y(), rest.y + slide, 0.01f) << "still resting where the slide ended";
  StepSeconds(0.1);
  EXPECT_NEAR(y(), rest.y, kNear) << "the next round starts from the rest";
  EXPECT_NEAR(static_cast<double>(HandMove::kRoundSeconds), 7.0, 1e-6);

  picture.gameObject().SetActive(false);
  EXPECT_FALSE(platform::Tweens::IsTweening(picture));
}

TEST_F(TutorialUi, QuickPressesKeepTheWiderTouchAreaOnUntilHalfASecondAfterTheLast) {
  Load();
  auto& area = *Object("PromoteButton").GetComponent<PromoteButtonExtendArea>();
  EXPECT_FALSE(area.extended());
  EXPECT_FALSE(PressesPromoteAbove(20.0f)) << "beside the face, before any press";
  ASSERT_TRUE(PanelTestSupport::Tap("PromoteButton"));
  const double first = platform::Time::time();
  double second = -1.0;
  bool gap = false;
  // Runs until half a second after the second press, which comes about 0.4 s after the first. If
  // that press did not restart the time, the area would go off at 0.5 s and be noted as a gap
  // before the loop ends at about 0.9 s. The 1e-9 absorbs rounding in the summed frame times,
  // which could otherwise cost an extra frame.
  while (second < 0.0 ||
         platform::Time::time() - second < PromoteButtonExtendArea::ExtendEnabledTime - 1e-9) {
    if (!area.extended()) gap = true;
    if (second < 0.0 && platform::Time::time() - first >= 0.4 - 1e-9) {
      ASSERT_TRUE(PanelTestSupport::Tap("PromoteButton"));
      second = platform::Time::time();
      // While it is on, a finger beside the button still presses it.
      EXPECT_TRUE(Shown("PromoteExtendArea"));
      EXPECT_TRUE(PressesPromoteAbove(20.0f));
    }
    Step(kFrame);
  }
  EXPECT_FALSE(gap) << "on without a gap from the first press to half a second after the second";
  EXPECT_FALSE(area.extended()) << "off half a second after the last press";
  EXPECT_FALSE(Shown("PromoteExtendArea"));
  EXPECT_FALSE(PressesPromoteAbove(20.0f));
}

TEST_F(TutorialUi, TheReminderPointsAtAFullMeterUntilTheCityHasAThousandCitizens) {
  PromoteButtonReminder::Reading city{30.0, 0.98f, true};
  Load();
  // The lambda holds the test's variable by reference, so later changes to city reach the reminder
  // at its next reading. It replaces the source after Load, hence the restart below.
  Reminder().reading = [&city] { return std::optional<PromoteButtonReminder::Reading>(city); };
  // Restarted, so it reads the test's city from the start.
  Reminder().gameObject().SetActive(false);
  Reminder().gameObject().SetActive(true);

  StepSeconds(10.0);
  EXPECT_FALSE(Reminder().handsShown()) << "a meter at 0.98 is not full";
  city.capacity = 1.0f;
  // The meter counts as full from here, so the two checks fall at 4.5 s and 5.5 s, on either side
  // of the five seconds.
  StepSeconds(4.5);
  EXPECT_FALSE(Reminder().handsShown()) << "full for less than five seconds";
  StepSeconds(1.0);
  EXPECT_TRUE(Reminder().handsShown());
  EXPECT_TRUE(Shown("PromoteHand1"));
  EXPECT_TRUE(Shown("PromoteHand2"));

  city.capacity = 0.5f;
  StepSeconds(2.0);
  EXPECT_FALSE(Shown("PromoteHand1")) << "a used meter takes the hands away";

  city.capacity = 1.0f;
  // The eight seconds under the open panel still count as time with a full meter: once the panel
  // closes, the hands come out within 0.1 s instead of after another five seconds. The flag is
  // static, so it has to be cleared again.
  PanelState::SetSomePanelActive(true);
  StepSeconds(8.0);
  EXPECT_FALSE(Reminder().handsShown()) << "never over an open panel";
  PanelState::SetSomePanelActive(false);
  StepSeconds(0.1);
  EXPECT_TRUE(Reminder().handsShown());

  city.people = 1000.0;
  StepSeconds(7.0);
  EXPECT_FALSE(Reminder().handsShown());
  // The count goes back below a thousand with the meter still full, which would bring the hands
  // out if the end had not been remembered.
  city.people = 30.0;
  StepSeconds(10.0);
  EXPECT_FALSE(Reminder().handsShown()) << "over for good once the city had a thousand citizens";
}

TEST_F(TutorialUi, TheReminderStaysAwayOutsideTheFirstRunsFirstCity) {
  std::optional<PromoteButtonReminder::Reading> city;
  Load();
  Reminder().reading = [&city] { return city; };
  Reminder().gameObject().SetActive(false);
  Reminder().gameObject().SetActive(true);
  // For two seconds there is no reading at all, which must not start the reminder. The reading
  // that follows has few citizens and a full meter for ten seconds, so only its last field keeps
  // the hands away.
  StepSeconds(2.0);
  city = PromoteButtonReminder::Reading{30.0, 1.0f, false};
  StepSeconds(10.0);
  EXPECT_FALSE(Reminder().handsShown());
}

TEST_F(TutorialUi, TheIconOpensTheTipPanelAndSwapsItsPicture) {
  Load();
  const auto icon = [this] { return button->tutorialIconImage->sprite(); };
  EXPECT_EQ(icon(), "QuestionMark");
  ASSERT_TRUE(PanelTestSupport::Tap("TutorialButton"));
  StepSeconds(1.0);
  EXPECT_FALSE(panel->hidden());
  ASSERT_TRUE(PanelTestSupport::Tap("TutorialInfoClose"));
  StepSeconds(1.0);
  EXPECT_TRUE(panel->hidden());

  // No time is stepped after the event, so the picture has to change inside the event's own call.
  TutorialProgress::OnTutorialStepCompleted.Raise();
  EXPECT_EQ(icon(), "Done");
  button->ShowTutorialDoneSprite();
  EXPECT_EQ(icon(), "Trophy");
  button->gameObject().SetActive(false);
  TutorialProgress::OnTutorialStepCompleted.Raise();
  EXPECT_EQ(icon(), "Trophy") << "not listening while switched off";
  button->gameObject().SetActive(true);
  EXPECT_EQ(icon(), "QuestionMark") << "every enable shows the tip picture";

  button->DeactivateTutorialButton();
  EXPECT_FALSE(Shown("TutorialButton"));
  EXPECT_FALSE(Shown("TutorialButtonShadow"));
}

// The tip panel over a running first city.
class TutorialTipPanel : public CityFixture {};

TEST_F(TutorialTipPanel, ShowsTheCityAndFollowsItsPopulationWhileOpen) {
  StartGame();
  BuyFirstBuildings();
  ASSERT_TRUE(PanelTestSupport::Tap("TutorialButton"));
  StepSeconds(1.0);
  ASSERT_EQ(TutorialInfoPanel::Instance->hidden(), false);
  // The expected text comes from the same functions the direct tests cover, fed with live values.
  // This checks which values the panel passes on, not the wording.
  EXPECT_EQ(PanelTestSupport::TextOf("TutorialInfoTip"),
            TutorialInfoPanel::TipText(Vehicles().VehiclesUtilization(), Businesses().BusinessesUtilization(),
                                       Houses().HousesUtilization()));
  const City& city = *Cities().CurrentCity;
  EXPECT_EQ(PanelTestSupport::TextOf("TutorialInfoCity"),
            TutorialInfoPanel::CityLine(city, Cities().CityValue(), Cities().NextCity()));
  const std::string before = PanelTestSupport::TextOf("TutorialInfoCity");

  // More citizens buy more: the city is worth more, and the open panel says so at once.
  Houses().Houses.front().SetPeople(5.0);
  // SetPeople is followed by an explicit event, and no frame is stepped before the text is read,
  // so the panel has to answer within this call.
  People().FireOnPeopleChanged();
  const std::string after = PanelTestSupport::TextOf("TutorialInfoCity");
  // Without this check the comparison below would also pass if the new citizens had not changed
  // the line at all.
  EXPECT_NE(after, before);
  EXPECT_EQ(after, TutorialInfoPanel::CityLine(city, Cities().CityValue(), Cities().NextCity()));

  ASSERT_TRUE(PanelTestSupport::Tap("TutorialInfoClose"));
  StepSeconds(1.0);
  Houses().Houses.front().SetPeople(1.0);
  People().FireOnPeopleChanged();
  EXPECT_EQ(TutorialInfoPanel::Instance->_cityText->text(), after) << "a closed panel is left alone";
}

}  // namespace
}  // namespace brickvale::testing

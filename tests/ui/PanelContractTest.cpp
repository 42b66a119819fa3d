#include <gtest/gtest.h>

#include "platform/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "ui/UiFixture.h"

namespace brickvale::testing {
namespace {

class PanelContract : public UiFixture {
 protected:
  void Build() override {
    UiFixture::Build();
    a = &AddPanel("PanelA");
    b = &AddPanel("PanelB");
  }
  float CurtainAlpha() const { return curtain->_canvasGroup->alpha(); }

  PanelBase* a = nullptr;
  PanelBase* b = nullptr;
};

TEST_F(PanelContract, APanelSlidesInFromTheLeftAndOutToTheRight) {
  Load();
  const platform::Vector2 rest = a->_startPosition;
  ASSERT_EQ(rest.x, platform::Screen::width() / 2.0f) << "the body rests at the screen's centre";
  a->Show();
  EXPECT_FALSE(a->hidden());
  EXPECT_TRUE(gui->SomePanelActive());
  EXPECT_TRUE(a->_panel->activeSelf());
  EXPECT_FLOAT_EQ(ScreenPosition(*a).x, rest.x - platform::Screen::width());
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(ScreenPosition(*a).x, rest.x);
  EXPECT_FLOAT_EQ(ScreenPosition(*a).y, rest.y);

  a->Hide();
  EXPECT_TRUE(a->hidden());
  EXPECT_FALSE(gui->SomePanelActive());
  StepSeconds(0.2);
  EXPECT_GT(ScreenPosition(*a).x, rest.x) << "leaving to the right";
  EXPECT_TRUE(a->_panel->activeSelf()) << "still on its way out";
  StepSeconds(0.3);
  EXPECT_FALSE(a->_panel->activeSelf());
  EXPECT_FLOAT_EQ(ScreenPosition(*a).x, rest.x + platform::Screen::width());
}

TEST_F(PanelContract, APanelCapturedAtOneScreenSizeRestsAtTheCentreOfANewOne) {
  Load();
  const int width = platform::Screen::width();
  const int height = platform::Screen::height();
  ASSERT_EQ(a->_startPosition.x, width / 2.0f);
  // A screenshot draws at its own size; the panels shown after it must rest where it draws them.
  platform::Screen::SetSize(720, 1280);
  a->Show();
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(ScreenPosition(*a).x, 360.0f);
  EXPECT_FLOAT_EQ(ScreenPosition(*a).y, 640.0f);
  platform::Screen::SetSize(width, height);
}

TEST_F(PanelContract, OpeningBClosesAAndTheCurtainStaysUp) {
  Load();
  a->Show();
  StepSeconds(0.6);
  ASSERT_FLOAT_EQ(CurtainAlpha(), 1.0f);
  b->Show();
  EXPECT_TRUE(a->hidden());
  EXPECT_FALSE(b->hidden());
  EXPECT_TRUE(gui->SomePanelActive());
  // A's hide scheduled the curtain off; it finds B open and leaves the curtain up.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(CurtainAlpha(), 1.0f);
  EXPECT_TRUE(curtain->_curtain->enabled());
  EXPECT_FALSE(a->_panel->activeSelf());
  EXPECT_TRUE(b->_panel->activeSelf());

  // B's open button again: it toggles B closed, and now the curtain goes.
  b->Show();
  EXPECT_TRUE(b->hidden());
  EXPECT_FALSE(gui->SomePanelActive());
  StepSeconds(0.3);
  EXPECT_GT(CurtainAlpha(), 0.0f) << "0.2 s delay, then a 0.2 s fade";
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(CurtainAlpha(), 0.0f);
  EXPECT_FALSE(curtain->_curtain->enabled());
  EXPECT_FALSE(curtain->refresherRunning());
}

TEST_F(PanelContract, AClosingPanelIsNotReopenedByItsButton) {
  Load();
  a->Show();
  StepSeconds(0.5);
  a->Hide();
  StepSeconds(0.1);
  a->Show();  // still active while it slides out: the button's press is a hide, which does nothing
  EXPECT_TRUE(a->hidden());
  StepSeconds(0.4);
  EXPECT_FALSE(a->_panel->activeSelf());
}

TEST_F(PanelContract, ATapOverTheInterfaceNeverClosesAPanelATapOnTheCityDoes) {
  Load();
  a->Show();
  StepSeconds(0.5);
  Tap(true);
  EXPECT_FALSE(a->hidden());
  Step(kFrame);
  Tap(false);
  EXPECT_TRUE(a->hidden());
  EXPECT_FALSE(gui->SomePanelActive());
}

TEST_F(PanelContract, TheTapThatOpensAPanelDoesNotAlsoCloseIt) {
  // A map object that opens panel A on a tap, listening before the panel does, so its handler runs
  // first within the tap.
  platform::Subscription house =
      platform::GestureEvents::Shared().OnSimpleTap.Subscribe([this](const platform::Gesture&) {
        if (!gui->SomePanelActiveWhenFrameBegan()) a->Show();
      });
  Load();
  Tap(false);
  EXPECT_FALSE(a->hidden()) << "the tap arrived while A was closed";
  EXPECT_TRUE(gui->SomePanelActive());
  StepSeconds(0.5);

  // The next tap on the city closes A, and the house does not open it again: a panel was open when the
  // tap arrived.
  Tap(false);
  EXPECT_TRUE(a->hidden());
  EXPECT_FALSE(gui->SomePanelActive());
  EXPECT_TRUE(gui->SomePanelActiveWhenFrameBegan());
}

TEST_F(PanelContract, APanelOpenedAfterTheScreenWasResizedRestsAtTheNewCentre) {
  Load();
  const int width = platform::Screen::width();
  const int height = platform::Screen::height();
  // Opened and closed once, so its body rests off the screen, then a screenshot's off-screen
  // renderer sets its own size.
  a->Show();
  StepSeconds(0.5);
  a->Hide();
  StepSeconds(0.5);
  platform::Screen::SetSize(720, 1280);
  a->Show();
  StepSeconds(0.5);
  const platform::Vector2 rest = ScreenPosition(*a);
  platform::Screen::SetSize(width, height);
  EXPECT_FLOAT_EQ(rest.x, 360.0f);
  EXPECT_FLOAT_EQ(rest.y, 640.0f);
}

TEST_F(PanelContract, InstantHideClosesAtOnceWithoutMovement) {
  Load();
  a->Show();
  StepSeconds(0.1);
  a->InstantHide();
  EXPECT_TRUE(a->hidden());
  EXPECT_FALSE(a->_panel->activeSelf());
  EXPECT_FALSE(gui->SomePanelActive());
  const platform::Vector2 where = ScreenPosition(*a);
  StepSeconds(0.5);
  EXPECT_EQ(ScreenPosition(*a).x, where.x) << "its slide-in was killed";
}

TEST_F(PanelContract, HideAllPanelsClosesTheOpenOne) {
  Load();
  a->Show();
  StepSeconds(0.5);
  gui->HideAllPanels();
  EXPECT_TRUE(a->hidden());
  EXPECT_FALSE(gui->SomePanelActive());
}

TEST_F(PanelContract, ACurtainRaisedWithAnActionTakesTapsAndRunsIt) {
  Load();
  int taps = 0;
  curtain->ShowCurtain([&taps] { ++taps; }, true);
  EXPECT_TRUE(curtain->_loading->activeSelf());
  EXPECT_TRUE(curtain->_curtain->raycastTarget()) << "a curtain with an action stops taps";
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(CurtainAlpha(), 1.0f);
  // A finger on the dimmed city lands on the curtain.
  platform::ui::EventSystem& events = platform::ui::EventSystem::Shared();
  events.PointerDown(0, {540.0f, 700.0f}, 1.0);
  events.PointerUp(0, {540.0f, 700.0f}, 1.1);
  EXPECT_EQ(taps, 1);

  curtain->HideCurtain();
  EXPECT_FALSE(curtain->_loading->activeSelf());
  EXPECT_FALSE(curtain->_curtain->raycastTarget()) << "a panel's curtain lets taps through to the city";
  curtain->CurtainTap();
  EXPECT_EQ(taps, 1);
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(CurtainAlpha(), 0.0f);
  EXPECT_FALSE(curtain->_curtain->enabled());
}

class ZeroStartPosition : public UiFixture {
 protected:
  void Build() override {
    UiFixture::Build();
    // Its pivot on the screen's bottom-left corner: exactly (0, 0).
    atOrigin = &AddPanel("AtOrigin", {0.0f, 0.0f});
    atOrigin->_panel->GetComponent<platform::ui::RectTransform>()->SetPivot({0.0f, 0.0f});
    centred = &AddPanel("Centred");
  }
  static void Reenable(PanelBase& panel) {
    panel.SetEnabled(false);
    panel.SetEnabled(true);
  }
  PanelBase* atOrigin = nullptr;
  PanelBase* centred = nullptr;
};

TEST_F(ZeroStartPosition, IsCapturedAgainEachTimeThePanelIsEnabled) {
  Load();
  ASSERT_EQ(atOrigin->_startPosition.x, 0.0f);
  ASSERT_EQ(atOrigin->_startPosition.y, 0.0f);
  const platform::Vector2 centre = centred->_startPosition;

  for (PanelBase* panel : {atOrigin, centred}) {
    panel->_panel->GetComponent<platform::ui::RectTransform>()->SetAnchoredPosition({200.0f, 300.0f});
    Reenable(*panel);
  }
  EXPECT_EQ(atOrigin->_startPosition.x, 200.0f);
  EXPECT_EQ(atOrigin->_startPosition.y, 300.0f);
  EXPECT_EQ(centred->_startPosition.x, centre.x) << "a captured position stays";
  EXPECT_EQ(centred->_startPosition.y, centre.y);
}

TEST_F(PanelContract, APanelOpenedAfterTheScreenChangedSizeRestsWhereTheNewScreenPutsIt) {
  Load();
  a->Show();
  StepSeconds(0.5);
  a->Hide();
  StepSeconds(0.5);
  // A resized window or a turned phone: the pixels the first rest was measured in no longer hold.
  platform::Screen::SetSize(720, 1280);
  StepSeconds(0.1);
  a->Show();
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(ScreenPosition(*a).x, 360.0f);
  EXPECT_FLOAT_EQ(ScreenPosition(*a).y, 640.0f);
  platform::Screen::SetSize(platform::Screen::kReferenceWidth, platform::Screen::kReferenceHeight);
}

}  // namespace
}  // namespace brickvale::testing

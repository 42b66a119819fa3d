#include <gtest/gtest.h>

#include "camera/CameraEffects.h"
#include "economy/CityFixture.h"
#include "ui/hud/GUIManager.h"

namespace brickvale::testing {
namespace {

using InterfaceScene = CityFixture;

// The camera's effects live with the HUD and hear of panels through the interface's own events: a
// panel shown counts as shown, one hidden as hidden, and nothing once the effects are disabled.
TEST_F(InterfaceScene, TheCameraEffectsFollowThePanelEventsWhileEnabled) {
  StartGame();
  GUIManager* gui = GUIManager::Instance;
  ASSERT_NE(gui, nullptr);
  auto* effects = gui->GetComponent<CameraEffects>();
  ASSERT_NE(effects, nullptr);
  const int shows = effects->panelShows();
  const int hides = effects->panelHides();
  gui->FireOnPanelShow();
  EXPECT_EQ(effects->panelShows(), shows + 1);
  EXPECT_EQ(effects->panelHides(), hides);
  gui->FireOnPanelHide();
  EXPECT_EQ(effects->panelShows(), shows + 1);
  EXPECT_EQ(effects->panelHides(), hides + 1);
  effects->SetEnabled(false);
  gui->FireOnPanelShow();
  gui->FireOnPanelHide();
  EXPECT_EQ(effects->panelShows(), shows + 1) << "no longer listening";
  EXPECT_EQ(effects->panelHides(), hides + 1) << "no longer listening";
}

}  // namespace
}  // namespace brickvale::testing

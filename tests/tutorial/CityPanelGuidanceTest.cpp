/*
 * Checks when the hand that leads the player to the flag appears, where it stands and what sends
 * it away. The first test walks one game through the whole sequence: mission current, panel
 * opened, panel closed, camera glide, flag tapped. The parameterised test goes through the same
 * mission reading in games where the guidance must stay silent. Both ask the guidance whether it
 * points and check the hand's object separately.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/ZorvCam.h"
#include "economy/CityFixture.h"
#include "economy/CityFlagTaps.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "progression/MissionType.h"
#include "tutorial/CityPanelGuidance.h"
#include "tutorial/Tutorial.h"
#include "tutorial/WorldHand.h"
#include "ui/PanelTestSupport.h"
#include "ui/city/CityPanel.h"
#include "world/buildings/FlagObject.h"

namespace brickvale::testing {
namespace {

using Support = PanelTestSupport;

class CityPanelGuidanceTest : public CityFixture {
 protected:
  static CityPanelGuidance& Guidance() {
    return *platform::GameObject::Find("Interface")->GetComponent<CityPanelGuidance>();
  }
  // An empty image handle counts as hidden, just as an inactive object does.
  static bool HandShown() {
    const WorldHand* hand = Tutorial::Instance->HandWorldImage.Get();
    return hand && hand->gameObject().activeSelf();
  }
  // The mission asking for a new city is current, and the player looks at it in the mission panel.
  void ReadTheNewCityMission() {
    MissionsManager::instance->CurrentMissionType = MissionType::StartNewCity;
    StepSeconds(1.0);
    ASSERT_TRUE(Support::Tap("MissionButton"));
    StepSeconds(1.0);
    ASSERT_TRUE(Support::Tap("MissionCloseButton"));
    StepSeconds(1.0);
  }
};

TEST_F(CityPanelGuidanceTest, PointsAtTheFlagOnceTheNewCityMissionHasBeenReadUntilThePanelOpens) {
  StartGame();
  MissionsManager::instance->CurrentMissionType = MissionType::StartNewCity;
  StepSeconds(1.0);
  EXPECT_FALSE(Guidance().Pointing()) << "not before the player has looked at the mission";
  ASSERT_TRUE(Support::Tap("MissionButton"));
  StepSeconds(1.0);
  EXPECT_FALSE(Guidance().Pointing()) << "not while the mission panel is open";
  ASSERT_TRUE(Support::Tap("MissionCloseButton"));
  // The extra half second lets the glide finish before the camera is compared with the flag to
  // within 0.01.
  StepSeconds(CityPanelGuidance::kGlideSeconds + 0.5);
  ASSERT_TRUE(Guidance().Pointing());
  EXPECT_TRUE(HandShown());

  // The camera has glided to the flag, and the hand's fingertip is over the flag on the screen.
  const platform::Vector3 flag = FlagObject::Instance->transform().Position();
  const platform::Vector3 rig = ZorvCam::Instance->transform().Position();
  EXPECT_NEAR(rig.x, flag.x, 0.01f);
  EXPECT_NEAR(rig.z, flag.z, 0.01f);
  // Projects the flag into screen coordinates so it can be compared with the hand: x must agree
  // within 1, while y need only be higher, since the hand bobs.
  const platform::Vector3 foot = platform::Camera::main()->WorldToScreenPoint(flag);
  const platform::Vector3 tip = Tutorial::Instance->HandWorldImage->transform().Position();
  EXPECT_NEAR(tip.x, foot.x, 1.0f);
  EXPECT_GT(tip.y, foot.y) << "above the flag";
  // It bobs, and follows the view when the camera moves.
  const float before = tip.y;
  StepSeconds(0.5);
  EXPECT_NE(Tutorial::Instance->HandWorldImage->transform().Position().y, before);
  // Shifts the view 5 units along x; the flag is projected again below, so the hand has to match
  // the new view and not its old place.
  ZorvCam::Instance->MoveToPoint({flag.x + 5.0f, 0.0f, flag.z}, 0.1f);
  StepSeconds(0.5);
  EXPECT_NEAR(Tutorial::Instance->HandWorldImage->transform().Position().x,
              platform::Camera::main()->WorldToScreenPoint(flag).x, 1.0f);

  // Raising the event stands in for a tap on the flag, without needing a pointer position.
  CityFlagTaps::OnTapped.Raise();
  StepSeconds(1.0);
  EXPECT_FALSE(Guidance().Pointing());
  EXPECT_FALSE(HandShown());
  // The same key that the PanelOpenedBefore case stores in advance to keep the guidance away.
  EXPECT_EQ(platform::PlayerPrefs::Store().GetInt(CityPanel::kShownKey, 0), 1);
}

struct NoGuidanceCase {
  const char* name;
  bool keyStored;  // the panel was opened in an earlier run
  bool prestiged;
};

class CityPanelGuidanceNever : public CityPanelGuidanceTest,
                               public ::testing::WithParamInterface<NoGuidanceCase> {};

TEST_P(CityPanelGuidanceNever, PointsNowhere) {
  // Stored before the game starts, as a value left by an earlier run would be.
  if (GetParam().keyStored) platform::PlayerPrefs::Store().SetInt(CityPanel::kShownKey, 1);
  StartGame();
  if (GetParam().prestiged) PrestidgeManager::instance->Prestiges = 1;
  // The same reading leads to pointing in the test above, so only the case's own setting can
  // account for the hand staying away.
  ReadTheNewCityMission();
  StepSeconds(CityPanelGuidance::kGlideSeconds + 0.5);
  EXPECT_FALSE(Guidance().Pointing());
  EXPECT_FALSE(HandShown());
}

// The lambda makes each case's name the test's suffix, as in PointsNowhere/AfterAPrestige;
// GoogleTest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Cases, CityPanelGuidanceNever,
                         ::testing::Values(NoGuidanceCase{"PanelOpenedBefore", true, false},
                                           NoGuidanceCase{"AfterAPrestige", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace brickvale::testing

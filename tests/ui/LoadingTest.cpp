/*
 * Follows the loading screen from a cold start to a running city, then checks the overlay shown
 * between cities and the spinner. RunLoadingScreen records the hint and whether the horn sounded,
 * and the launch tests judge those two results. A first launch has nothing stored, while the later
 * ones write the sound setting before starting. The overlay test calls show and hide itself and
 * steps through the fades.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "economy/CityFixture.h"
#include "foundation/SceneIndex.h"
#include "platform/Handle.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/hud/HintsScriptableScript.h"
#include "ui/loading/LoadingCar.h"
#include "ui/loading/LoadingImage.h"
#include "ui/loading/LoadingUI.h"

namespace brickvale::testing {
namespace {

class ColdStart : public CityFixture {
 protected:
  // Starts the game and follows the loading screen until the city runs: what the hint label said and
  // whether the car honked.
  void RunLoadingScreen() {
    engine.Scenes().LoadScene(SceneIndex::kStartUp);
    StepFrames(2, kFrame);
    auto* car = platform::Engine::FindObjectOfType<LoadingCar>();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->DataReady());
    // The hint is copied here because the label goes away with the loading scene.
    hint = car->_hintsText->text();
    // Handles rather than pointers: they turn false once their objects are destroyed, which the
    // loop and the last check rely on.
    platform::Handle<platform::AudioSource> horn = car->_audioSource;
    platform::Handle<platform::Camera> camera = car->_loadingCamera;
    // The limit of 100 frames makes a city that never starts fail the assertion below instead of
    // hanging the test.
    for (int frame = 0; frame < 100 && !CityStarted(); ++frame) {
      Step(kFrame);
      if (horn && horn->isPlaying()) honked = true;
    }
    ASSERT_TRUE(CityStarted());
    StepFrames(2, kFrame);
    EXPECT_FALSE(camera) << "the loading scene is gone with its camera";
  }

  std::string hint;
  bool honked = false;
};

TEST_F(ColdStart, TheFirstLaunchShowsTheTitleAndHonks) {
  RunLoadingScreen();
  EXPECT_EQ(hint, "Brickvale");
  EXPECT_TRUE(honked) << "sound effects are on until the player turns them off";
}

// A player who has launched before has the "SFX" setting stored: on (1) or off (0).
class LaterLaunch : public ColdStart, public ::testing::WithParamInterface<int> {};

TEST_P(LaterLaunch, ShowsATipNeverTheLastAndHonksOnlyWithSoundEffects) {
  const int sfx = GetParam();
  const auto& tips = AssetRegistry::Load<HintsScriptableScript>(HintsScriptableScript::kResourceName)._texts;
  // The setting has to be stored before the loading screen starts, as its presence is what marks
  // this as a later launch.
  platform::PlayerPrefs::Store().SetInt("SFX", sfx);
  RunLoadingScreen();
  const auto shown = std::find(tips.begin(), tips.end(), hint);
  ASSERT_NE(shown, tips.end()) << hint;
  // find returns the first match, so this check relies on the last tip's text not appearing
  // earlier in the list.
  EXPECT_NE(shown, tips.end() - 1) << "the last tip is never drawn";
  EXPECT_EQ(honked, sfx == 1);
}

INSTANTIATE_TEST_SUITE_P(Sfx, LaterLaunch, ::testing::Values(0, 1), [](const auto& info) {
  return info.param == 1 ? std::string("On") : std::string("Off");
});

TEST_F(ColdStart, TheLoadingOverlayCoversUntilTheCityRunsThenUncoversAtOnce) {
  StartGame();
  ASSERT_NE(LoadingUI::Instance, nullptr);
  LoadingUI& overlay = *LoadingUI::Instance;
  EXPECT_FALSE(overlay._curtain->enabled()) << "uncovered when the city's managers started";

  overlay.ShowLoadingMessage(MessageObject("Loadind\nMarrowgate (Stonmark)", "flag_stonmark"));
  EXPECT_TRUE(overlay._curtain->enabled());
  EXPECT_TRUE(overlay._text->enabled());
  EXPECT_TRUE(overlay._image->enabled());
  StepSeconds(0.45);
  EXPECT_EQ(overlay._text->text(), "Loadind\nMarrowgate (Stonmark)");
  EXPECT_FLOAT_EQ(overlay._text->color().a, overlay._textVisible.a);
  EXPECT_FLOAT_EQ(overlay._curtain->color().a, overlay._curtainVisible.a);
  EXPECT_EQ(overlay._image->color(), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}))
      << "the flag in its own colours";
  EXPECT_FLOAT_EQ(overlay._text->transform().LocalScale().x, 1.0f);

  overlay.HideLoadingMessage();
  EXPECT_FALSE(overlay._curtain->enabled()) << "the curtain goes at once";
  EXPECT_TRUE(overlay._text->enabled()) << "the words fade";
  // The words take up to a quarter of a second to go, so text and image are still enabled right
  // after the call.
  StepSeconds(0.25);
  EXPECT_FALSE(overlay._text->enabled());
  EXPECT_FALSE(overlay._image->enabled());

  overlay.ShowLoadingMessage(MessageObject());
  EXPECT_FALSE(overlay._text->enabled()) << "an empty message shows no words";
  EXPECT_FALSE(overlay._image->enabled());
  EXPECT_TRUE(overlay._curtain->enabled());
}

class Spinner : public testing_support::EngineFixture {};

TEST_F(Spinner, TurnsThirtySixDegreesASecondWithTheDefaults) {
  platform::GameObject& object = platform::GameObject::Create("Spinner");
  auto& spinner = object.AddComponent<LoadingImage>();
  spinner.SpinnerImage = object;
  // 1/64 is exact in binary, so 64 frames add up to one second without rounding error.
  StepFrames(64, 1.0 / 64.0);
  EXPECT_NEAR(spinner.eulerAngles().z, -36.0f, 1e-3f);
  spinner.Animate();
  // One direct call adds a full turn at once: -36 - 360 = -396. The angle is not wrapped into a
  // single turn.
  EXPECT_NEAR(spinner.eulerAngles().z, -396.0f, 1e-3f);
}

}  // namespace
}  // namespace brickvale::testing

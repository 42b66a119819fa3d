/*
 * Drives the settings panel and the HUD button that opens it inside the whole game, tapping
 * objects by name and reading the outcome from the audio source, the renderer, the key-value store
 * and the labels. The first fixture opens the panel through the button, so its tests depend on the
 * button being visible by then. The second switches the tutorial component off while the interface
 * scene is built, which keeps the button hidden until a test changes the tutorial or prestige
 * state. Test bodies call StartGame before they touch a singleton such as the settings manager.
 */
#include <gtest/gtest.h>

#include "economy/CityFixture.h"
#include "foundation/SceneIndex.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Toggle.h"
#include "services/audio/AudioManager.h"
#include "services/settings/SettingsManager.h"
#include "tutorial/Tutorial.h"
#include "ui/PanelTestSupport.h"
#include "ui/settings/SettingsIcon.h"
#include "ui/settings/SettingsPanel.h"

namespace brickvale::testing {
namespace {

// The whole game, with the settings opened from the HUD's button as a player opens them.
class SettingsScreen : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    // The shadow flag is static state of the renderer, so it outlives a test. It is set before
    // each test and again after it, because a test that ends with shadows off would otherwise hand
    // that on to the next.
    platform::Renderer::SetShadowsEnabled(true);
  }
  void TearDown() override {
    platform::Renderer::SetShadowsEnabled(true);
    CityFixture::TearDown();
  }

  static SettingsPanel& Panel() { return *SettingsPanel::Instance; }
  static platform::KeyValueStore& Store() { return platform::PlayerPrefs::Store(); }
  static platform::AudioSource& Music() {
    return *AudioManager::Instance->gameObject().GetComponent<platform::AudioSource>();
  }
  // An ASSERT that fails in here returns from Open only; the calling test carries on with its next
  // line.
  void Open() {
    ASSERT_TRUE(PanelTestSupport::Tap("SettingsButton"));
    StepSeconds(1.0);
    ASSERT_FALSE(Panel().hidden());
  }
};

TEST_F(SettingsScreen, EachToggleChangesItsSwitchAndIsHeardOrSeenAtOnce) {
  StartGame();
  StepSeconds(0.5);
  Open();
  for (const char* label :
       {"MusicToggleLabel", "SFXToggleLabel", "CollisionsToggleLabel", "ShadowsToggleLabel"})
    EXPECT_EQ(PanelTestSupport::TextOf(label), "ON") << label;
  ASSERT_TRUE(Music().isPlaying());
  // Kept to compare with after the second tap on the toggle. It has to be above zero, or the check
  // for silence would pass without the toggle doing anything.
  const float volume = Music().volume();
  ASSERT_GT(volume, 0.0f);

  ASSERT_TRUE(PanelTestSupport::Tap("MusicToggle"));
  EXPECT_EQ(Music().volume(), 0.0f) << "silent at once, not at the next frame";
  EXPECT_TRUE(Music().isPlaying()) << "the tune goes on, unheard";
  // The default of -1 tells a missing key from a stored 0, so this passes only if the toggle wrote
  // the value.
  EXPECT_EQ(Store().GetInt("Music", -1), 0);

  ASSERT_TRUE(PanelTestSupport::Tap("SFXToggle"));
  // Counted after the switch went off, so an effect started by the tap itself is already in the
  // number and only the two plays below could raise it.
  const int holding = Holding(Sfx().UIButtonTouch);
  Sfx().UIButtonTouch.Play();
  Sfx().UIButtonTouch.Play();
  EXPECT_EQ(Holding(Sfx().UIButtonTouch), holding) << "no new effect takes a player";
  EXPECT_EQ(Store().GetInt("SFX", -1), 0);

  ASSERT_TRUE(PanelTestSupport::Tap("ShadowsToggle"));
  EXPECT_FALSE(platform::Renderer::shadowsEnabled()) << "the next frame is drawn without the shadow map";
  EXPECT_EQ(Store().GetInt("Shadows", -1), 0);

  ASSERT_TRUE(PanelTestSupport::Tap("CollisionsToggle"));
  EXPECT_FALSE(SettingsManager::Instance->Collisions());
  StepSeconds(0.1);
  EXPECT_EQ(PanelTestSupport::TextOf("MusicToggleLabel"), "OFF");
  EXPECT_EQ(PanelTestSupport::TextOf("CollisionsToggleLabel"), "OFF");
  EXPECT_FALSE(Panel().hidden()) << "a toggle is a tap on the interface: the panel stays open";

  ASSERT_TRUE(PanelTestSupport::Tap("MusicToggle"));
  ASSERT_TRUE(PanelTestSupport::Tap("ShadowsToggle"));
  EXPECT_EQ(Music().volume(), volume);
  EXPECT_TRUE(platform::Renderer::shadowsEnabled());
}

TEST_F(SettingsScreen, OpeningShowsTheSwitchesAsTheyAreWithoutWritingThem) {
  StartGame();
  StepSeconds(0.5);
  SettingsManager& settings = *SettingsManager::Instance;
  settings.SetSFX(false);
  settings.SetShadows(false);
  int music = 0, sfx = 0;
  // Subscribed after SetSFX and SetShadows, so those changes are not counted. The handlers hold
  // references to the counters.
  platform::Subscription onMusic = SettingsManager::OnMusicValueChanged.Subscribe([&] { ++music; });
  platform::Subscription onSfx = SettingsManager::OnSFXValueChanged.Subscribe([&] { ++sfx; });
  Store().DeleteKey("Music");  // a write on opening would bring it back

  Open();
  // Music was not switched off here, so its toggle is on although its stored key is gone.
  EXPECT_TRUE(Panel().MusicToggle->isOn());
  EXPECT_FALSE(Panel().SFXToggle->isOn());
  EXPECT_TRUE(Panel().CollisionsToggle->isOn());
  EXPECT_FALSE(Panel().ShadowsToggle->isOn());
  EXPECT_EQ(PanelTestSupport::TextOf("SFXToggleLabel"), "OFF");
  EXPECT_EQ(music + sfx, 0);
  EXPECT_FALSE(Store().HasKey("Music"));

  ASSERT_TRUE(PanelTestSupport::Tap("SettingsClose"));
  StepSeconds(1.0);
  EXPECT_TRUE(Panel().hidden());
}

// The game with its tutorial held back: it never gets going, so it is not over until a test says so.
class SettingsButton : public CityFixture {
 protected:
  void SetUp() override {
    CityFixture::SetUp();
    // Registered before StartGame, which each test calls for itself, so the interface is built by
    // this function. The tutorial sits on the scene's first root once BuildInterface has run.
    engine.Scenes().Register(SceneIndex::kInterface, "Interface", [](platform::Scene& scene) {
      GameScenes::BuildInterface(scene);
      scene.Root(0).GetComponent<Tutorial>()->SetEnabled(false);
    });
  }
  static bool Shown() { return PanelTestSupport::Shown("SettingsButton"); }
};

TEST_F(SettingsButton, InAFirstRunsFirstCityItWaitsForTheTutorialToEnd) {
  StartGame();
  StepSeconds(2.0);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(PanelTestSupport::Shown("SettingsButtonHolder")) << "its holder keeps checking";
  Tutorial::Instance->Done = true;
  StepSeconds(0.3);  // two steps of the slow loop
  EXPECT_TRUE(Shown());
}

TEST_F(SettingsButton, AfterAPrestigeTheTutorialNoLongerHoldsItBack) {
  StartGame();
  StepSeconds(0.5);
  ASSERT_FALSE(Shown());
  // Done is left alone, so the prestige count alone has to bring the button out.
  PrestidgeManager::instance->Prestiges = 1;
  StepSeconds(0.3);
  EXPECT_TRUE(Shown());
}

class SettingsButtonAfterTutorial : public CityFixture {};

TEST_F(SettingsButtonAfterTutorial, WithATutorialOfNoStepsTheButtonIsThereFromTheStart) {
  StartGame();
  StepSeconds(0.5);
  ASSERT_TRUE(Tutorial::Instance->Done) << "a tutorial of no steps ends as it starts";
  EXPECT_TRUE(PanelTestSupport::Shown("SettingsButton"));
}

}  // namespace
}  // namespace brickvale::testing

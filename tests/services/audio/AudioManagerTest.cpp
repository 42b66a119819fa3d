/*
 * Checks the background music by listening to it: the manager runs on the engine, the silent
 * device records what the mixer produces, and samples are compared with the clip's level times the
 * volume. Music settings reach the manager through a static event, so a setting changes the
 * player's volume at once, before the next frame. Clips have known values, which lets a sample
 * tell both the loudness and the position in the tune.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioServicesFixture.h"
#include "services/audio/AudioManager.h"
#include "services/audio/SoundLibrary.h"

namespace brickvale {
namespace {

class Music : public AudioServices {
 protected:
  // The manager with a short steady tune instead of the real one, started by one frame.
  AudioManager& StartMusic() {
    auto& manager = platform::GameObject::Create("Audio").AddComponent<AudioManager>();
    // Tune and volume are set before the first frame because that is when the manager begins to
    // play. The sample level to expect is 0.5 * 0.6 = 0.3.
    manager.MainThemeMusic = Constant(0.5f, 0.25);
    manager.MusicVolume = 0.6f;
    Frame();
    return manager;
  }
  platform::AudioSource& Player(AudioManager& manager) {
    return *manager.gameObject().GetComponent<platform::AudioSource>();
  }
};

TEST_F(Music, TheTuneLoopsFromTheStartAtTheMusicVolume) {
  AudioManager& manager = StartMusic();
  platform::AudioSource& player = Player(manager);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_TRUE(player.loop());
  EXPECT_EQ(player.volume(), 0.6f);
  // A frame is 1/64 second and the tune lasts 0.25 seconds, or 16 frames. A tune that did not loop
  // would be silent long before the last sample.
  for (int i = 0; i < 64; ++i) Frame();  // four times the tune's length
  EXPECT_TRUE(player.isPlaying());
  EXPECT_NEAR(Left(device.Captured().size() / 2 - 1), 0.3f, 1e-6f);
}

TEST_F(Music, SwitchingMusicOffSilencesItWithoutStoppingItAndOnBringsItBack) {
  AudioManager& manager = StartMusic();
  platform::AudioSource& player = Player(manager);
  settings->SetMusic(false);
  EXPECT_EQ(player.volume(), 0.0f);
  EXPECT_TRUE(player.isPlaying());
  // Dropping the earlier audio makes frame 0 the start of the next pull. A pull brings 48000 / 64
  // = 750 frames, so 700 lies near its end.
  device.ClearCaptured();
  Frame();
  EXPECT_EQ(Left(700), 0.0f);

  settings->SetMusic(true);
  EXPECT_EQ(player.volume(), 0.6f);
  device.ClearCaptured();
  Frame();
  EXPECT_NEAR(Left(700), 0.3f, 1e-6f);
}

TEST_F(Music, PlayingAgainDoesNotRestartTheTune) {
  auto& manager = platform::GameObject::Create("Audio").AddComponent<AudioManager>();
  // The ramp makes a sample's value reveal its position in the tune. After five frames the last
  // sample is number 3749, about 0.039; had PlayMusic started over at the fifth frame, it would be
  // number 749, about 0.008.
  std::vector<float> rise(kRate);
  for (size_t i = 0; i < rise.size(); ++i) rise[i] = 0.5f * static_cast<float>(i) / kRate;
  manager.MainThemeMusic = platform::AudioClip::Create("rise", 1, kRate, std::move(rise));
  manager.MusicVolume = 1.0f;
  for (int i = 0; i < 4; ++i) Frame();
  manager.PlayMusic();
  Frame();
  const size_t last = device.Captured().size() / 2 - 1;
  EXPECT_NEAR(Left(last), 0.5f * static_cast<float>(last) / kRate, 1e-5f);
}

TEST_F(Music, WithoutATuneOfItsOwnTheManagerPlaysTheGamesThemeOnceItIsMade) {
  auto& manager = platform::GameObject::Create("Audio").AddComponent<AudioManager>();
  Frame();
  // Until the library has made the theme, the music waits for it without holding up a frame.
  if (!SoundLibrary::Find(SoundLibrary::kMainTheme)) {
    EXPECT_EQ(manager.MainThemeMusic, nullptr);
    EXPECT_FALSE(Player(manager).isPlaying());
  }
  SoundLibrary::WaitUntilMade();
  Frame();
  EXPECT_EQ(manager.MainThemeMusic, SoundLibrary::Get(SoundLibrary::kMainTheme));
  EXPECT_EQ(Player(manager).clip(), manager.MainThemeMusic);
  EXPECT_TRUE(Player(manager).isPlaying());
}

TEST_F(Music, WithoutSettingsTheMusicIsSilent) {
  // The settings must be gone before the manager starts, so that it finds none to ask.
  platform::Object::Destroy(settings->gameObject());
  Step();
  AudioManager& manager = StartMusic();
  EXPECT_EQ(Player(manager).volume(), 0.0f);
}

TEST_F(Music, ASecondManagerRemovesItselfAndTheFirstKeepsPlaying) {
  AudioManager& first = StartMusic();
  platform::GameObject::Create("Second audio").AddComponent<AudioManager>();
  Frame();
  EXPECT_EQ(AudioManager::Instance, &first);
  EXPECT_EQ(platform::GameObject::Find("Second audio"), nullptr);
  // The newcomer left no listener behind: switching music still reaches the first one only.
  settings->SetMusic(false);
  EXPECT_EQ(Player(first).volume(), 0.0f);
  // The event is static and outlives the objects. A listener left by the removed manager would
  // still be called after its object was destroyed.
  EXPECT_EQ(SettingsManager::OnMusicValueChanged.SubscriberCount(), 1u);
}

}  // namespace
}  // namespace brickvale

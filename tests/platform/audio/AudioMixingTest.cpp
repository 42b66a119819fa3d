#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "platform/GameObject.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/headless/SilentAudioDevice.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

constexpr int kRate = 48000;
constexpr double kStep = 1.0 / 64.0;  // 750 output frames
constexpr size_t kFramesPerStep = 750;

AudioClipPtr Constant(float value, size_t frames, int rate = kRate) {
  return AudioClip::Create("constant", 1, rate, std::vector<float>(frames, value));
}

// Sample i holds i / frames: interpolation and resampling show up as exact fractions.
AudioClipPtr Ramp(size_t frames, int rate = kRate) {
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i) samples[i] = static_cast<float>(i) / static_cast<float>(frames);
  return AudioClip::Create("ramp", 1, rate, std::move(samples));
}

// The game on a virtual clock with the silent device pulling a frame's worth of audio after every
// frame, as the headless game does; the mixed output is kept for the test to read.
class AudioMixing : public testing_support::EngineFixture {
 protected:
  AudioMixing() {
    EXPECT_TRUE(device.Open(Mixer::Main()));
    device.SetCapture(true);
  }

  void Frame(double seconds = kStep) {
    Step(seconds);
    device.Pull(seconds);
  }

  AudioSource& Player(AudioClipPtr clip, float volume = 1.0f) {
    auto& source = GameObject::Create("player").AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    source.SetVolume(volume);
    return source;
  }

  float Left(size_t frame) const { return device.Captured()[2 * frame]; }
  float Right(size_t frame) const { return device.Captured()[2 * frame + 1]; }
  size_t FramesCaptured() const { return device.Captured().size() / 2; }

  headless::SilentAudioDevice device{kRate, 2};
};

TEST_F(AudioMixing, VolumesScaleAndSourcesAdd) {
  Player(Constant(0.5f, kRate), 0.4f).Play();
  Player(Constant(-0.25f, kRate), 0.8f).Play();
  Frame();
  ASSERT_EQ(FramesCaptured(), kFramesPerStep);
  for (size_t frame : {size_t{0}, size_t{100}, kFramesPerStep - 1}) {
    EXPECT_NEAR(Left(frame), 0.5f * 0.4f - 0.25f * 0.8f, 1e-6f);
    EXPECT_FLOAT_EQ(Left(frame), Right(frame));  // a mono clip goes to both sides
  }
}

TEST_F(AudioMixing, LoudSumsBendSmoothlyBelowFullScaleInsteadOfClipping) {
  struct Case {
    int players;
    float expectedAtLeast;
  };
  // Each player adds 0.3: below the knee the sum passes untouched, above it never passes full scale.
  for (Case c : {Case{2, 0.6f}, Case{3, 0.8f}, Case{6, 0.95f}, Case{20, 0.99f}}) {
    SCOPED_TRACE(c.players);
    device.ClearCaptured();
    std::vector<AudioSource*> players;
    for (int i = 0; i < c.players; ++i) players.push_back(&Player(Constant(0.3f, kRate)));
    for (AudioSource* player : players) player->Play();
    Frame();
    const float level = Left(10);
    EXPECT_GE(level, c.expectedAtLeast - 1e-6f);
    EXPECT_LE(level, 1.0f);
    if (c.players * 0.3f <= Mixer::kLimiterKnee) {
      EXPECT_NEAR(level, c.players * 0.3f, 1e-6f);
    }
    for (AudioSource* player : players) Object::Destroy(player->gameObject());
    Frame();
  }
}

TEST_F(AudioMixing, AClipThatDoesNotLoopEndsAndStopsPlaying) {
  AudioSource& player = Player(Constant(0.5f, 300));
  player.Play();
  EXPECT_TRUE(player.isPlaying());
  Frame();
  EXPECT_FALSE(player.isPlaying());
  EXPECT_NEAR(Left(298), 0.5f, 1e-6f);
  // The last frame fades towards silence over one sample rather than stopping on a step.
  EXPECT_NEAR(Left(299), 0.5f, 1e-6f);
  EXPECT_EQ(Left(300), 0.0f);
  EXPECT_EQ(Left(kFramesPerStep - 1), 0.0f);
}

TEST_F(AudioMixing, ALoopingClipWrapsRoundWithoutEnding) {
  AudioSource& player = Player(Ramp(100), 0.5f);  // below the limiter's knee
  player.SetLoop(true);
  player.Play();
  for (int i = 0; i < 64; ++i) Frame();  // one second
  EXPECT_TRUE(player.isPlaying());
  for (size_t frame : {size_t{0}, size_t{99}, size_t{100}, size_t{150}, size_t{47999}}) {
    EXPECT_NEAR(Left(frame), 0.5f * static_cast<float>(frame % 100) / 100.0f, 1e-5f) << frame;
  }
}

TEST_F(AudioMixing, PitchAndTheClipsOwnRateAreTakenUpByResampling) {
  struct Case {
    const char* name;
    float pitch;
    int clipRate;
    double clipFramesPerOutputFrame;
  };
  for (Case c :
       {Case{"Double", 2.0f, kRate, 2.0}, Case{"Half", 0.5f, kRate, 0.5},
        Case{"HalfRateClip", 1.0f, kRate / 2, 0.5}, Case{"HalfRateClipDoublePitch", 2.0f, kRate / 2, 1.0}}) {
    SCOPED_TRACE(c.name);
    device.ClearCaptured();
    AudioSource& player = Player(Ramp(1000, c.clipRate));
    player.SetPitch(c.pitch);
    player.Play();
    Frame();
    // Linear interpolation is exact on a ramp, so each output frame reads the clip at k times the step.
    for (size_t frame : {size_t{1}, size_t{3}, size_t{101}, size_t{333}}) {
      const double at = frame * c.clipFramesPerOutputFrame;
      if (at >= 999.0) continue;
      EXPECT_NEAR(Left(frame), at / 1000.0, 1e-5) << frame;
    }
    // The clip lasts 1000 / step output frames.
    const auto heard = static_cast<size_t>(std::ceil(1000.0 / c.clipFramesPerOutputFrame));
    if (heard < kFramesPerStep) {
      EXPECT_FALSE(player.isPlaying());
      EXPECT_EQ(Left(heard), 0.0f);
    }
    Object::Destroy(player.gameObject());
    Frame();
  }
}

TEST_F(AudioMixing, ADelayedStartIsSilentForTheDelayThenPlays) {
  AudioSource& player = Player(Constant(0.5f, kRate));
  player.PlayDelayed(0.3);
  EXPECT_TRUE(player.isPlaying());       // already counts as playing while it waits
  for (int i = 0; i < 32; ++i) Frame();  // half a second
  const size_t start = static_cast<size_t>(0.3 * kRate);
  EXPECT_EQ(Left(start - 1), 0.0f);
  EXPECT_NEAR(Left(start), 0.5f, 1e-6f);
  EXPECT_NEAR(Left(start + 1000), 0.5f, 1e-6f);
}

TEST_F(AudioMixing, MuteSilencesWhileTheClipRunsOnAndVolumeChangesGlideWithoutAClick) {
  // Half level plus a slow rise, so the output tells how far the clip has got.
  std::vector<float> samples(kRate);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f + 0.25f * static_cast<float>(i) / kRate;
  AudioSource& player = Player(AudioClip::Create("rise", 1, kRate, std::move(samples)));
  player.Play();
  Frame();
  player.SetMute(true);
  Frame();
  player.SetMute(false);
  Frame();
  const size_t ramp = static_cast<size_t>(Mixer::kVolumeRampSeconds * kRate);
  EXPECT_EQ(Left(kFramesPerStep + ramp + 10), 0.0f);
  // Unmuted, the clip is where it has got to in the meantime, not where it was muted.
  const size_t later = 2 * kFramesPerStep + ramp + 10;
  EXPECT_NEAR(Left(later), 0.5f + 0.25f * static_cast<float>(later) / kRate, 1e-5f);
  float largestJump = 0.0f;
  for (size_t frame = 1; frame < FramesCaptured(); ++frame) {
    largestJump = std::max(largestJump, std::fabs(Left(frame) - Left(frame - 1)));
  }
  EXPECT_LT(largestJump, 0.01f);  // muting at once would jump by half of full scale
}

TEST_F(AudioMixing, ANewClipStopsThePlayerAndStopSilencesIt) {
  AudioSource& player = Player(Constant(0.5f, kRate));
  player.Play();
  player.SetClip(Constant(0.25f, kRate));
  EXPECT_FALSE(player.isPlaying());
  player.Play();
  Frame();
  EXPECT_NEAR(Left(5), 0.25f, 1e-6f);
  player.Stop();
  EXPECT_FALSE(player.isPlaying());
  device.ClearCaptured();
  Frame();
  EXPECT_EQ(Left(5), 0.0f);
}

TEST_F(AudioMixing, APlayerWithoutAClipPlaysNothing) {
  AudioSource& player = Player(nullptr);
  player.Play();
  EXPECT_FALSE(player.isPlaying());
  Frame();
  EXPECT_EQ(Left(0), 0.0f);
}

TEST_F(AudioMixing, DisabledOrDestroyedPlayersFallSilent) {
  AudioSource& disabled = Player(Constant(0.5f, kRate));
  disabled.Play();
  disabled.SetEnabled(false);
  EXPECT_FALSE(disabled.isPlaying());
  testing_support::LogCapture log;
  disabled.Play();
  EXPECT_FALSE(disabled.isPlaying());
  EXPECT_TRUE(log.Contains("[AudioSource] cannot play on player"));

  AudioSource& destroyed = Player(Constant(0.5f, kRate));
  destroyed.Play();
  Object::Destroy(destroyed.gameObject());
  Frame();  // the object goes at the end of this frame's updates, before the audio is pulled
  EXPECT_EQ(Left(0), 0.0f);
}

TEST_F(AudioMixing, OutOfRangeSettingsAreClamped) {
  AudioSource& player = Player(Constant(0.5f, kRate));
  player.SetVolume(3.0f);
  EXPECT_EQ(player.volume(), 1.0f);
  player.SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(player.volume(), 0.0f);
  player.SetPitch(-1.0f);
  EXPECT_EQ(player.pitch(), AudioSource::kMinPitch);
  player.SetPitch(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(player.pitch(), 1.0f);
}

TEST_F(AudioMixing, AStereoClipKeepsItsSidesAndAMonoDeviceHearsTheirAverage) {
  auto stereo = AudioClip::Create("stereo", 2, kRate, std::vector<float>{0.2f, 0.6f, 0.2f, 0.6f, 0.2f, 0.6f});
  Player(stereo).Play();
  Frame();
  EXPECT_NEAR(Left(1), 0.2f, 1e-6f);
  EXPECT_NEAR(Right(1), 0.6f, 1e-6f);

  headless::SilentAudioDevice mono(kRate, 1);
  ASSERT_TRUE(mono.Open(Mixer::Main()));
  mono.SetCapture(true);
  Player(stereo).Play();
  mono.Pull(kStep);
  EXPECT_NEAR(mono.Captured()[1], 0.4f, 1e-6f);
  device.Open(Mixer::Main());
}

TEST_F(AudioMixing, TheDeviceCarriesFractionsOfAFrameBetweenPulls) {
  for (int i = 0; i < 60; ++i) device.Pull(1.0 / 60.0);
  EXPECT_EQ(device.FramesPulled(), static_cast<uint64_t>(kRate));
  device.Close();
  device.Pull(1.0);
  EXPECT_EQ(device.FramesPulled(), static_cast<uint64_t>(kRate));
}

TEST(AudioClip, BadClipsAreRefusedWithTheirNameAndTheReason) {
  struct Case {
    const char* name;
    int channels;
    int rate;
    std::vector<float> samples;
    const char* reason;
  };
  const Case cases[] = {
      {"three", 3, kRate, {0, 0, 0}, "3 channels"},
      {"slow", 1, 100, {0}, "a sample rate of 100 Hz"},
      {"empty", 1, kRate, {}, "no samples"},
      {"ragged", 2, kRate, {0, 0, 0}, "3 samples do not make whole frames of 2 channels"},
      {"nan", 1, kRate, {0, std::numeric_limits<float>::quiet_NaN()}, "sample 1 is not a finite number"},
      {"inf", 1, kRate, {std::numeric_limits<float>::infinity()}, "sample 0 is not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::LogCapture log;
    EXPECT_EQ(AudioClip::Create(c.name, c.channels, c.rate, c.samples), nullptr);
    EXPECT_TRUE(
        log.Contains(std::string("[AudioClip] cannot make the clip \"") + c.name + "\": " + c.reason));
  }
  auto fine = AudioClip::Create("fine", 2, 44100, std::vector<float>(88200, 0.0f));
  ASSERT_NE(fine, nullptr);
  EXPECT_EQ(fine->frameCount(), 44100u);
  EXPECT_DOUBLE_EQ(fine->length(), 1.0);
}

TEST(AudioMixer, AFormatItCannotMixIsRefusedAndTheOldOneKept) {
  Mixer mixer;
  testing_support::LogCapture log;
  mixer.Configure(44100, 6);
  EXPECT_TRUE(log.Contains("[Mixer] cannot mix for 44100 Hz and 6 channels"));
  EXPECT_EQ(mixer.SampleRate(), Mixer::kDefaultSampleRate);
  EXPECT_EQ(mixer.Channels(), Mixer::kDefaultChannels);
}

// The device's thread renders while the main thread plays, swaps and drops voices: each side must see
// the other's changes whole (run under the sanitizers, a torn clip or a freed voice would show).
TEST(AudioMixer, RenderingOnAnotherThreadWhileVoicesChangeIsSafe) {
  Mixer mixer;
  auto a = Constant(0.1f, 64);
  auto b = Constant(0.2f, 4800);
  std::atomic<bool> done{false};
  std::atomic<int> renders{0};
  float loudest = 0.0f;
  std::thread audio([&] {
    std::vector<float> buffer(512);
    while (!done.load()) {
      mixer.Render(buffer);
      for (float sample : buffer) loudest = std::max(loudest, std::fabs(sample));
      renders.fetch_add(1);
    }
  });
  std::vector<Mixer::VoiceId> voices;
  for (int i = 0; i < 3000; ++i) {
    if (voices.size() < 8) voices.push_back(mixer.AddVoice());
    const Mixer::VoiceId voice = voices[static_cast<size_t>(i) % voices.size()];
    mixer.Update(voice, Mixer::VoiceSettings{.clip = i % 2 ? a : b, .volume = 0.5f, .loop = i % 3 == 0});
    mixer.Play(voice, 0.0);
    if (i % 7 == 0) {
      mixer.RemoveVoice(voices.front());
      voices.erase(voices.begin());
    }
  }
  a.reset();  // the mixer's own references keep the clips alive for the voices still using them
  b.reset();
  const Mixer::VoiceId looping = mixer.AddVoice();
  mixer.Update(looping, Mixer::VoiceSettings{.clip = Constant(0.3f, 64), .loop = true});
  mixer.Play(looping, 0.0);
  const int seen = renders.load();
  while (renders.load() < seen + 3) std::this_thread::yield();
  done = true;
  audio.join();
  EXPECT_LE(loudest, 1.0f);
  EXPECT_GT(loudest, 0.0f);
}

}  // namespace
}  // namespace platform

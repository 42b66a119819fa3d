/*
 * Checks that the library's clips exist, stay the same object on every lookup and are fit to play,
 * by measuring their raw samples. SoundLibrary is reached through static calls, so the tests of
 * one process share it. Measure turns a clip into the figures that the effect and theme tests put
 * bounds on, while the last test works on SoundSynth directly and checks that it repeats itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Random.h"
#include "services/audio/SoundLibrary.h"
#include "services/audio/SoundSynth.h"
#include "support/LogCapture.h"

namespace brickvale {
namespace {

struct Levels {
  float peak = 0.0f;
  double rms = 0.0;
  double mean = 0.0;
  float largestStep = 0.0f;  // between neighbouring samples
};

// Takes one pass for all the figures: {0, 0.5, -0.5} gives peak 0.5, mean 0, largest step 1 and an
// rms of about 0.41. The span must not be empty, or both divisions become 0/0 and the resulting
// NaN fails every bound it is compared with.
Levels Measure(std::span<const float> samples) {
  Levels levels;
  double squares = 0.0, sum = 0.0;
  for (size_t i = 0; i < samples.size(); ++i) {
    levels.peak = std::max(levels.peak, std::fabs(samples[i]));
    squares += static_cast<double>(samples[i]) * samples[i];
    sum += samples[i];
    if (i > 0) levels.largestStep = std::max(levels.largestStep, std::fabs(samples[i] - samples[i - 1]));
  }
  levels.rms = std::sqrt(squares / static_cast<double>(samples.size()));
  levels.mean = sum / static_cast<double>(samples.size());
  return levels;
}

// The worker makes every recipe once; what it made is what Get hands out, and Find never makes.
TEST(SoundLibrary, TheWorkerMakesEveryRecipeOnceAndFindNeverMakesOne) {
  testing_support::LogCapture log;
  EXPECT_EQ(SoundLibrary::Find("NoSuchSound"), nullptr);
  // A miss in Find stays silent, while the same miss in Get is logged.
  EXPECT_FALSE(log.Contains("NoSuchSound"));
  SoundLibrary::StartMaking();
  SoundLibrary::StartMaking();  // once a run
  SoundLibrary::WaitUntilMade();
  SoundLibrary::WaitUntilMade();
  for (std::string_view name : SoundLibrary::Names()) {
    SCOPED_TRACE(std::string(name));
    platform::AudioClipPtr made = SoundLibrary::Find(name);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SoundLibrary::Get(name), made);
    EXPECT_EQ(made->name(), name);
  }
}

TEST(SoundLibrary, EveryEffectIsAudibleUnclippedShortAndStartsAndEndsInSilence) {
  for (std::string_view name : SoundLibrary::Names()) {
    // The theme has its own test: it runs for more than 20 seconds and would fail the length bound
    // here.
    if (name == SoundLibrary::kMainTheme) continue;
    SCOPED_TRACE(std::string(name));
    platform::AudioClipPtr clip = SoundLibrary::Get(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), name);
    EXPECT_EQ(clip->frequency(), SoundLibrary::kSampleRate);
    EXPECT_LT(clip->length(), 3.0);
    const std::span<const float> samples = clip->samples();
    const Levels levels = Measure(samples);
    EXPECT_GT(levels.rms, 0.02);   // clearly heard
    EXPECT_LE(levels.peak, 0.8f);  // headroom for several at once and the music
    EXPECT_LT(std::fabs(levels.mean), 0.005);
    // No click at either end: the first and last milliseconds rise from and fall to silence.
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
    // Whole samples in a millisecond; a rate of 48000 would give 48.
    const size_t ms = SoundLibrary::kSampleRate / 1000;
    EXPECT_LT(Measure(samples.first(ms)).peak, 0.25f * levels.peak);
    EXPECT_LT(Measure(samples.last(ms)).peak, 0.25f * levels.peak);
  }
}

TEST(SoundLibrary, TheThemeIsALongTuneThatLoopsWithoutASeam) {
  platform::AudioClipPtr theme = SoundLibrary::Get(SoundLibrary::kMainTheme);
  ASSERT_NE(theme, nullptr);
  EXPECT_GT(theme->length(), 20.0);
  const std::span<const float> samples = theme->samples();
  const Levels levels = Measure(samples);
  EXPECT_GT(levels.rms, 0.05);
  EXPECT_LE(levels.peak, 0.8f);
  // Played round, the jump from the last sample to the first is no larger than the tune's own steps.
  EXPECT_LE(std::fabs(samples.front() - samples.back()), levels.largestStep);
  EXPECT_EQ(SoundLibrary::Get(SoundLibrary::kMainTheme), theme);  // made once
}

TEST(SoundLibrary, AnUnknownSoundIsNamedInTheLog) {
  testing_support::LogCapture log;
  EXPECT_EQ(SoundLibrary::Get("Kazoo"), nullptr);
  EXPECT_TRUE(log.Contains("[SoundLibrary] no sound is called \"Kazoo\""));
}

TEST(SoundSynth, TheSameRecipeGivesTheSameSoundAndLeavesTheGamesRandomSequenceAlone) {
  auto make = [] {
    SoundSynth synth(0.2, 48000, 42);
    synth.Add(SoundSynth::Noise{.duration = 0.2});
    synth.Add(SoundSynth::Voice{.duration = 0.2});
    return std::vector<float>(synth.samples().begin(), synth.samples().end());
  };
  platform::Random::InitState(7);
  const float expected = platform::Random::value();
  // Seeding again rewinds the sequence, so the next value equals `expected` only if make() draws
  // nothing from platform::Random.
  platform::Random::InitState(7);
  const std::vector<float> first = make();
  EXPECT_EQ(platform::Random::value(), expected);
  // A second synth with the same seed, 42, must match the first sample for sample.
  EXPECT_EQ(make(), first);
}

}  // namespace
}  // namespace brickvale

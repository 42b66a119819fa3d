/*
 * Checks sound effects from the request to the player that carries them. An effect asks the
 * settings whether it may play, takes the next player from the pool, and sets clip, volume, pitch
 * and delay on it; the weighted kind first draws whether to play and which variant. The pool hands
 * out players in a known order, so the tests can work out which one a request received and inspect
 * it. The random parts are checked by ranges and by counts over many requests.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioServicesFixture.h"
#include "platform/Random.h"
#include "services/audio/SfxManager.h"
#include "services/audio/SoundLibrary.h"
#include "support/LogCapture.h"

namespace brickvale {
namespace {

using Sfx = AudioServices;

// Pairs clips with weights by position, so there must be at least as many weights as clips.
SfxManager::RandomSfxSound Variants(std::vector<platform::AudioClipPtr> clips, std::vector<float> weights) {
  SfxManager::RandomSfxSound effect;
  for (size_t i = 0; i < clips.size(); ++i) effect.clips.push_back({clips[i], weights[i], {}});
  return effect;
}

TEST_F(Sfx, WithEffectsSwitchedOffNothingPlaysAndNoPlayerIsTaken) {
  SfxManager::SfxSound single;
  single.Clip = Constant(0.5f);
  SfxManager::RandomSfxSound weighted = Variants({Constant(0.5f)}, {1.0f});
  // A threshold of 1 takes chance out of it: silence below must come from the setting and not from
  // the draw.
  weighted.PlayTreshold = 1.0f;

  settings->SetSFX(false);
  single.Play();
  weighted.Play();
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(PoolPlayer(i).isPlaying()) << i;

  settings->SetSFX(true);
  EXPECT_EQ(pool->Next(), &PoolPlayer(1));  // the pool's index had not moved
}

TEST_F(Sfx, TwentySixEffectsInOneFrameAndTheLastTakesOverThePlayerOfTheFirst) {
  std::vector<SfxManager::SfxSound> effects(26);
  for (size_t i = 0; i < effects.size(); ++i) effects[i].Clip = Constant(0.01f * static_cast<float>(i + 1));
  // Effect i lands on player (i + 1) % 25, so effect 24 is on player 0 and effect 25 returns to
  // player 1, replacing effect 0.
  for (const auto& effect : effects) effect.Play();
  EXPECT_EQ(PoolPlayer(1).clip(), effects[25].Clip);
  EXPECT_EQ(PoolPlayer(2).clip(), effects[1].Clip);
  EXPECT_EQ(PoolPlayer(0).clip(), effects[24].Clip);
  for (int i = 0; i < 25; ++i) EXPECT_TRUE(PoolPlayer(i).isPlaying()) << i;
}

TEST_F(Sfx, ASingleEffectPlaysAtItsVolumeAndPitchAfterItsDelay) {
  SfxManager::SfxSound effect;
  effect.Clip = Constant(0.5f);
  effect.Volume = 0.7f;
  effect.Pitch = 1.0f;
  effect.Delay = 0.3f;
  effect.Play();
  platform::AudioSource& player = PoolPlayer(1);
  EXPECT_EQ(player.volume(), 0.7f);
  EXPECT_EQ(player.pitch(), 1.0f);
  // A player waiting out its delay already counts as playing.
  EXPECT_TRUE(player.isPlaying());
  // Thirty-two frames are half a second, or 24000 samples, enough to pass the delay's end at 0.3 *
  // 48000 = 14400. The sample before it is silent and the one at it is 0.5 * 0.7 = 0.35.
  for (int i = 0; i < 32; ++i) Frame();
  const size_t start = static_cast<size_t>(0.3 * kRate);
  EXPECT_EQ(Left(start - 1), 0.0f);
  EXPECT_NEAR(Left(start), 0.35f, 1e-6f);
}

TEST_F(Sfx, RandomisedVolumeAndPitchAreDrawnFromTheirRanges) {
  SfxManager::SfxSound effect;
  effect.Clip = Constant(0.5f);
  effect.RandomizeVolume = true;
  effect.MinVolume = 0.2f;
  effect.MaxVolume = 0.4f;
  effect.RandomizePitch = true;
  effect.MinPitch = 1.5f;
  effect.MaxPitch = 2.0f;
  float lowestVolume = 1.0f, highestVolume = 0.0f;
  for (int i = 0; i < 200; ++i) {
    effect.Play();
    // Each play takes the next player, so request i is found on player (i + 1) % 25.
    platform::AudioSource& player = PoolPlayer((i + 1) % 25);
    EXPECT_GE(player.volume(), 0.2f);
    EXPECT_LE(player.volume(), 0.4f);
    EXPECT_GE(player.pitch(), 1.5f);
    EXPECT_LE(player.pitch(), 2.0f);
    lowestVolume = std::min(lowestVolume, player.volume());
    highestVolume = std::max(highestVolume, player.volume());
  }
  // Staying in range is not enough, as a constant would do that too. The limits mark the outer
  // tenth at each end of the range; with even draws, 200 of them miss a given tenth with a chance
  // of about 0.9^200, less than one in a billion.
  EXPECT_LT(lowestVolume, 0.22f);
  EXPECT_GT(highestVolume, 0.38f);
}

TEST(SfxWeights, ADrawPicksTheFirstVariantWhoseRunningSumExceedsIt) {
  auto first = platform::AudioClip::Create("first", 1, 48000, {0.0f});
  auto second = platform::AudioClip::Create("second", 1, 48000, {0.0f});
  SfxManager::RandomSfxSound effect = Variants({first, second}, {1.0f, 3.0f});
  EXPECT_FLOAT_EQ(effect.TotalWeight(), 4.0f);
  struct Case {
    float r;
    platform::AudioClipPtr expected;
  };
  for (const Case& c : {Case{0.0f, first}, Case{0.999f, first}, Case{1.0f, second}, Case{3.999f, second},
                        Case{4.0f, nullptr}}) {
    SCOPED_TRACE(c.r);
    EXPECT_EQ(effect.ClipAt(c.r), c.expected);
  }
  EXPECT_EQ(SfxManager::RandomSfxSound{}.ClipAt(0.0f), nullptr);
}

TEST_F(Sfx, AWeightedEffectPlaysAsOftenAsItsThresholdAndPicksVariantsByWeight) {
  // The fixed seed repeats the same sequence of draws in each run, so the counts below do not vary
  // from run to run.
  platform::Random::InitState(20240611);
  auto first = Constant(0.1f);
  auto second = Constant(0.2f);
  SfxManager::RandomSfxSound effect = Variants({first, second}, {1.0f, 3.0f});
  effect.PlayTreshold = 0.5f;
  // Equal limits leave one possible volume, which can then be compared exactly.
  effect.MinVolume = effect.MaxVolume = 0.6f;

  constexpr int kRequests = 4000;
  int current = 0, plays = 0, firsts = 0, seconds = 0;
  for (int i = 0; i < kRequests; ++i) {
    effect.Play();
    // Play does not say whether it played, so the test looks at the player that would be next. A
    // request that was not played takes no player, and therefore the tracked index moves only
    // after a hit.
    platform::AudioSource& candidate = PoolPlayer((current + 1) % 25);
    if (!candidate.isPlaying()) continue;
    ++plays;
    firsts += candidate.clip() == first;
    seconds += candidate.clip() == second;
    EXPECT_EQ(candidate.volume(), 0.6f);
    // The player is freed so that, 25 plays later, a sound still running on it is not counted as a
    // new one.
    candidate.Stop();
    current = (current + 1) % 25;
  }
  // Binomial spreads: 2000 ± 32 plays, a quarter of them the first variant (500 ± 19).
  EXPECT_NEAR(plays, kRequests / 2, 150);
  // Weights of 1 and 3 should give three plays of the second variant for one of the first.
  EXPECT_NEAR(static_cast<double>(seconds) / firsts, 3.0, 0.4);
  EXPECT_EQ(firsts + seconds, plays);
}

TEST_F(Sfx, WithoutAPoolAnEffectIsDroppedWithALogLine) {
  // The step lets the pool disappear before the effect looks for it. The expected outcome is a log
  // line and a normal return, not a crash.
  platform::Object::Destroy(pool->gameObject());
  Step();
  SfxManager::SfxSound effect;
  effect.Clip = Constant(0.5f);
  testing_support::LogCapture log;
  effect.Play();
  EXPECT_TRUE(log.Contains("[SfxManager] no AudioSourcePoolManager: the effect is not played"));
}

// Goes through the effects by hand, so an effect added to the manager has to be added to one of
// the two lists to be covered. The description in the trace names the effect that failed.
TEST_F(Sfx, TheManagerHasASoundForEveryEffectAndOnlyOneManagerStays) {
  // As a run with a sound device has them, before the manager looks for its clips.
  SoundLibrary::WaitUntilMade();
  auto& manager = platform::GameObject::Create("Sfx").AddComponent<SfxManager>();
  EXPECT_EQ(SfxManager::Instance, &manager);
  const SfxManager::SfxSound* singles[] = {&manager.UIButtonTouch,
                                           &manager.UIPanelInAnimation,
                                           &manager.UIPanelOutAnimation,
                                           &manager.UINotificationPanelInAnimation,
                                           &manager.UIResearch,
                                           &manager.UIResearchUnable,
                                           &manager.UIPromote,
                                           &manager.UIPromoteDepleted,
                                           &manager.UICashReward,
                                           &manager.UIGoldRewardOpen,
                                           &manager.UITimeWarp,
                                           &manager.UIPackageFall,
                                           &manager.Collect1,
                                           &manager.Collect2,
                                           &manager.Collect3,
                                           &manager.WorldBuild,
                                           &manager.WorldPackageFromPlane,
                                           &manager.WorldCarHornHappy,
                                           &manager.WorldCarHornAngry,
                                           &manager.Congrats,
                                           &manager.Wow};
  for (const auto* effect : singles) {
    SCOPED_TRACE(effect->Description);
    EXPECT_NE(effect->Clip, nullptr);
    // A volume of zero would make an effect silent without any other sign, and above 1 is outside
    // the range kept here.
    EXPECT_GT(effect->Volume, 0.0f);
    EXPECT_LE(effect->Volume, 1.0f);
  }
  const SfxManager::RandomSfxSound* weighted[] = {&manager.UIGoldRewardCollect, &manager.WorldCarEngineStart,
                                                  &manager.WorldPokePerson, &manager.WorldPokePersonFemale,
                                                  &manager.WorldCrowdSimulation};
  for (const auto* effect : weighted) {
    SCOPED_TRACE(effect->Description);
    ASSERT_FALSE(effect->clips.empty());
    for (const auto& variant : effect->clips) EXPECT_NE(variant.Clip, nullptr);
    // With a threshold of zero a weighted effect would hardly ever be heard, however good its
    // clips are.
    EXPECT_GT(effect->PlayTreshold, 0.0f);
  }

  manager.UIButtonTouch.Play();
  // This was the first request of the test, so it shows that making the manager took no player
  // from the pool.
  EXPECT_TRUE(PoolPlayer(1).isPlaying());

  platform::GameObject::Create("Second Sfx").AddComponent<SfxManager>();
  Step();
  // The first manager keeps the instance, and the newcomer is removed together with its game
  // object.
  EXPECT_EQ(SfxManager::Instance, &manager);
  EXPECT_EQ(platform::GameObject::Find("Second Sfx"), nullptr);
}

}  // namespace
}  // namespace brickvale

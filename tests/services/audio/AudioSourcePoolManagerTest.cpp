/*
 * Checks how a fixed set of 25 players is shared between sounds. Next moves an index forward and
 * hands out the player there, busy or not, so the order depends on the calls alone and the oldest
 * sound gives way when they run out. The tests also cover the pool's life as a single instance,
 * including leftovers under its object and a duplicate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AudioServicesFixture.h"
#include "services/audio/AudioSourcePoolManager.h"

namespace brickvale {
namespace {

using AudioSourcePool = AudioServices;

TEST_F(AudioSourcePool, MakesTwentyFiveNamedPlayersAndHandsThemOutInTurnFromPlayerOne) {
  ASSERT_EQ(pool->gameObject().ChildCount(), 25u);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(pool->gameObject().Child(static_cast<size_t>(i)).name(), "audio pool " + std::to_string(i));
  }
  std::vector<platform::AudioSource*> handedOut;
  // The index starts at 0 and moves before a player is returned, so call n gets player n % 25:
  // call 24 gets 24, call 25 gets 0 and call 26 gets 1 again.
  for (int call = 1; call <= 26; ++call) handedOut.push_back(pool->Next());
  EXPECT_EQ(handedOut[0], &PoolPlayer(1));    // call 1
  EXPECT_EQ(handedOut[23], &PoolPlayer(24));  // call 24
  EXPECT_EQ(handedOut[24], &PoolPlayer(0));   // call 25: player 0 only after the wrap
  EXPECT_EQ(handedOut[25], &PoolPlayer(1));   // call 26
}

TEST_F(AudioSourcePool, WhenEveryPlayerIsBusyTheOneUsedLongestAgoIsTakenOver) {
  std::vector<platform::AudioClipPtr> clips;
  std::vector<platform::AudioSource*> players;
  for (int i = 0; i < 26; ++i) {  // all in one frame, each player still busy with its sound
    // Different levels make the clips distinguishable in the mix as well as by pointer.
    clips.push_back(Constant(0.01f * static_cast<float>(i + 1)));
    platform::AudioSource* player = pool->Next();
    player->SetClip(clips.back());
    player->Play();
    players.push_back(player);
  }
  EXPECT_EQ(players[25], players[0]);
  EXPECT_EQ(PoolPlayer(1).clip(), clips[25]);
  EXPECT_EQ(PoolPlayer(2).clip(), clips[1]);
  for (int i = 0; i < 25; ++i) EXPECT_TRUE(PoolPlayer(i).isPlaying()) << i;

  Frame();
  // Twenty-five sounds are heard: all but the first, whose player went to the last.
  float sum = 0.0f;
  // The levels 0.02 to 0.26 add up to 3.5.
  for (size_t i = 1; i < clips.size(); ++i) sum += 0.01f * static_cast<float>(i + 1);
  // The mixer bends levels above 0.8 so that they approach 1 without passing it. Here (3.5 - 0.8)
  // / 0.2 = 13.5, where tanh is practically 1, so the expected sample is about 1.0.
  const float limited = 0.8f + 0.2f * std::tanh((sum - 0.8f) / 0.2f);
  EXPECT_NEAR(Left(10), limited, 1e-4f);
}

TEST_F(AudioSourcePool, WhateverWasUnderThePoolIsReplacedByItsOwnPlayers) {
  platform::GameObject& holder = platform::GameObject::Create("Another pool");
  // While the holder is inactive the new component does not wake, so it neither claims the
  // instance nor removes itself as a duplicate of the fixture's pool.
  holder.SetActive(false);
  holder.CreateChild("left over");
  auto& second = holder.AddComponent<AudioSourcePoolManager>();
  platform::Object::Destroy(pool->gameObject());
  Step();
  EXPECT_EQ(AudioSourcePoolManager::Instance, nullptr);

  holder.SetActive(true);
  // The instance is claimed as soon as the object is activated, before a step. The children are
  // counted only after one, when the leftover has gone.
  EXPECT_EQ(AudioSourcePoolManager::Instance, &second);
  Step();
  ASSERT_EQ(holder.ChildCount(), 25u);
  EXPECT_EQ(holder.FindChild("left over"), nullptr);
}

TEST_F(AudioSourcePool, ASecondPoolRemovesItselfAndLeavesTheFirstInPlace) {
  platform::GameObject& duplicate = platform::GameObject::Create("Duplicate pool");
  duplicate.AddComponent<AudioSourcePoolManager>();
  Step();
  EXPECT_EQ(AudioSourcePoolManager::Instance, pool);
  EXPECT_EQ(platform::GameObject::Find("Duplicate pool"), nullptr);
  // Player 1 comes first, so the duplicate has not moved the first pool's index.
  EXPECT_EQ(pool->Next(), &PoolPlayer(1));
}

}  // namespace
}  // namespace brickvale

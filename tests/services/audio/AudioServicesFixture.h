/*
 * Provides the common ground for the audio tests: an engine with settings, a player pool and a
 * recording device that needs no sound hardware. Tests advance time through Frame, which first
 * runs the game and then pulls the matching length of audio, so a sound started in a step is heard
 * in that same frame. The recording grows until it is cleared, and sample positions count from
 * that point.
 */
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/headless/SilentAudioDevice.h"
#include "services/audio/AudioSourcePoolManager.h"
#include "services/settings/SettingsManager.h"
#include "support/EngineFixture.h"

namespace brickvale {

// The audio services' surroundings: settings over a fresh in-memory store (first run: everything
// on), the pool of players, and the silent device pulling a frame's worth of audio after each frame.
class AudioServices : public testing_support::EngineFixture {
 protected:
  static constexpr int kRate = 48000;
  // At 48000 samples a second this is exactly 750 audio frames per step, with no rounding to
  // drift.
  static constexpr double kFrame = 1.0 / 64.0;

  AudioServices() {
    // The store is reset before SettingsManager is created, so it cannot pick up switches saved by
    // an earlier test.
    platform::PlayerPrefs::Install(nullptr);
    EXPECT_TRUE(device.Open(platform::Mixer::Main()));
    device.SetCapture(true);
    settings = &platform::GameObject::Create("Settings").AddComponent<SettingsManager>();
    pool = &platform::GameObject::Create("AudioSourcePool").AddComponent<AudioSourcePoolManager>();
  }
  ~AudioServices() override { platform::PlayerPrefs::Install(nullptr); }

  void Frame(double seconds = kFrame) {
    Step(seconds);
    device.Pull(seconds);
  }

  // Finds the player by its object's name. The result is dereferenced unchecked, so the index must
  // lie between 0 and 24 and the pool must still exist.
  platform::AudioSource& PoolPlayer(int index) const {
    return *pool->gameObject()
                .FindChild("audio pool " + std::to_string(index))
                ->GetComponent<platform::AudioSource>();
  }

  static platform::AudioClipPtr Constant(float value, double seconds = 1.0) {
    return platform::AudioClip::Create("constant", 1, kRate,
                                       std::vector<float>(static_cast<size_t>(seconds * kRate), value));
  }

  // The recording interleaves two channels, so the left sample of frame n is at 2n. The frame must
  // already have been pulled.
  float Left(size_t frame) const { return device.Captured()[2 * frame]; }

  platform::headless::SilentAudioDevice device{kRate, 2};
  // Both pointers refer to components owned by their game objects. A test that destroys one of
  // those objects must not use the pointer afterwards.
  SettingsManager* settings = nullptr;
  AudioSourcePoolManager* pool = nullptr;
};

}  // namespace brickvale

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace brickvale {

// The registry of the game's named sound effects, each with its own volume, pitch and delay rules.
// Callers fire them and forget: SfxManager::Instance->UIButtonTouch.Play(). Effects play on the
// players of AudioSourcePoolManager, and only while the sound-effects switch is on. Each effect
// takes its clip from the sound library once the library has made it; until then it plays
// nothing. Main thread only.
class SfxManager : public platform::Component {
 public:
  // One effect.
  class SfxSound {
   public:
    std::string_view Sound;  // the library's recipe the clip comes from
    platform::AudioClipPtr Clip;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    bool RandomizePitch = false;   // draw the pitch from [MinPitch, MaxPitch] instead of Pitch
    bool RandomizeVolume = false;  // draw the volume from [MinVolume, MaxVolume] instead of Volume
    float MinVolume = 0.9f;
    float MaxVolume = 1.1f;
    float MinPitch = 0.9f;
    float MaxPitch = 1.1f;
    float Delay = 0.0f;  // seconds between the request and the sound
    std::string Description;

    // Takes the pool's next player, whatever it is playing, and plays this effect on it.
    void Play() const;
  };

  struct WeightedClip {
    platform::AudioClipPtr Clip;
    float Weight = 1.0f;
    std::string_view Sound;  // the library's recipe the clip comes from
  };

  // An effect picked from weighted variants, played on only some of the requests.
  class RandomSfxSound {
   public:
    std::vector<WeightedClip> clips;
    float MinVolume = 0.9f;  // the volume and pitch are always drawn
    float MaxVolume = 1.1f;
    float MinPitch = 0.9f;
    float MaxPitch = 1.1f;
    float PlayTreshold = 0.5f;  // probability of playing at all
    std::string Description;

    // Plays with probability PlayTreshold, at once, a variant drawn by weight.
    void Play() const;
    float TotalWeight() const;
    // The variant a draw `r` in [0, TotalWeight()] picks: the first whose running sum of weights
    // exceeds r. nullptr when there are no variants or r reaches the sum; a player handed it plays nothing.
    platform::AudioClipPtr ClipAt(float r) const;
  };

  // The first manager to wake; a later one destroys its own object.
  static inline SfxManager* Instance = nullptr;

  // Every effect gets its sound and levels here.
  SfxManager();
  ~SfxManager() override;

  SfxSound UIButtonTouch;
  SfxSound UIPanelInAnimation;
  SfxSound UIPanelOutAnimation;
  SfxSound UINotificationPanelInAnimation;
  SfxSound UIResearch;
  SfxSound UIResearchUnable;
  SfxSound UIPromote;
  SfxSound UIPromoteDepleted;
  SfxSound UICashReward;
  SfxSound UIGoldRewardOpen;
  RandomSfxSound UIGoldRewardCollect;
  SfxSound UITimeWarp;
  SfxSound UIPackageFall;
  SfxSound Collect1;
  SfxSound Collect2;
  SfxSound Collect3;
  SfxSound WorldBuild;
  RandomSfxSound WorldCarEngineStart;
  SfxSound WorldPackageFromPlane;
  SfxSound WorldCarHornHappy;
  SfxSound WorldCarHornAngry;
  RandomSfxSound WorldPokePerson;
  RandomSfxSound WorldPokePersonFemale;
  SfxSound Congrats;
  SfxSound Wow;
  RandomSfxSound WorldCrowdSimulation;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Takes the clips the library has made since; true once every effect has its clip.
  bool TakeMadeClips();

  bool _clipsPending = true;
};

}  // namespace brickvale

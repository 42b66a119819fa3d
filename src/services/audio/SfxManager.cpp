/*
 * Defines the effects in the constructor and plays them on borrowed pool players. Play checks the
 * switch, takes a player, sets volume, pitch and clip, and starts it; because players are shared,
 * each of these is set anew every time. Clips may still be missing when the constructor looks them
 * up, so Awake and then Update keep asking the library until each effect has its own.
 * SoundLibrary::Find is used throughout, so nothing here waits for a sound to be made.
 */
#include "services/audio/SfxManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RandomStream.h"
#include "platform/audio/AudioSource.h"
#include "services/audio/AudioSourcePoolManager.h"
#include "services/audio/SoundLibrary.h"
#include "services/settings/SettingsManager.h"

namespace brickvale {
namespace {

// Find may return nullptr here, so the name is kept as well and TakeMadeClips can ask again later.
// The name is a view and must outlive the effect, as string literals do.
SfxManager::SfxSound Single(std::string_view sound, float volume, std::string description) {
  SfxManager::SfxSound effect;
  effect.Sound = sound;
  effect.Clip = SoundLibrary::Find(sound);
  effect.Volume = volume;
  effect.Description = std::move(description);
  return effect;
}

// Repeated often, so a little variety in pitch keeps it from sounding mechanical.
SfxManager::SfxSound Varied(std::string_view sound, float volume, float minPitch, float maxPitch,
                            std::string description) {
  SfxManager::SfxSound effect = Single(sound, volume, std::move(description));
  effect.RandomizePitch = true;
  effect.MinPitch = minPitch;
  effect.MaxPitch = maxPitch;
  return effect;
}

SfxManager::RandomSfxSound Weighted(std::vector<std::pair<std::string_view, float>> variants, float minVolume,
                                    float maxVolume, float minPitch, float maxPitch, float playTreshold,
                                    std::string description) {
  SfxManager::RandomSfxSound effect;
  // Weights are relative and need not add up to 1: weights 2 and 1 give the first variant two
  // draws in three.
  for (const auto& [sound, weight] : variants)
    effect.clips.push_back({SoundLibrary::Find(sound), weight, sound});
  effect.MinVolume = minVolume;
  effect.MaxVolume = maxVolume;
  effect.MinPitch = minPitch;
  effect.MaxPitch = maxPitch;
  effect.PlayTreshold = playTreshold;
  effect.Description = std::move(description);
  return effect;
}

// The pool's next player, or nullptr (with a log line) when there is no pool to play on.
platform::AudioSource* NextPlayer() {
  if (!AudioSourcePoolManager::Instance) {
    platform::Log::Line("[SfxManager] no AudioSourcePoolManager: the effect is not played");
    return nullptr;
  }
  return AudioSourcePoolManager::Instance->Next();
}

}  // namespace

void SfxManager::SfxSound::Play() const {
  // Checked before a player is taken, so a muted effect does not move the pool on.
  if (!SettingsManager::SfxOn()) return;
  platform::AudioSource* player = NextPlayer();
  if (!player) return;
  player->SetVolume(RandomizeVolume ? platform::RandomStream::Sounds().Range(MinVolume, MaxVolume) : Volume);
  player->SetPitch(RandomizePitch ? platform::RandomStream::Sounds().Range(MinPitch, MaxPitch) : Pitch);
  // Clip is still nullptr if the library has not made it. The player is given it anyway, which
  // replaces the clip of the effect that used this player before.
  player->SetClip(Clip);
  player->PlayDelayed(Delay);
}

float SfxManager::RandomSfxSound::TotalWeight() const {
  float total = 0.0f;
  for (const WeightedClip& variant : clips) total += variant.Weight;
  return total;
}

// With weights 2 and 1, r = 1.5 picks the first variant because 2 > 1.5. r = 2 picks the second,
// since 2 > 2 fails and 3 > 2 holds. r = 3 picks none.
platform::AudioClipPtr SfxManager::RandomSfxSound::ClipAt(float r) const {
  float sum = 0.0f;
  for (const WeightedClip& variant : clips) {
    sum += variant.Weight;
    if (sum > r) return variant.Clip;
  }
  return nullptr;
}

void SfxManager::RandomSfxSound::Play() const {
  if (!SettingsManager::SfxOn()) return;
  // For a draw spread evenly from 0 to 1, a threshold of 0.3 lets about three requests in ten
  // through, and 1 lets them all through. The draw comes before NextPlayer so that a skipped
  // request cuts off no other effect.
  if (platform::RandomStream::Sounds().value() > PlayTreshold) return;
  platform::AudioSource* player = NextPlayer();
  if (!player) return;
  player->SetVolume(platform::RandomStream::Sounds().Range(MinVolume, MaxVolume));
  player->SetPitch(platform::RandomStream::Sounds().Range(MinPitch, MaxPitch));
  // With no variants the weight is not drawn and the player gets no clip.
  player->SetClip(clips.empty() ? nullptr
                                : ClipAt(platform::RandomStream::Sounds().Range(0.0f, TotalWeight())));
  player->Play();
}

// A new effect needs a member in the header, an initialiser here whose sound name matches a recipe
// in SoundLibrary, and an entry in the lists of TakeMadeClips. Members are initialised in the
// order of their declaration, so the list keeps to that order.
SfxManager::SfxManager()
    : UIButtonTouch(Varied("ButtonClick", 0.8f, 0.96f, 1.04f, "Any button press")),
      UIPanelInAnimation(Single("PanelIn", 0.7f, "A panel, the toast card or the info pop-up opening")),
      UIPanelOutAnimation(Single("PanelOut", 0.7f, "A panel or the toast card closing")),
      UINotificationPanelInAnimation(Single("NotificationIn", 0.8f, "A reward message appearing")),
      UIResearch(Single("ResearchChime", 0.8f, "A research bought")),
      UIResearchUnable(Single("Refused", 0.8f, "Something the player cannot do yet")),
      UIPromote(Single("Promote", 0.8f, "A promotion")),
      UIPromoteDepleted(Single("PromoteDepleted", 0.8f, "A promotion that cannot be made")),
      UICashReward(Single("CashRegister", 0.85f, "Cash collected")),
      UIGoldRewardOpen(Single("GoldRewardOpen", 0.8f, "A gold reward shown")),
      UIGoldRewardCollect(Weighted({{"Coin1", 1.0f}, {"Coin2", 1.0f}, {"Coin3", 1.0f}}, 0.75f, 0.9f, 0.96f,
                                   1.04f, 1.0f, "Gold collected: always heard")),
      UITimeWarp(Single("TimeWarp", 0.8f, "Time skipped ahead")),
      UIPackageFall(Single("PackageFall", 0.8f, "A package opening")),
      Collect1(Single("Collect1", 0.7f, "A small pick-up")),
      Collect2(Single("Collect2", 0.7f, "A small pick-up, higher")),
      Collect3(Single("Collect3", 0.7f, "A small pick-up, highest")),
      WorldBuild(Single("BuildThud", 0.9f, "A house, business or bank built")),
      WorldCarEngineStart(Weighted({{"EngineStart1", 2.0f}, {"EngineStart2", 1.0f}}, 0.7f, 0.85f, 0.92f,
                                   1.08f, 1.0f, "A vehicle bought")),
      WorldPackageFromPlane(Single("PackageFromPlane", 0.8f, "A plane tapped")),
      WorldCarHornHappy(Varied("HornHappy", 0.6f, 0.95f, 1.1f, "A vehicle in love")),
      WorldCarHornAngry(Varied("HornAngry", 0.55f, 0.9f, 1.05f, "A vehicle stuck behind another")),
      WorldPokePerson(Weighted({{"PokePerson1", 1.0f}, {"PokePerson2", 1.0f}}, 0.6f, 0.8f, 0.9f, 1.1f, 0.8f,
                               "A man tapped or sitting down")),
      WorldPokePersonFemale(Weighted({{"PokePersonFemale1", 1.0f}, {"PokePersonFemale2", 1.0f}}, 0.6f, 0.8f,
                                     0.9f, 1.1f, 0.8f, "A woman tapped or sitting down")),
      Congrats(Single("Congrats", 0.8f, "A celebration")),
      Wow(Single("Wow", 0.8f, "A tutorial step")),
      WorldCrowdSimulation(Weighted({{"Crowd1", 1.0f}, {"Crowd2", 1.0f}, {"Crowd3", 1.0f}}, 0.25f, 0.4f, 0.9f,
                                    1.1f, 0.3f,
                                    "A citizen starts walking: only now and then, or it would never stop")) {}

SfxManager::~SfxManager() {
  if (Instance == this) Instance = nullptr;
}

void SfxManager::Awake() {
  if (Instance && Instance != this) {
    platform::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  // Asks again straight away, because the library may have made more clips since the constructor
  // ran.
  _clipsPending = !TakeMadeClips();
}

void SfxManager::Update() {
  // Once a pass finds nothing missing the flag drops and the library is no longer asked each
  // frame.
  if (_clipsPending && Instance == this) _clipsPending = !TakeMadeClips();
}

// Goes through each effect and fills in the clips that have appeared. A name without a recipe
// would never be filled, so the result would stay false and Update would keep asking.
bool SfxManager::TakeMadeClips() {
  bool all = true;
  auto take = [&all](std::string_view sound, platform::AudioClipPtr& clip) {
    // A clip already held is left alone, and an effect without a sound name does not count as
    // missing.
    if (clip || sound.empty()) return;
    clip = SoundLibrary::Find(sound);
    if (!clip) all = false;
  };
  // An effect left out of this list keeps whatever clip it got in the constructor, which may be
  // none.
  for (SfxSound* effect : {&UIButtonTouch,
                           &UIPanelInAnimation,
                           &UIPanelOutAnimation,
                           &UINotificationPanelInAnimation,
                           &UIResearch,
                           &UIResearchUnable,
                           &UIPromote,
                           &UIPromoteDepleted,
                           &UICashReward,
                           &UIGoldRewardOpen,
                           &UITimeWarp,
                           &UIPackageFall,
                           &Collect1,
                           &Collect2,
                           &Collect3,
                           &WorldBuild,
                           &WorldPackageFromPlane,
                           &WorldCarHornHappy,
                           &WorldCarHornAngry,
                           &Congrats,
                           &Wow}) {
    take(effect->Sound, effect->Clip);
  }
  for (RandomSfxSound* effect : {&UIGoldRewardCollect, &WorldCarEngineStart, &WorldPokePerson,
                                 &WorldPokePersonFemale, &WorldCrowdSimulation}) {
    // Variants are filled one by one, so for a while an effect may have some clips and not others;
    // drawing a missing one plays nothing.
    for (WeightedClip& variant : effect->clips) take(variant.Sound, variant.Clip);
  }
  return all;
}

}  // namespace brickvale

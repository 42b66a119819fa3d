/*
 * Awake sets up the one looping player, Start tries to play the theme, and Update retries while
 * the library has no clip for it. The volume follows the music switch through a subscription held
 * between OnEnable and OnDisable. A duplicate never gets a player, which is why the methods check
 * for one.
 */
#include "services/audio/AudioManager.h"

#include "platform/GameObject.h"
#include "services/audio/SoundLibrary.h"
#include "services/settings/SettingsManager.h"

namespace brickvale {

AudioManager::~AudioManager() {
  if (Instance == this) Instance = nullptr;
}

void AudioManager::Awake() {
  if (Instance && Instance != this) {
    platform::Object::Destroy(gameObject());
    return;
  }
  Instance = this;
  _musicAudioSource = &gameObject().AddComponent<platform::AudioSource>();
  _musicAudioSource->SetVolume(MusicVolume);
  _musicAudioSource->SetLoop(true);
}

void AudioManager::OnEnable() {
  if (Instance != this) return;
  _onMusicChanged = SettingsManager::OnMusicValueChanged.Subscribe([this] { SetMusicVolume(); });
  // Applies the switch as it stands now, which covers changes made while this component was
  // disabled.
  SetMusicVolume();
}

void AudioManager::OnDisable() {
  _onMusicChanged.Reset();
}

void AudioManager::Start() {
  if (Instance != this) return;
  PlayMusic();
}

void AudioManager::Update() {
  if (_waitingForTheme) PlayMusic();
}

void AudioManager::PlayMusic() {
  if (!_musicAudioSource) return;  // a duplicate on its way out
  if (!MainThemeMusic) MainThemeMusic = SoundLibrary::Find(SoundLibrary::kMainTheme);
  _waitingForTheme = !MainThemeMusic;
  if (_waitingForTheme) return;
  _musicAudioSource->SetClip(MainThemeMusic);
  SetMusicVolume();
  // Calling PlayMusic again must not restart the tune.
  if (!_musicAudioSource->isPlaying()) _musicAudioSource->Play();
}

void AudioManager::SetMusicVolume() {
  if (!_musicAudioSource) return;
  _musicAudioSource->SetVolume(SettingsManager::MusicOn() ? MusicVolume : 0.0f);
}

}  // namespace brickvale

#pragma once

#include "platform/Component.h"
#include "platform/Subscription.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace brickvale {

// Plays the looping background music from start to the end of the game. The music switch only
// changes its volume: switched off, the music keeps playing silently, so switching it back on
// carries on where the tune has got to. Main thread only.
class AudioManager : public platform::Component {
 public:
  // The first manager to wake; a later one destroys its own object.
  static inline AudioManager* Instance = nullptr;

  // The tune, taken from the sound library at start unless one has been set before; while the
  // library is still making it, the music starts as soon as it is there.
  platform::AudioClipPtr MainThemeMusic;
  float MusicVolume = 0.45f;

  ~AudioManager() override;

  // Puts the tune on the player and starts it, unless it is already playing.
  void PlayMusic();
  // MusicVolume while the music switch is on, otherwise 0.
  void SetMusicVolume();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  platform::AudioSource* _musicAudioSource = nullptr;  // on this object, so it lives as long as we do
  platform::Subscription _onMusicChanged;
  bool _waitingForTheme = false;
};

}  // namespace brickvale

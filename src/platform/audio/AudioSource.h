#pragma once

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace platform {

// An audio player on a game object: one clip at a time, with volume, pitch, looping, mute and a
// delayed start. It plays through the game's mixer (Mixer::Main) from creation to destruction;
// disabling it stops it. Main thread only; playback itself runs on the audio device's thread, so
// isPlaying turns false on its own when a clip that does not loop has been heard to the end.
class AudioSource : public Component {
 public:
  static constexpr float kMinPitch = 0.01f;
  static constexpr float kMaxPitch = 3.0f;

  AudioSource();
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return _settings.clip; }
  // A different clip stops the player.
  void SetClip(AudioClipPtr clip);
  float volume() const { return _settings.volume; }
  // Clamped to [0, 1]; a value that is not a number counts as 0.
  void SetVolume(float volume);
  float pitch() const { return _settings.pitch; }
  // Clamped to [kMinPitch, kMaxPitch]; a value that is not a number counts as 1.
  void SetPitch(float pitch);
  bool loop() const { return _settings.loop; }
  void SetLoop(bool loop);
  bool mute() const { return _settings.mute; }
  void SetMute(bool mute);

  // Plays the clip from its beginning, taking over whatever this player was playing. Without a clip
  // it plays nothing. Refused, with a log line, while the player is disabled or its object inactive.
  void Play();
  // Like Play, heard after `delaySeconds` of audio (0, negative or not a number: at once).
  void PlayDelayed(double delaySeconds);
  void Stop();
  // From Play until Stop or the end of a clip that does not loop; also during the delay.
  bool isPlaying() const;

 protected:
  void OnDisable() override;

 private:
  void Push();

  Mixer& _mixer;
  Mixer::VoiceId _voice;
  Mixer::VoiceSettings _settings;
};

}  // namespace platform

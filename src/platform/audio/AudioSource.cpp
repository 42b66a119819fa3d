/*
 * Drives one mixer voice on behalf of a component. Each setter changes the local settings and
 * pushes the whole set to the mixer, while the playing state lives in the mixer alone.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace platform {

AudioSource::AudioSource() : _mixer(Mixer::Main()), _voice(_mixer.AddVoice()) {}

AudioSource::~AudioSource() {
  _mixer.RemoveVoice(_voice);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  // The mixer compares clips on the push, so setting the same clip again does not interrupt it.
  _settings.clip = std::move(clip);
  Push();
}

void AudioSource::SetVolume(float volume) {
  // std::clamp would let NaN through, because every comparison with it is false.
  _settings.volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  Push();
}

void AudioSource::SetPitch(float pitch) {
  _settings.pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
  Push();
}

void AudioSource::SetLoop(bool loop) {
  _settings.loop = loop;
  Push();
}

void AudioSource::SetMute(bool mute) {
  _settings.mute = mute;
  Push();
}

void AudioSource::Play() {
  PlayDelayed(0.0);
}

void AudioSource::PlayDelayed(double delaySeconds) {
  // The mixer knows nothing of components, so this is the place where a disabled player is held
  // back.
  if (!isActiveAndEnabled()) {
    Log::Line("[AudioSource] cannot play on " + name() + ": the player is disabled or its object inactive");
    return;
  }
  _mixer.Play(_voice, std::isnan(delaySeconds) ? 0.0 : delaySeconds);
}

void AudioSource::Stop() {
  _mixer.Stop(_voice);
}

bool AudioSource::isPlaying() const {
  return _mixer.IsPlaying(_voice);
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Push() {
  _mixer.Update(_voice, _settings);
}

}  // namespace platform

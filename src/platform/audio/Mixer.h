#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

// Mixes the playing voices into the output buffer an audio device asks for. Each voice plays one clip
// at a volume and a pitch; pitch and any difference between the clip's rate and the output rate are
// taken up by resampling (linear interpolation). The sum goes through a soft limiter, so however many
// voices play at once the output never passes full scale, and bends towards it without the hard edge
// of clipping.
//
// Threads: the main thread changes voices (through AudioSource) while the device's thread calls
// Render; every method takes the mixer's lock, so any method may be called from any thread.
class Mixer {
 public:
  using VoiceId = uint32_t;  // 0 is never a voice

  static constexpr int kDefaultSampleRate = 48000;
  static constexpr int kDefaultChannels = 2;
  // Levels up to the knee pass unchanged; above it they bend smoothly towards full scale.
  static constexpr float kLimiterKnee = 0.8f;
  // A volume change while a voice plays is spread over this long, so it does not click.
  static constexpr double kVolumeRampSeconds = 0.005;

  struct VoiceSettings {
    AudioClipPtr clip;
    float volume = 1.0f;  // [0, 1]
    float pitch = 1.0f;   // playback speed, above 0
    bool loop = false;
    bool mute = false;  // silent, but the clip runs on
  };

  // The game's mixer, the one the players use and the device plays.
  static Mixer& Main();

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // The output format, set by the device that opens on this mixer: a rate in the clip range and 1 or 2
  // channels; other values are refused with a log line and the format stays as it was.
  void Configure(int sampleRate, int channels);
  int SampleRate() const;
  int Channels() const;

  VoiceId AddVoice();
  void RemoveVoice(VoiceId voice);
  // A different clip stops the voice, as handing a player a new clip does.
  void Update(VoiceId voice, const VoiceSettings& settings);
  // From the beginning of the clip, after `delaySeconds` of output (0 or less: at once). A voice
  // without a clip plays nothing.
  void Play(VoiceId voice, double delaySeconds);
  void Stop(VoiceId voice);
  // From Play until Stop or the end of a clip that does not loop, the delay included.
  bool IsPlaying(VoiceId voice) const;

  // Fills `out` with interleaved frames in the output format: the device's thread calls this.
  void Render(std::span<float> out);

 private:
  struct Voice {
    VoiceId id = 0;
    VoiceSettings settings;
    bool playing = false;
    uint64_t delayFrames = 0;
    double position = 0.0;  // in clip frames
    float gain = 0.0f;      // the volume reached so far, moving towards the target
  };

  Voice* FindLocked(VoiceId voice);
  const Voice* FindLocked(VoiceId voice) const;
  void MixLocked(Voice& voice, float* out, size_t frames);

  mutable std::mutex _mutex;
  std::vector<Voice> _voices;
  VoiceId _nextId = 1;
  int _sampleRate = kDefaultSampleRate;
  int _channels = kDefaultChannels;
};

}  // namespace platform

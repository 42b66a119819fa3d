#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip;
// Clips are shared: a player, the mixer's audio thread and the library that made them may each hold one.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound in memory: interleaved float samples in [-1, 1], one or two channels, at its own sample
// rate. Immutable once made, so the audio thread can read it while the main thread hands it around.
class AudioClip {
 public:
  static constexpr int kMinSampleRate = 8000;
  static constexpr int kMaxSampleRate = 192000;

  // nullptr, with a log line naming the clip and what is wrong, for a channel count other than 1 or 2,
  // a sample rate outside [kMinSampleRate, kMaxSampleRate], no samples, a sample count that is not a
  // whole number of frames, or a sample that is not a finite number.
  static AudioClipPtr Create(std::string name, int channels, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return _name; }
  int channels() const { return _channels; }
  int frequency() const { return _sampleRate; }
  // Frames: one sample per channel.
  size_t frameCount() const { return _samples.size() / static_cast<size_t>(_channels); }
  double length() const { return static_cast<double>(frameCount()) / _sampleRate; }
  std::span<const float> samples() const { return _samples; }

 private:
  AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

  std::string _name;
  int _channels;
  int _sampleRate;
  std::vector<float> _samples;
};

}  // namespace platform

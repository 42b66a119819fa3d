#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform::headless {

// The audio device of headless runs: nothing is heard, but the mixer is pulled as a sound card would
// pull it, a frame's worth of audio after every frame, so sounds start, advance and end on the
// virtual clock. Tests may keep what was mixed and look at the samples.
class SilentAudioDevice final : public AudioDevice {
 public:
  explicit SilentAudioDevice(int sampleRate = 48000, int channels = 2);

  bool Open(Mixer& mixer) override;
  void Close() override;
  bool IsOpen() const override { return _mixer != nullptr; }
  int SampleRate() const override { return _sampleRate; }
  int Channels() const override { return _channels; }

  // Mixes the frames `seconds` of audio hold; the part of a frame left over is carried to the next
  // call, so pulling 1/60 s sixty times mixes exactly one second. Nothing while closed.
  void Pull(double seconds);

  // Keeping the mixed samples is for tests, and off by default: a long headless run must not grow.
  void SetCapture(bool keep) { _capture = keep; }
  // Interleaved samples mixed while capture was on.
  const std::vector<float>& Captured() const { return _captured; }
  void ClearCaptured() { _captured.clear(); }
  uint64_t FramesPulled() const { return _framesPulled; }

 private:
  Mixer* _mixer = nullptr;
  int _sampleRate;
  int _channels;
  double _carry = 0.0;  // frames owed from earlier pulls, below one
  bool _capture = false;
  uint64_t _framesPulled = 0;
  std::vector<float> _buffer;
  std::vector<float> _captured;
};

}  // namespace platform::headless

/*
 * Pulls mixed audio out of a mixer for a given stretch of time, counts the frames and keeps the
 * samples only while capture is on.
 */
#include "platform/headless/SilentAudioDevice.h"

#include <cmath>

#include "platform/audio/Mixer.h"

namespace platform::headless {

SilentAudioDevice::SilentAudioDevice(int sampleRate, int channels)
    : _sampleRate(sampleRate), _channels(channels) {}

bool SilentAudioDevice::Open(Mixer& mixer) {
  Close();
  mixer.Configure(_sampleRate, _channels);
  // Configure returns nothing, so a refused format shows only by reading it back.
  if (mixer.SampleRate() != _sampleRate || mixer.Channels() != _channels) return false;
  _mixer = &mixer;
  _carry = 0.0;
  return true;
}

void SilentAudioDevice::Close() {
  _mixer = nullptr;
}

void SilentAudioDevice::Pull(double seconds) {
  if (!_mixer || !(seconds > 0.0)) return;
  // At 44100 Hz a pull of 0.125 s owes 5512.5 frames: 5512 are mixed, and the next such pull mixes
  // 5513.
  const double owed = seconds * _sampleRate + _carry;
  const double whole = std::floor(owed);
  _carry = owed - whole;
  const size_t frames = static_cast<size_t>(whole);
  if (frames == 0) return;
  _buffer.resize(frames * static_cast<size_t>(_channels));
  _mixer->Render(_buffer);
  _framesPulled += frames;
  if (_capture) _captured.insert(_captured.end(), _buffer.begin(), _buffer.end());
}

}  // namespace platform::headless

#pragma once

#include <cstdint>

#include "platform/audio/AudioDevice.h"

namespace platform::sdl {

// The sound card, through SDL: SDL's audio thread asks for a buffer of float frames at a time and the
// mixer fills it. The format asked for is 48 kHz stereo; SDL converts for hardware that differs,
// except the rate, which the mixer takes from what the device grants. Main thread only, apart from
// the pulling, which runs on SDL's thread.
class SdlAudioDevice final : public AudioDevice {
 public:
  explicit SdlAudioDevice(int sampleRate = 48000, int channels = 2, int bufferFrames = 1024);
  // Closes the device.
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // Opens the default output (SDL_AUDIODRIVER picks the driver: "disk" writes a file, "dummy" discards).
  bool Open(Mixer& mixer) override;
  void Close() override;
  bool IsOpen() const override { return _device != 0; }
  int SampleRate() const override { return _sampleRate; }
  int Channels() const override { return _channels; }

 private:
  uint32_t _device = 0;  // SDL_AudioDeviceID; 0 while closed
  int _sampleRate;
  int _channels;
  int _bufferFrames;
};

}  // namespace platform::sdl

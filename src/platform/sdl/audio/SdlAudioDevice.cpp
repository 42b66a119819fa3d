#include "platform/sdl/audio/SdlAudioDevice.h"

#include <SDL.h>

#include <span>
#include <string>

#include "platform/Log.h"
#include "platform/audio/Mixer.h"

namespace platform::sdl {
namespace {

// On SDL's audio thread: the stream is float frames, as the device was opened for.
void SDLCALL Fill(void* userdata, Uint8* stream, int bytes) {
  auto* mixer = static_cast<Mixer*>(userdata);
  mixer->Render(
      std::span<float>(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
}

}  // namespace

SdlAudioDevice::SdlAudioDevice(int sampleRate, int channels, int bufferFrames)
    : _sampleRate(sampleRate), _channels(channels), _bufferFrames(bufferFrames) {}

SdlAudioDevice::~SdlAudioDevice() {
  Close();
}

bool SdlAudioDevice::Open(Mixer& mixer) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Line(std::string("[SdlAudioDevice] no audio: ") + SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = _sampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = static_cast<Uint8>(_channels);
  wanted.samples = static_cast<Uint16>(_bufferFrames);
  wanted.callback = Fill;
  wanted.userdata = &mixer;
  SDL_AudioSpec granted{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      nullptr, 0, &wanted, &granted, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) {
    Log::Line(std::string("[SdlAudioDevice] cannot open the audio output: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The callback is paused until told otherwise, so the mixer can take the granted format first.
  mixer.Configure(granted.freq, _channels);
  if (mixer.SampleRate() != granted.freq) {
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  _device = device;
  _sampleRate = granted.freq;
  Log::Line("[SdlAudioDevice] playing on " + std::string(SDL_GetCurrentAudioDriver()) + " at " +
            std::to_string(granted.freq) + " Hz, " + std::to_string(granted.samples) + " frames a buffer");
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

void SdlAudioDevice::Close() {
  if (_device == 0) return;
  // Returns once SDL's thread has left the callback: the mixer is not touched after this.
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  _device = 0;
}

}  // namespace platform::sdl

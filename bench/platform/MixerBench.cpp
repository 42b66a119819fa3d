#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace {

using namespace platform;

// One buffer of the audio thread with the pool full: 25 effects at odd pitches (every one resampled)
// over the looping music. The device asks for 1024 frames every 21 ms at 48 kHz; this is what it costs.
void BM_MixerRenderBusyBuffer(benchmark::State& state) {
  Mixer mixer;
  std::vector<float> samples(48000);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(i % 97) / 200.0f - 0.2f;
  AudioClipPtr clip = AudioClip::Create("bench", 1, 48000, samples);
  std::vector<Mixer::VoiceId> voices;
  for (int i = 0; i < 26; ++i) {
    Mixer::VoiceId voice = mixer.AddVoice();
    mixer.Update(voice,
                 Mixer::VoiceSettings{.clip = clip, .volume = 0.3f, .pitch = 0.9f + 0.01f * i, .loop = true});
    mixer.Play(voice, 0.0);
    voices.push_back(voice);
  }
  std::vector<float> buffer(static_cast<size_t>(state.range(0)) * 2);
  for (auto _ : state) {
    mixer.Render(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MixerRenderBusyBuffer)->Arg(1024);

}  // namespace

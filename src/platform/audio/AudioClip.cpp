/*
 * Checks sound data once, when a clip is made, so that code reading a clip can rely on its format.
 * Create is the only way in, and each failed check ends in a log line and a null pointer.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

#include "platform/Log.h"

namespace platform {

AudioClip::AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples)
    : _name(std::move(name)), _channels(channels), _sampleRate(sampleRate), _samples(std::move(samples)) {}

AudioClipPtr AudioClip::Create(std::string name, int channels, int sampleRate, std::vector<float> samples) {
  // Holds the name by reference, so the name may be moved away only after the last check.
  auto refuse = [&name](const std::string& reason) {
    Log::Line("[AudioClip] cannot make the clip \"" + name + "\": " + reason);
    return AudioClipPtr{};
  };
  // Must come before the whole-frame test, which divides by the channel count.
  if (channels != 1 && channels != 2)
    return refuse(std::to_string(channels) + " channels (1 or 2 are possible)");
  if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
    return refuse("a sample rate of " + std::to_string(sampleRate) + " Hz (" +
                  std::to_string(kMinSampleRate) + " to " + std::to_string(kMaxSampleRate) +
                  " are possible)");
  }
  if (samples.empty()) return refuse("no samples");
  if (samples.size() % static_cast<size_t>(channels) != 0) {
    return refuse(std::to_string(samples.size()) + " samples do not make whole frames of " +
                  std::to_string(channels) + " channels");
  }
  for (size_t i = 0; i < samples.size(); ++i) {
    // A single NaN would pass through the mixer's sums and its limiter to the output.
    if (!std::isfinite(samples[i])) return refuse("sample " + std::to_string(i) + " is not a finite number");
  }
  // The constructor is private, which std::make_shared could not call.
  return AudioClipPtr(new AudioClip(std::move(name), channels, sampleRate, std::move(samples)));
}

}  // namespace platform

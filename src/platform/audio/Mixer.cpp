/*
 * Sums the playing voices into an output buffer. Callers hold only a voice id; settings and play
 * state sit in the voice, and one mutex guards them together with the output format, so Render
 * sees each change whole. Update, Play and Stop alter a voice between blocks, and Render then
 * advances its delay, position and gain. Functions ending in Locked expect the mutex to be held
 * already.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

float Limit(float sample) {
  const float level = std::fabs(sample);
  if (level <= Mixer::kLimiterKnee) return sample;
  // tanh leaves the knee with slope 1 and levels off at 1, so the bend is smooth and the output bounded.
  constexpr float headroom = 1.0f - Mixer::kLimiterKnee;
  const float bent = Mixer::kLimiterKnee + headroom * std::tanh((level - Mixer::kLimiterKnee) / headroom);
  return std::copysign(bent, sample);
}

// Moves by at most one step and stops exactly on the target, so the caller's inequality test turns
// false once the ramp is done.
float Approach(float value, float target, float step) {
  if (value < target) return std::min(value + step, target);
  return std::max(value - step, target);
}

}  // namespace

Mixer& Mixer::Main() {
  static Mixer mixer;
  return mixer;
}

void Mixer::Configure(int sampleRate, int channels) {
  if (sampleRate < AudioClip::kMinSampleRate || sampleRate > AudioClip::kMaxSampleRate ||
      (channels != 1 && channels != 2)) {
    Log::Line("[Mixer] cannot mix for " + std::to_string(sampleRate) + " Hz and " + std::to_string(channels) +
              " channels; keeping the format as it is");
    return;
  }
  std::lock_guard lock(_mutex);
  _sampleRate = sampleRate;
  _channels = channels;
}

int Mixer::SampleRate() const {
  std::lock_guard lock(_mutex);
  return _sampleRate;
}

int Mixer::Channels() const {
  std::lock_guard lock(_mutex);
  return _channels;
}

Mixer::VoiceId Mixer::AddVoice() {
  std::lock_guard lock(_mutex);
  Voice& voice = _voices.emplace_back();
  // Ids count upward rather than being handed out again on removal, so a stale id finds no voice
  // and the call does nothing.
  voice.id = _nextId++;
  return voice.id;
}

void Mixer::RemoveVoice(VoiceId voice) {
  std::lock_guard lock(_mutex);
  std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::Update(VoiceId voice, const VoiceSettings& settings) {
  std::lock_guard lock(_mutex);
  Voice* found = FindLocked(voice);
  if (!found) return;
  // Compares the pointers, not the sound, and must run before the settings are overwritten.
  // Position and gain stay as they are, which lets a volume change ramp from the current level.
  if (found->settings.clip != settings.clip) found->playing = false;
  found->settings = settings;
}

void Mixer::Play(VoiceId voice, double delaySeconds) {
  std::lock_guard lock(_mutex);
  Voice* found = FindLocked(voice);
  if (!found) return;
  // A playing voice must have a clip, because MixLocked dereferences it without a test; Update
  // keeps this rule by stopping the voice when the clip changes.
  found->playing = found->settings.clip != nullptr;
  found->position = 0.0;
  // Counted in output frames, so pitch does not stretch the delay: 0.5 s at 48000 Hz is 24000
  // frames. NaN and negative delays fail the test and give 0.
  found->delayFrames =
      delaySeconds > 0.0 ? static_cast<uint64_t>(std::llround(delaySeconds * _sampleRate)) : 0;
  // A sound starts at its own level: the ramp is only for changes while it plays.
  found->gain = found->settings.mute ? 0.0f : found->settings.volume;
}

void Mixer::Stop(VoiceId voice) {
  std::lock_guard lock(_mutex);
  if (Voice* found = FindLocked(voice)) found->playing = false;
}

bool Mixer::IsPlaying(VoiceId voice) const {
  std::lock_guard lock(_mutex);
  const Voice* found = FindLocked(voice);
  return found && found->playing;
}

void Mixer::Render(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  std::lock_guard lock(_mutex);
  // Samples beyond the last whole frame stay silent: 5 samples in stereo make 2 frames.
  const size_t frames = out.size() / static_cast<size_t>(_channels);
  for (Voice& voice : _voices) {
    if (voice.playing) MixLocked(voice, out.data(), frames);
  }
  // Limiting comes after the sum, since voices that are quiet enough alone can be too loud
  // together.
  for (float& sample : out) sample = Limit(sample);
}

Mixer::Voice* Mixer::FindLocked(VoiceId voice) {
  for (Voice& v : _voices) {
    if (v.id == voice) return &v;
  }
  return nullptr;
}

const Mixer::Voice* Mixer::FindLocked(VoiceId voice) const {
  for (const Voice& v : _voices) {
    if (v.id == voice) return &v;
  }
  return nullptr;
}

void Mixer::MixLocked(Voice& voice, float* out, size_t frames) {
  size_t frame = 0;
  if (voice.delayFrames > 0) {
    // A delay may span several blocks. With 300 frames left and blocks of 256, the first block
    // stays silent and leaves 44; the next starts the sound at frame 44.
    const uint64_t wait = std::min<uint64_t>(voice.delayFrames, frames);
    voice.delayFrames -= wait;
    frame = static_cast<size_t>(wait);
  }

  const AudioClip& clip = *voice.settings.clip;
  const std::span<const float> data = clip.samples();
  const size_t length = clip.frameCount();
  const bool stereoClip = clip.channels() == 2;
  const bool loop = voice.settings.loop;
  // Clip frames to advance per output frame, which covers both pitch and rate conversion: a 24000
  // Hz clip at pitch 1 into 48000 Hz moves 0.5 frames.
  const double step = static_cast<double>(voice.settings.pitch) * clip.frequency() / _sampleRate;
  const float target = voice.settings.mute ? 0.0f : voice.settings.volume;
  const float rampStep = static_cast<float>(1.0 / (kVolumeRampSeconds * _sampleRate));

  auto left = [&](size_t i) { return data[stereoClip ? 2 * i : i]; };
  auto right = [&](size_t i) { return data[stereoClip ? 2 * i + 1 : i]; };

  for (; frame < frames; ++frame) {
    if (voice.gain != target) voice.gain = Approach(voice.gain, target, rampStep);
    const size_t i = static_cast<size_t>(voice.position);
    const float t = static_cast<float>(voice.position - static_cast<double>(i));
    // Past the last frame a looping clip continues with its first; any other fades into silence.
    size_t next = i + 1;
    const bool hasNext = next < length || loop;
    // Keeps the index in range; without looping, hasNext stops this wrapped frame from being
    // heard.
    if (next >= length) next = 0;
    const float l0 = left(i), r0 = right(i);
    const float l1 = hasNext ? left(next) : 0.0f, r1 = hasNext ? right(next) : 0.0f;
    const float l = (l0 + (l1 - l0) * t) * voice.gain;
    const float r = (r0 + (r1 - r0) * t) * voice.gain;
    float* dest = out + frame * static_cast<size_t>(_channels);
    if (_channels == 2) {
      dest[0] += l;
      dest[1] += r;
    } else {
      // The mean of both sides, so a mono clip keeps its level on a mono output.
      dest[0] += 0.5f * (l + r);
    }

    voice.position += step;
    if (voice.position >= static_cast<double>(length)) {
      if (!loop) {
        // The rest of the block needs no clearing, as Render zeroed it before mixing.
        voice.playing = false;
        return;
      }
      // Keeps the fraction so the loop has no timing jump: position 100.4 in a 100-frame clip
      // becomes 0.4. The remainder also stays in range when one step exceeds the whole clip.
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
  }
}

}  // namespace platform

/*
 * Builds a sound in memory by adding tones, filtered noise, bells and sung vowels into one buffer
 * of float samples, then shaping that buffer as a whole and turning it into a clip. The Add
 * overloads share a pattern: turn start and duration into sample counts, refresh the slow-moving
 * settings where there are any, compute a sample, scale it by an EnvelopeRun and mix it in through
 * Put. LowPass, HighPass, Normalize and FadeEdges rewrite what the buffer holds at that moment, so
 * sounds added later escape them. Noise and Voice draw from one shared random state, so reordering
 * those calls changes the sound even with the same seed.
 */
#include "services/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brickvale {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Pitches and filter corners move at this many samples a step: smooth to the ear, and it keeps the
// costly functions out of the per-sample loop.
constexpr int64_t kControlSamples = 32;

// A state-variable filter (the trapezoidal form): stable however fast its corner moves, which the
// sweeping noise bands and the gliding formants need.
class Svf {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };

  // Sets the coefficients and leaves the memory in _ic1 and _ic2 alone, so retuning in mid-sound
  // does not restart the filter. The corner is held between 10 Hz and 0.45 of the sample rate
  // (21600 Hz at 48000) because the tangent grows without bound towards half the rate. Tune has to
  // come before the first Run; the loops below ensure it, as sample 0 is a control step.
  void Tune(double hz, double q, int sampleRate) {
    const double corner = std::clamp(hz, 10.0, 0.45 * sampleRate);
    const double g = std::tan(std::numbers::pi * corner / sampleRate);
    _k = 1.0 / q;
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
  }

  // Advances the filter by one sample and returns all three outputs from that one step, so call it
  // once per sample. At the corner the band output has a gain of q, which the Voice code divides
  // out again.
  Out Run(double x) {
    const double v3 = x - _ic2;
    const double v1 = _a1 * _ic1 + _a2 * v3;
    const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2.0 * v1 - _ic1;
    _ic2 = 2.0 * v2 - _ic2;
    return {v2, v1, x - _k * v1 - v2};
  }

 private:
  double _k = 1.0, _a1 = 0.0, _a2 = 0.0, _a3 = 0.0;
  double _ic1 = 0.0, _ic2 = 0.0;
};

// An envelope's level sample by sample: the decay by one multiplication a sample, the rise and the
// fall only inside their windows.
class EnvelopeRun {
 public:
  EnvelopeRun(const SoundSynth::Envelope& envelope, double duration, int sampleRate)
      : _envelope(envelope),
        _releaseFrom(duration - envelope.release),
        _decayStep(std::exp(-envelope.decay / sampleRate)) {}

  // Call once per sample in order: the decay advances with the call, while `t` only places the
  // rise and the fall. With a decay of 3 the level is e^-3, about 0.05, after one second; a decay
  // of 0 holds it at 1. An attack of 0 skips the rise, and so its division, as `t` starts at 0.
  double Next(double t) {
    double level = _decay;
    _decay *= _decayStep;
    if (t < _envelope.attack) level *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / _envelope.attack);
    if (_envelope.release > 0.0 && t > _releaseFrom) {
      level *= 0.5 + 0.5 * std::cos(std::numbers::pi * std::min(1.0, (t - _releaseFrom) / _envelope.release));
    }
    return level;
  }

 private:
  SoundSynth::Envelope _envelope;
  double _releaseFrom;
  double _decayStep;
  double _decay = 1.0;
};

// sin(2π·turns) by a polynomial on the quarter wave: within 4e-6 of std::sin and several times faster,
// which the bells and tones of a half-minute tune need.
double SinTurns(double turns) {
  double x = turns - std::floor(turns + 0.5);  // [-0.5, 0.5)
  // Folds the outer quarters back onto the range the polynomial is good for: 0.4 turns becomes
  // 0.1, which has the same sine.
  if (x > 0.25) x = 0.5 - x;
  if (x < -0.25) x = -0.5 - x;
  const double a = kTwoPi * x;  // [-π/2, π/2]
  const double a2 = a * a;
  return a * (1.0 + a2 * (-1.0 / 6 + a2 * (1.0 / 120 + a2 * (-1.0 / 5040 + a2 * (1.0 / 362880)))));
}

// The step a naive square or saw takes at its wrap, smoothed over one sample either side (PolyBLEP):
// without it the high harmonics fold back as audible whistles.
double PolyBlep(double phase, double step) {
  // Just after the wrap the correction runs from -1 up to 0: with a step of 0.01 and a phase of
  // 0.005, t is 0.5 and the result -0.25. Just before the wrap it mirrors this, from 0 up to 1.
  if (phase < step) {
    const double t = phase / step;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - step) {
    const double t = (phase - 1.0) / step;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Oscillator(SoundSynth::Wave wave, double phase, double step) {
  switch (wave) {
    case SoundSynth::Wave::Sine:
      return SinTurns(phase);
    case SoundSynth::Wave::Triangle:
      return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case SoundSynth::Wave::Square: {
      double value = phase < 0.5 ? 1.0 : -1.0;
      value += PolyBlep(phase, step);
      // The square also drops at half a cycle. Shifting the phase by 0.5 puts that drop at the
      // wrap PolyBlep looks for, and it is subtracted because the edge goes down.
      value -= PolyBlep(std::fmod(phase + 0.5, 1.0), step);
      return value;
    }
    case SoundSynth::Wave::Saw:
      return 2.0 * phase - 1.0 - PolyBlep(phase, step);
  }
  return 0.0;
}

// Moves from `from` to `to` evenly on a log scale, as pitch and filter corners are heard.
double Glide(double from, double to, double fraction) {
  // A ratio needs two positive ends, so otherwise the start value is held. Halfway from 200 to 800
  // gives 400, not 500.
  if (to <= 0.0 || from <= 0.0) return from;
  return from * std::pow(to / from, fraction);
}

double Mix(double a, double b, double fraction) {
  return a + (b - a) * fraction;
}

}  // namespace

// The buffer has at least one sample, even for zero seconds. The added constant gives seed 0 a
// non-zero state; from zero the generator in Draw would return zero forever.
SoundSynth::SoundSynth(double seconds, int sampleRate, uint64_t seed)
    : _samples(static_cast<size_t>(std::max(1.0, std::round(seconds * sampleRate)))),
      _sampleRate(sampleRate),
      _noise(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

double SoundSynth::Draw() {
  // xorshift64*: plenty for scattering notes and noise.
  _noise ^= _noise >> 12;
  _noise ^= _noise << 25;
  _noise ^= _noise >> 27;
  // Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53, giving a value
  // from 0 up to but not including 1.
  return static_cast<double>((_noise * 0x2545F4914F6CDD1Dull) >> 11) / 9007199254740992.0;
}

float SoundSynth::WhiteNoise() {
  return static_cast<float>(Draw() * 2.0 - 1.0);
}

// Mixes by adding, so overlapping sounds sum and may pass 1 until Normalize. In a looping buffer a
// tail past the end carries on at the beginning: with 1000 samples, index 1010 lands on 10.
// Otherwise samples outside the buffer are dropped.
void SoundSynth::Put(int64_t index, double value) {
  const auto size = static_cast<int64_t>(_samples.size());
  if (_looping) {
    while (index >= size) index -= size;
    while (index < 0) index += size;
  } else if (index < 0 || index >= size) {
    return;
  }
  _samples[static_cast<size_t>(index)] += static_cast<float>(value);
}

void SoundSynth::Add(const Tone& tone) {
  const auto first = static_cast<int64_t>(std::llround(tone.start * _sampleRate));
  const auto count = static_cast<int64_t>(std::llround(tone.duration * _sampleRate));
  EnvelopeRun envelope(tone.envelope, tone.duration, _sampleRate);
  double phase = 0.0;
  double step = 0.0;
  double tremolo = 1.0;
  double smoothed = 0.0;
  // The share of the gap to the new value that the one-pole filter closes per sample. At 1 it
  // follows the oscillator exactly, so no corner means no filtering.
  const double smoothing =
      tone.lowPassHz > 0.0 ? 1.0 - std::exp(-kTwoPi * tone.lowPassHz / _sampleRate) : 1.0;
  for (int64_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / _sampleRate;
    if (n % kControlSamples == 0) {
      double hz = tone.endFrequency > 0.0 ? Glide(tone.frequency, tone.endFrequency, t / tone.duration)
                                          : tone.frequency;
      if (tone.vibratoSemitones != 0.0) {
        hz *= std::exp2(tone.vibratoSemitones / 12.0 * std::sin(kTwoPi * tone.vibratoRate * t));
      }
      // Half a cycle per sample is the highest pitch the rate can carry, and the cap also lets the
      // single subtraction below bring the phase back under 1.
      step = std::min(hz / _sampleRate, 0.5);
      if (tone.tremoloDepth > 0.0)
        tremolo = 1.0 - tone.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * tone.tremoloRate * t));
    }
    const double value = Oscillator(tone.wave, phase, step);
    // The phase is summed step by step instead of computed from t, so a change of pitch bends the
    // wave without a jump that would click.
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
    smoothed += (value - smoothed) * smoothing;
    Put(first + n, smoothed * tone.amplitude * tremolo * envelope.Next(t));
  }
}

void SoundSynth::Add(const Noise& noise) {
  const auto first = static_cast<int64_t>(std::llround(noise.start * _sampleRate));
  const auto count = static_cast<int64_t>(std::llround(noise.duration * _sampleRate));
  EnvelopeRun envelope(noise.envelope, noise.duration, _sampleRate);
  Svf lowCut;
  Svf highCut;
  for (int64_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / _sampleRate;
    if (n % kControlSamples == 0) {
      const double fraction = t / noise.duration;
      lowCut.Tune(noise.endLowHz > 0.0 ? Glide(noise.lowHz, noise.endLowHz, fraction) : noise.lowHz, 0.707,
                  _sampleRate);
      highCut.Tune(noise.endHighHz > 0.0 ? Glide(noise.highHz, noise.endHighHz, fraction) : noise.highHz,
                   0.707, _sampleRate);
    }
    // Two filters in a row leave a band: the first keeps what lies above its corner, the second
    // what lies below its own.
    const double band = highCut.Run(lowCut.Run(WhiteNoise()).high).low;
    Put(first + n, band * noise.amplitude * envelope.Next(t));
  }
}

void SoundSynth::Add(const Bell& bell) {
  const auto first = static_cast<int64_t>(std::llround(bell.start * _sampleRate));
  const auto count = static_cast<int64_t>(std::llround(bell.duration * _sampleRate));
  EnvelopeRun envelope(bell.envelope, bell.duration, _sampleRate);
  const double carrierStep = bell.frequency / _sampleRate;
  const double modulatorStep = bell.frequency * bell.ratio / _sampleRate;
  // The modulation fades on its own, apart from the loudness, so the bell starts bright and turns
  // purer as it rings. An indexDecay of 2 leaves about 0.37 of the index after half a second.
  const double indexStep = std::exp(-bell.indexDecay / _sampleRate);
  double index = bell.index;
  double carrier = 0.0;
  double modulator = 0.0;
  for (int64_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / _sampleRate;
    // The index is in radians, and dividing by 2π turns it into the turns SinTurns takes. The sum
    // may leave the range 0 to 1, which SinTurns handles by wrapping.
    const double value = SinTurns(carrier + index / kTwoPi * SinTurns(modulator));
    carrier += carrierStep;
    if (carrier >= 1.0) carrier -= 1.0;
    modulator += modulatorStep;
    if (modulator >= 1.0) modulator -= 1.0;
    index *= indexStep;
    Put(first + n, value * bell.amplitude * envelope.Next(t));
  }
}

void SoundSynth::Add(const Voice& voice) {
  const auto first = static_cast<int64_t>(std::llround(voice.start * _sampleRate));
  const auto count = static_cast<int64_t>(std::llround(voice.duration * _sampleRate));
  EnvelopeRun envelope(voice.envelope, voice.duration, _sampleRate);
  Svf formants[3];
  constexpr double kGains[3] = {1.0, 0.6, 0.3};
  constexpr double kQ[3] = {6.0, 9.0, 11.0};
  double phase = 0.0;
  double step = 0.0;
  for (int64_t n = 0; n < count; ++n) {
    const double t = static_cast<double>(n) / _sampleRate;
    if (n % kControlSamples == 0) {
      const double fraction = t / voice.duration;
      double hz = voice.endPitch > 0.0 ? Glide(voice.pitch, voice.endPitch, fraction) : voice.pitch;
      hz *= std::exp2(voice.vibratoSemitones / 12.0 * std::sin(kTwoPi * 5.5 * t));
      step = hz / _sampleRate;
      // The vowel settles in the middle of the syllable, as speech does, rather than moving throughout.
      const double shape = 0.5 - 0.5 * std::cos(std::numbers::pi * fraction);
      formants[0].Tune(Mix(voice.from.f1, voice.to.f1, shape), kQ[0], _sampleRate);
      formants[1].Tune(Mix(voice.from.f2, voice.to.f2, shape), kQ[1], _sampleRate);
      formants[2].Tune(Mix(voice.from.f3, voice.to.f3, shape), kQ[2], _sampleRate);
    }
    // The noise is drawn even when breath is 0, so changing the breath does not shift the random
    // sequence for later sounds.
    const double source = Oscillator(Wave::Saw, phase, step) + voice.breath * WhiteNoise();
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
    double value = 0.0;
    // The band output peaks at Q: dividing by it keeps each formant's gain where kGains puts it.
    for (int f = 0; f < 3; ++f) value += kGains[f] / kQ[f] * formants[f].Run(source).band;
    Put(first + n, value * voice.amplitude * envelope.Next(t));
  }
}

void SoundSynth::LowPass(double hz) {
  const double a = 1.0 - std::exp(-kTwoPi * hz / _sampleRate);
  double state = 0.0;
  for (float& sample : _samples) {
    state += (sample - state) * a;
    sample = static_cast<float>(state);
  }
}

// Tracks the slow part with the same one-pole filter as LowPass and subtracts it, leaving the fast
// part.
void SoundSynth::HighPass(double hz) {
  const double a = 1.0 - std::exp(-kTwoPi * hz / _sampleRate);
  double low = 0.0;
  for (float& sample : _samples) {
    low += (sample - low) * a;
    sample = static_cast<float>(sample - low);
  }
}

// Scales quiet sounds up as well as loud ones down: a loudest sample of 2.5 and a peak of 0.9 give
// a factor of 0.36. A silent buffer is left as it is, since the factor would divide by zero.
void SoundSynth::Normalize(float peak) {
  float loudest = 0.0f;
  for (float sample : _samples) loudest = std::max(loudest, std::fabs(sample));
  if (loudest <= 0.0f) return;
  const float scale = peak / loudest;
  for (float& sample : _samples) sample *= scale;
}

void SoundSynth::FadeEdges(double seconds) {
  const size_t size = _samples.size();
  // At most half the buffer, so the two fades never overlap. The weight starts at 0, which makes
  // the first and last samples exactly zero.
  const size_t fade = std::min(size / 2, static_cast<size_t>(std::llround(seconds * _sampleRate)));
  if (fade == 0) return;
  for (size_t i = 0; i < fade; ++i) {
    const float w =
        static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade));
    _samples[i] *= w;
    _samples[size - 1 - i] *= w;
  }
}

// Passes the samples on as they stand, with no scaling or fading of its own, so those steps have
// to come before it.
platform::AudioClipPtr SoundSynth::ToClip(std::string name) const {
  return platform::AudioClip::Create(std::move(name), 1, _sampleRate, _samples);
}

}  // namespace brickvale

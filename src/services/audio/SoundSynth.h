#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace brickvale {

// A mono sound under construction: a buffer of a fixed length that voices (tones, noise, bells and
// sung vowels) are added into, then finished off and turned into a clip. Everything is deterministic:
// noise comes from the synth's own seeded generator, never the game's random source, so a recipe
// makes the same sound on every run and making it does not move the game's random sequence.
class SoundSynth {
 public:
  enum class Wave { Sine, Triangle, Square, Saw };

  // A voice's loudness over its life: a smooth rise over `attack`, an exponential fall of `decay` per
  // second (0: none), and a smooth fall to silence over its last `release` seconds.
  struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.02;
  };

  struct Tone {
    double start = 0.0;  // seconds into the sound
    double duration = 0.1;
    double frequency = 440.0;
    double endFrequency = 0.0;  // the pitch glides (evenly in semitones) to this; 0: no glide
    Wave wave = Wave::Sine;
    float amplitude = 0.5f;
    Envelope envelope{};
    double vibratoSemitones = 0.0;
    double vibratoRate = 5.0;   // per second
    double tremoloDepth = 0.0;  // 0..1 of the level
    double tremoloRate = 8.0;   // per second
    double lowPassHz = 0.0;     // softens square and saw waves; 0: none
  };

  // White noise through a band that may sweep from its start corners to its end corners.
  struct Noise {
    double start = 0.0;
    double duration = 0.1;
    float amplitude = 0.3f;
    Envelope envelope{};
    double lowHz = 200.0;  // the band's corners
    double highHz = 4000.0;
    double endLowHz = 0.0;  // 0: the band stays put
    double endHighHz = 0.0;
  };

  // A struck bell or mallet by frequency modulation: `ratio` sets the overtones (whole numbers sound
  // tuned, others metallic), `index` their strength, fading at `indexDecay` per second.
  struct Bell {
    double start = 0.0;
    double duration = 1.0;
    double frequency = 880.0;
    double ratio = 3.0;
    double index = 1.5;
    double indexDecay = 6.0;
    float amplitude = 0.4f;
    Envelope envelope{0.002, 4.0, 0.05};
  };

  // Formants of a vowel, in Hz.
  struct Vowel {
    double f1;
    double f2;
    double f3;
  };

  // A voice singing or saying a vowel that moves from `from` to `to`, its pitch gliding likewise.
  struct Voice {
    double start = 0.0;
    double duration = 0.3;
    double pitch = 140.0;
    double endPitch = 0.0;  // 0: steady
    Vowel from{700, 1200, 2500};
    Vowel to{700, 1200, 2500};
    float amplitude = 0.4f;
    float breath = 0.1f;  // noise mixed into the source, for a softer, airier voice
    Envelope envelope{0.03, 0.0, 0.08};
    double vibratoSemitones = 0.15;
  };

  static constexpr Vowel kA{730, 1090, 2440};
  static constexpr Vowel kE{530, 1840, 2480};
  static constexpr Vowel kI{270, 2290, 3010};
  static constexpr Vowel kO{570, 840, 2410};
  static constexpr Vowel kU{300, 870, 2240};

  SoundSynth(double seconds, int sampleRate, uint64_t seed);

  // Voices that run past the end carry on from the start, so the sound loops without a seam.
  void SetLooping(bool looping) { _looping = looping; }

  void Add(const Tone& tone);
  void Add(const Noise& noise);
  void Add(const Bell& bell);
  void Add(const Voice& voice);

  // Gentle one-pole filters over the whole sound so far.
  void LowPass(double hz);
  void HighPass(double hz);
  // Scales the sound so its loudest sample reaches `peak`; a silent sound stays silent.
  void Normalize(float peak);
  // Fades the first and last `seconds` in and out, so the sound starts and ends at exactly zero.
  void FadeEdges(double seconds);

  int sampleRate() const { return _sampleRate; }
  double length() const { return static_cast<double>(_samples.size()) / _sampleRate; }
  std::span<const float> samples() const { return _samples; }
  // A random number in [0, 1) from the synth's own generator, for recipes that scatter voices.
  double Draw();

  platform::AudioClipPtr ToClip(std::string name) const;

 private:
  // Adds into the sample `index`, wrapping past the end when looping and dropping it otherwise.
  void Put(int64_t index, double value);
  float WhiteNoise();

  std::vector<float> _samples;
  int _sampleRate;
  uint64_t _noise;
  bool _looping = false;
};

}  // namespace brickvale

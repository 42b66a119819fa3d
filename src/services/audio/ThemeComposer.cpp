#include "services/audio/ThemeComposer.h"

#include <array>
#include <cmath>

#include "services/audio/SoundSynth.h"

namespace brickvale {
namespace {

double MidiFrequency(int midi) {
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

struct MelodyNote {
  double beat;    // within the bar
  double length;  // beats
  int midi;
};

struct Bar {
  std::array<int, 3> chord;  // the pad's three notes
  int bass;
  std::array<MelodyNote, 6> melody;
  int notes;  // how many of `melody` are used
};

// C major: an opening phrase over C Am F G twice, then a brighter answer over F G Em Am F G C C
// that turns back home, so the loop point falls on a cadence.
constexpr std::array<Bar, ThemeComposer::kBars> kTune{{
    {{60, 64, 67},
     36,
     {{{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 76}, {2, 1, 72}, {3, 0.5, 74}, {3.5, 0.5, 76}}},
     6},
    {{57, 60, 64}, 45, {{{0, 1.5, 72}, {1.5, 0.5, 69}, {2, 1, 72}, {3, 1, 76}}}, 4},
    {{57, 60, 65}, 41, {{{0, 1, 77}, {1, 0.5, 76}, {1.5, 0.5, 74}, {2, 1, 72}, {3, 1, 69}}}, 5},
    {{59, 62, 67}, 43, {{{0, 1.5, 74}, {1.5, 0.5, 71}, {2, 2, 67}}}, 3},
    {{60, 64, 67},
     36,
     {{{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 81}, {2, 1, 79}, {3, 0.5, 76}, {3.5, 0.5, 79}}},
     6},
    {{57, 60, 64}, 45, {{{0, 1, 81}, {1, 0.5, 79}, {1.5, 0.5, 76}, {2, 2, 72}}}, 4},
    {{57, 60, 65}, 41, {{{0, 1, 77}, {1, 1, 81}, {2, 1, 79}, {3, 1, 77}}}, 4},
    {{59, 62, 67}, 43, {{{0, 1, 74}, {1, 1, 79}, {2, 2, 74}}}, 3},
    {{57, 60, 65}, 41, {{{0, 0.5, 81}, {0.5, 0.5, 84}, {1, 1, 81}, {2, 1, 77}, {3, 1, 72}}}, 5},
    {{59, 62, 67}, 43, {{{0, 0.5, 79}, {0.5, 0.5, 83}, {1, 1, 79}, {2, 1, 74}, {3, 1, 71}}}, 5},
    {{59, 64, 67}, 40, {{{0, 1, 76}, {1, 0.5, 79}, {1.5, 0.5, 83}, {2, 2, 79}}}, 4},
    {{57, 60, 64}, 45, {{{0, 1, 81}, {1, 0.5, 76}, {1.5, 0.5, 72}, {2, 2, 69}}}, 4},
    {{57, 60, 65}, 41, {{{0, 1, 77}, {1, 0.5, 81}, {1.5, 0.5, 84}, {2, 1, 81}, {3, 1, 77}}}, 5},
    {{59, 62, 67}, 43, {{{0, 1, 79}, {1, 0.5, 83}, {1.5, 0.5, 86}, {2, 2, 83}}}, 4},
    {{60, 64, 67}, 36, {{{0, 1.5, 84}, {1.5, 0.5, 79}, {2, 1, 76}, {3, 1, 79}}}, 4},
    {{60, 64, 67}, 36, {{{0, 3, 72}, {3, 1, 74}}}, 2},
}};

}  // namespace

platform::AudioClipPtr ThemeComposer::Compose(std::string name, int sampleRate) {
  const double beat = 60.0 / kBeatsPerMinute;
  const double barSeconds = 4.0 * beat;
  SoundSynth synth(kBars * barSeconds, sampleRate, 7);
  synth.SetLooping(true);

  for (int b = 0; b < kBars; ++b) {
    const Bar& bar = kTune[static_cast<size_t>(b)];
    const double barStart = b * barSeconds;

    // Pad: the chord held through the bar, overlapping the next one a little so the changes are soft.
    for (int midi : bar.chord) {
      synth.Add(SoundSynth::Tone{.start = barStart,
                                 .duration = barSeconds + 0.35,
                                 .frequency = MidiFrequency(midi),
                                 .wave = SoundSynth::Wave::Triangle,
                                 .amplitude = 0.045f,
                                 .envelope = {0.35, 0.0, 0.5},
                                 .vibratoSemitones = 0.04,
                                 .vibratoRate = 4.0,
                                 .lowPassHz = 1800.0});
    }

    // Bass: a plucked root on beats one and three, and a fifth leading on beat four.
    for (double at : {0.0, 2.0}) {
      synth.Add(SoundSynth::Tone{.start = barStart + at * beat,
                                 .duration = 1.6 * beat,
                                 .frequency = MidiFrequency(bar.bass),
                                 .wave = SoundSynth::Wave::Triangle,
                                 .amplitude = 0.32f,
                                 .envelope = {0.006, 2.2, 0.12}});
    }
    synth.Add(SoundSynth::Tone{.start = barStart + 3.5 * beat,
                               .duration = 0.45 * beat,
                               .frequency = MidiFrequency(bar.bass + 7),
                               .wave = SoundSynth::Wave::Triangle,
                               .amplitude = 0.2f,
                               .envelope = {0.006, 3.0, 0.06}});

    // Melody on a soft mallet: a tuned bell whose overtones fade fast, leaving a round note.
    for (int n = 0; n < bar.notes; ++n) {
      const MelodyNote& note = bar.melody[static_cast<size_t>(n)];
      synth.Add(SoundSynth::Bell{.start = barStart + note.beat * beat,
                                 .duration = note.length * beat + 0.5,
                                 .frequency = MidiFrequency(note.midi),
                                 .ratio = 4.0,
                                 .index = 1.2,
                                 .indexDecay = 14.0,
                                 .amplitude = 0.2f,
                                 .envelope = {0.003, 2.6, 0.18}});
      // A quiet octave below gives the mallet some body.
      synth.Add(SoundSynth::Tone{.start = barStart + note.beat * beat,
                                 .duration = note.length * beat + 0.3,
                                 .frequency = MidiFrequency(note.midi - 12),
                                 .amplitude = 0.05f,
                                 .envelope = {0.004, 3.0, 0.15}});
    }

    // Percussion: a soft kick on one and three, brushed off-beats.
    for (double at : {0.0, 2.0}) {
      synth.Add(SoundSynth::Tone{.start = barStart + at * beat,
                                 .duration = 0.16,
                                 .frequency = 95.0,
                                 .endFrequency = 48.0,
                                 .amplitude = 0.28f,
                                 .envelope = {0.002, 18.0, 0.04}});
    }
    for (int eighth = 1; eighth < 8; eighth += 2) {
      synth.Add(SoundSynth::Noise{.start = barStart + eighth * 0.5 * beat,
                                  .duration = 0.05,
                                  .amplitude = eighth == 5 ? 0.07f : 0.045f,
                                  .envelope = {0.001, 45.0, 0.02},
                                  .lowHz = 6000.0,
                                  .highHz = 14000.0});
    }
  }

  synth.Normalize(0.7f);
  return synth.ToClip(std::move(name));
}

}  // namespace brickvale

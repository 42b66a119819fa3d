/*
 * Makes the game's sounds from recipes and keeps each clip under its name. Each recipe layers
 * tones, noise, bells or voices on a SoundSynth and ends in Finish, except the theme, which
 * ThemeComposer makes. StartMaking runs a background worker through the table; Find returns what
 * is there already, and Get makes a missing clip on the calling thread. Both routes store through
 * MadeSounds::Keep, so a name has one clip even if two threads make it at once. WaitUntilMade
 * blocks until the worker is done.
 */
#include "services/audio/SoundLibrary.h"

#include <atomic>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#include "platform/Log.h"
#include "services/audio/SoundSynth.h"
#include "services/audio/ThemeComposer.h"

namespace brickvale {
namespace {

using Wave = SoundSynth::Wave;
using Tone = SoundSynth::Tone;
using Noise = SoundSynth::Noise;
using Bell = SoundSynth::Bell;
using Voice = SoundSynth::Voice;

constexpr int kRate = SoundLibrary::kSampleRate;

// Equal temperament, with MIDI note 69 at 440 Hz and a doubling every 12 notes: 81 gives 880 and
// 57 gives 220. Fractions of an octave follow from the power of two, so 70 gives about 466.2.
double Note(int midi) {
  return 440.0 * std::exp2((midi - 69) / 12.0);
}

// Every effect ends the same way: no rumble below hearing, a set peak, and edges at exactly zero.
platform::AudioClipPtr Finish(SoundSynth& synth, std::string_view name, float peak) {
  // The order matters. Filtering changes the peak, so the level is set after it. The fade comes
  // last, because filtering afterwards could move the edges away from zero again.
  synth.HighPass(30.0);
  synth.Normalize(peak);
  synth.FadeEdges(0.003);
  return synth.ToClip(std::string(name));
}

// ---- Interface ----

platform::AudioClipPtr ButtonClick(std::string_view name) {
  // A soft, woody pop: a falling sine with a breath of noise on the front edge.
  SoundSynth s(0.09, kRate, 1);
  // Times here are in seconds and the layers are mixed into one buffer. The longest layer ends at
  // 0.08, inside the 0.09 of the clip.
  s.Add(Tone{.duration = 0.08,
             .frequency = 1250.0,
             .endFrequency = 720.0,
             .amplitude = 0.8f,
             .envelope = {0.001, 45.0, 0.03}});
  s.Add(Tone{.duration = 0.03, .frequency = 2500.0, .amplitude = 0.15f, .envelope = {0.0005, 120.0, 0.01}});
  s.Add(Noise{.duration = 0.012,
              .amplitude = 0.35f,
              .envelope = {0.0005, 0.0, 0.008},
              .lowHz = 2000.0,
              .highHz = 7000.0});
  return Finish(s, name, 0.55f);
}

// One recipe serves both directions: rising swaps the start and end of each sweep and changes the
// envelope, so the opening and closing sounds match.
platform::AudioClipPtr Swish(std::string_view name, bool rising, uint64_t seed) {
  // Air moving past: a noise band that sweeps, swelling and fading, under a faint gliding tone.
  SoundSynth s(0.3, kRate, seed);
  // Rising moves the band from 350-1400 Hz to 2200-7500 Hz, and falling runs the same band edges
  // backwards. The tone below moves one octave the same way, 320 to 640 Hz or back.
  const double fromLow = rising ? 350.0 : 2200.0, toLow = rising ? 2200.0 : 350.0;
  const double fromHigh = rising ? 1400.0 : 7500.0, toHigh = rising ? 7500.0 : 1400.0;
  s.Add(Noise{.duration = 0.28,
              .amplitude = 0.9f,
              .envelope = {rising ? 0.16 : 0.05, 0.0, rising ? 0.1 : 0.2},
              .lowHz = fromLow,
              .highHz = fromHigh,
              .endLowHz = toLow,
              .endHighHz = toHigh});
  s.Add(Tone{.duration = 0.26,
             .frequency = rising ? 320.0 : 640.0,
             .endFrequency = rising ? 640.0 : 320.0,
             .amplitude = 0.08f,
             .envelope = {0.08, 0.0, 0.12}});
  return Finish(s, name, 0.4f);
}

platform::AudioClipPtr PanelIn(std::string_view name) {
  // The last argument seeds the synth. Each recipe in this file has its own seed, from 1 to 33, so
  // their random parts do not come from the same sequence.
  return Swish(name, true, 2);
}
platform::AudioClipPtr PanelOut(std::string_view name) {
  return Swish(name, false, 3);
}

platform::AudioClipPtr NotificationIn(std::string_view name) {
  // Two bright mallet notes a fourth apart: "ding-ding".
  SoundSynth s(0.75, kRate, 4);
  // Note 88 is about 1319 Hz and 93, the second note, 1760 Hz: five semitones.
  s.Add(Bell{.duration = 0.6,
             .frequency = Note(88),
             .ratio = 4.0,
             .index = 1.0,
             .indexDecay = 10.0,
             .amplitude = 0.5f,
             .envelope = {0.002, 6.0, 0.1}});
  // Starts while the first note is still ringing and ends at 0.1 + 0.65 = 0.75, exactly the clip's
  // length. Starting it later means shortening it or lengthening the clip.
  s.Add(Bell{.start = 0.1,
             .duration = 0.65,
             .frequency = Note(93),
             .ratio = 4.0,
             .index = 1.0,
             .indexDecay = 10.0,
             .amplitude = 0.55f,
             .envelope = {0.002, 5.0, 0.15}});
  return Finish(s, name, 0.5f);
}

platform::AudioClipPtr ResearchChime(std::string_view name) {
  // A rising arpeggio of glassy bells that rings out: something new has been learnt.
  SoundSynth s(1.3, kRate, 5);
  const int notes[] = {84, 88, 91, 96};
  // Each bell starts 0.08 s after the one before and is shorter by as much, so they all end
  // together at 1.3. The last one starts at 0.24 and lasts 1.06.
  for (int i = 0; i < 4; ++i) {
    s.Add(Bell{.start = 0.08 * i,
               .duration = 1.3 - 0.08 * i,
               .frequency = Note(notes[i]),
               .ratio = 3.5,
               .index = 1.4,
               .indexDecay = 7.0,
               .amplitude = 0.35f,
               .envelope = {0.002, 3.2, 0.25}});
  }
  // Enters with the last bell at 0.24, an octave above it (108 against 96), and is quiet enough to
  // act as a gleam on top.
  s.Add(Tone{.start = 0.24,
             .duration = 1.0,
             .frequency = Note(108),
             .amplitude = 0.04f,
             .envelope = {0.05, 2.5, 0.3}});
  return Finish(s, name, 0.5f);
}

platform::AudioClipPtr Refused(std::string_view name) {
  // Two low, muffled notes falling: "uh-uh", polite rather than harsh.
  SoundSynth s(0.34, kRate, 6);
  // The low pass takes the edge off the square wave, here and in the second note.
  s.Add(Tone{.duration = 0.11,
             .frequency = Note(64),
             .wave = Wave::Square,
             .amplitude = 0.5f,
             .envelope = {0.004, 8.0, 0.04},
             .lowPassHz = 900.0});
  // Starts 0.02 s after the first note has ended, which keeps the two apart as separate syllables.
  // 64 to 59 is a drop of five semitones.
  s.Add(Tone{.start = 0.13,
             .duration = 0.19,
             .frequency = Note(59),
             .wave = Wave::Square,
             .amplitude = 0.5f,
             .envelope = {0.004, 6.0, 0.08},
             .lowPassHz = 800.0});
  return Finish(s, name, 0.35f);
}

platform::AudioClipPtr Promote(std::string_view name) {
  // A quick upward sweep that lands on a bell.
  SoundSynth s(0.8, kRate, 7);
  s.Add(Tone{.duration = 0.24,
             .frequency = 380.0,
             .endFrequency = 1170.0,
             .wave = Wave::Triangle,
             .amplitude = 0.4f,
             .envelope = {0.02, 0.0, 0.06}});
  // Comes in 0.02 s before the sweep ends at 0.24, so there is no hole between them, and fills the
  // clip to its end at 0.8.
  s.Add(Bell{.start = 0.22,
             .duration = 0.58,
             .frequency = Note(91),
             .ratio = 4.0,
             .index = 1.2,
             .amplitude = 0.5f,
             .envelope = {0.002, 4.5, 0.15}});
  return Finish(s, name, 0.5f);
}

platform::AudioClipPtr PromoteDepleted(std::string_view name) {
  // A sagging, wobbling slide down: nothing left to promote.
  SoundSynth s(0.5, kRate, 8);
  // The slide covers slightly more than an octave, 520 to 250 Hz, and the vibrato of 0.6 semitones
  // nine times a second gives the wobble.
  s.Add(Tone{.duration = 0.46,
             .frequency = 520.0,
             .endFrequency = 250.0,
             .wave = Wave::Triangle,
             .amplitude = 0.6f,
             .envelope = {0.01, 1.5, 0.12},
             .vibratoSemitones = 0.6,
             .vibratoRate = 9.0});
  return Finish(s, name, 0.35f);
}

platform::AudioClipPtr CashRegister(std::string_view name) {
  // "Ka-ching": the lever's clack and the drawer's thunk, then the bell and a jingle of coins.
  SoundSynth s(1.2, kRate, 9);
  s.Add(Noise{.duration = 0.018,
              .amplitude = 0.6f,
              .envelope = {0.0005, 60.0, 0.01},
              .lowHz = 1800.0,
              .highHz = 5500.0});
  s.Add(Noise{.start = 0.045,
              .duration = 0.025,
              .amplitude = 0.5f,
              .envelope = {0.0005, 50.0, 0.012},
              .lowHz = 1200.0,
              .highHz = 4500.0});
  s.Add(Tone{.start = 0.05,
             .duration = 0.09,
             .frequency = 160.0,
             .endFrequency = 90.0,
             .amplitude = 0.45f,
             .envelope = {0.002, 25.0, 0.03}});
  // Two bells three semitones apart and 5 ms apart in time form the ring. The ratio of 1.41 is not
  // a whole number, which makes the overtones inharmonic and so metallic.
  s.Add(Bell{.start = 0.11,
             .duration = 1.05,
             .frequency = Note(100),
             .ratio = 1.41,
             .index = 1.6,
             .indexDecay = 6.0,
             .amplitude = 0.45f,
             .envelope = {0.001, 3.2, 0.25}});
  s.Add(Bell{.start = 0.115,
             .duration = 1.0,
             .frequency = Note(103),
             .ratio = 1.41,
             .index = 1.2,
             .indexDecay = 6.0,
             .amplitude = 0.3f,
             .envelope = {0.001, 3.6, 0.25}});
  for (int i = 0; i < 7; ++i) {
    // With draws from 0 to 1, a coin starts between 0.16 and 0.51 and ends by 0.76, well inside
    // the clip. The start is drawn before the frequency; swapping the two draws would give a
    // different jingle from the same seed.
    const double at = 0.16 + 0.35 * s.Draw();
    s.Add(Bell{.start = at,
               .duration = 0.25,
               .frequency = 3800.0 + 2200.0 * s.Draw(),
               .ratio = 2.7,
               .index = 0.5,
               .amplitude = 0.08f,
               .envelope = {0.0005, 16.0, 0.05}});
  }
  return Finish(s, name, 0.6f);
}

platform::AudioClipPtr GoldRewardOpen(std::string_view name) {
  // Sparkles climbing a pentatonic scale over a shimmer of air.
  SoundSynth s(1.0, kRate, 10);
  const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100, 103, 105};
  // The bound has to match the ten notes of the scale. Starts are 0.05 s apart and each bell lasts
  // 0.45, so up to nine overlap and the last ends at 0.9, together with the shimmer.
  for (int i = 0; i < 10; ++i) {
    s.Add(Bell{.start = 0.05 * i,
               .duration = 0.45,
               .frequency = Note(scale[i]),
               .ratio = 3.0,
               .index = 0.9,
               .amplitude = 0.22f,
               .envelope = {0.001, 7.0, 0.1}});
  }
  s.Add(Noise{
      .duration = 0.9, .amplitude = 0.05f, .envelope = {0.2, 0.0, 0.5}, .lowHz = 6000.0, .highHz = 12000.0});
  return Finish(s, name, 0.5f);
}

// The three coin sounds differ in base note and seed. For midi 95 the second ping is note 102,
// seven semitones up, and it ends at 0.06 + 0.48 = 0.54, just inside the clip.
platform::AudioClipPtr Coin(std::string_view name, int midi, uint64_t seed) {
  // Two coins touching: a high ping and its fifth a moment later.
  SoundSynth s(0.55, kRate, seed);
  s.Add(Bell{.duration = 0.45,
             .frequency = Note(midi),
             .ratio = 2.76,
             .index = 1.1,
             .indexDecay = 12.0,
             .amplitude = 0.5f,
             .envelope = {0.0008, 9.0, 0.08}});
  s.Add(Bell{.start = 0.06,
             .duration = 0.48,
             .frequency = Note(midi + 7),
             .ratio = 2.76,
             .index = 0.9,
             .indexDecay = 12.0,
             .amplitude = 0.4f,
             .envelope = {0.0008, 8.0, 0.1}});
  return Finish(s, name, 0.5f);
}

platform::AudioClipPtr Coin1(std::string_view name) {
  // The coins use notes 95, 96 and 98, close enough to pass for the same kind of coin when
  // SfxManager draws one of them at random.
  return Coin(name, 95, 11);
}
platform::AudioClipPtr Coin2(std::string_view name) {
  return Coin(name, 96, 12);
}
platform::AudioClipPtr Coin3(std::string_view name) {
  return Coin(name, 98, 13);
}

platform::AudioClipPtr TimeWarp(std::string_view name) {
  // A rising, wavering whoosh: time speeding up.
  SoundSynth s(1.1, kRate, 14);
  // Both edges of the band rise tenfold, 300 to 3000 and 900 to 9000 Hz, so the band keeps its
  // width in octaves while it climbs.
  s.Add(Noise{.duration = 1.05,
              .amplitude = 0.6f,
              .envelope = {0.3, 0.0, 0.4},
              .lowHz = 300.0,
              .highHz = 900.0,
              .endLowHz = 3000.0,
              .endHighHz = 9000.0});
  // Climbs about three octaves, 180 to 1500 Hz, alongside the noise.
  s.Add(Tone{.duration = 1.0,
             .frequency = 180.0,
             .endFrequency = 1500.0,
             .wave = Wave::Triangle,
             .amplitude = 0.25f,
             .envelope = {0.2, 0.0, 0.35},
             .vibratoSemitones = 0.8,
             .vibratoRate = 7.0});
  return Finish(s, name, 0.5f);
}

platform::AudioClipPtr PackageFall(std::string_view name) {
  // A falling whistle and a soft landing.
  SoundSynth s(0.85, kRate, 15);
  s.Add(Tone{.duration = 0.55,
             .frequency = 1900.0,
             .endFrequency = 650.0,
             .amplitude = 0.3f,
             .envelope = {0.04, 0.0, 0.05},
             .vibratoSemitones = 0.1,
             .vibratoRate = 6.0});
  // The thump and the noise below both start at 0.55, the moment the whistle ends. Changing the
  // length of the fall means moving these two starts with it.
  s.Add(Tone{.start = 0.55,
             .duration = 0.25,
             .frequency = 130.0,
             .endFrequency = 60.0,
             .amplitude = 0.8f,
             .envelope = {0.002, 14.0, 0.06}});
  s.Add(Noise{.start = 0.55,
              .duration = 0.15,
              .amplitude = 0.4f,
              .envelope = {0.001, 25.0, 0.05},
              .lowHz = 100.0,
              .highHz = 900.0});
  return Finish(s, name, 0.55f);
}

platform::AudioClipPtr Collect(std::string_view name, int midi, uint64_t seed) {
  // A game-like pickup: two quick rising notes on a softened square.
  SoundSynth s(0.22, kRate, seed);
  s.Add(Tone{.duration = 0.07,
             .frequency = Note(midi),
             .wave = Wave::Square,
             .amplitude = 0.4f,
             .envelope = {0.002, 10.0, 0.02},
             .lowPassHz = 3500.0});
  // Starts at 0.065, just before the first note ends at 0.07, so the two run together. It is seven
  // semitones higher and ends at 0.215 of 0.22.
  s.Add(Tone{.start = 0.065,
             .duration = 0.15,
             .frequency = Note(midi + 7),
             .wave = Wave::Square,
             .amplitude = 0.4f,
             .envelope = {0.002, 12.0, 0.06},
             .lowPassHz = 3500.0});
  return Finish(s, name, 0.3f);
}

platform::AudioClipPtr Collect1(std::string_view name) {
  // Collect1 to Collect3 start on notes 84, 86 and 88, a whole tone apart, so played in turn they
  // climb.
  return Collect(name, 84, 16);
}
platform::AudioClipPtr Collect2(std::string_view name) {
  return Collect(name, 86, 17);
}
platform::AudioClipPtr Collect3(std::string_view name) {
  return Collect(name, 88, 18);
}

platform::AudioClipPtr Congrats(std::string_view name) {
  // A small brass fanfare: a quick pick-up into a held major chord.
  SoundSynth s(1.4, kRate, 19);
  const int pickup[] = {67, 72, 76};
  // The pick-up notes start at 0, 0.1 and 0.2 and last 0.12 each, so each overlaps the next
  // slightly and the last runs into the chord at 0.3.
  for (int i = 0; i < 3; ++i) {
    s.Add(Tone{.start = 0.1 * i,
               .duration = 0.12,
               .frequency = Note(pickup[i]),
               .wave = Wave::Saw,
               .amplitude = 0.3f,
               .envelope = {0.01, 2.0, 0.04},
               .lowPassHz = 2200.0});
  }
  // The four chord notes, C, E, G and the C above, are added to the same stretch of time. Their
  // amplitude is lower than the pick-up's because they add up; Finish then sets the final peak.
  for (int midi : {72, 76, 79, 84}) {
    s.Add(Tone{.start = 0.3,
               .duration = 1.05,
               .frequency = Note(midi),
               .wave = Wave::Saw,
               .amplitude = 0.2f,
               .envelope = {0.03, 1.2, 0.4},
               .vibratoSemitones = 0.12,
               .vibratoRate = 5.5,
               .lowPassHz = 2400.0});
  }
  return Finish(s, name, 0.55f);
}

platform::AudioClipPtr Wow(std::string_view name) {
  // A voice going "wow": the vowel opening from oo to ah and closing again, the pitch arching.
  SoundSynth s(0.8, kRate, 20);
  s.Add(Voice{.duration = 0.36,
              .pitch = 190.0,
              .endPitch = 270.0,
              .from = SoundSynth::kU,
              .to = SoundSynth::kA,
              .amplitude = 1.0f,
              .envelope = {0.05, 0.0, 0.02}});
  // Takes over the pitch of 270 Hz and the vowel kA on which the first voice ends. The overlap
  // from 0.34 to 0.36 hides the join, so these values must be changed in pairs.
  s.Add(Voice{.start = 0.34,
              .duration = 0.42,
              .pitch = 270.0,
              .endPitch = 200.0,
              .from = SoundSynth::kA,
              .to = SoundSynth::kU,
              .amplitude = 1.0f,
              .envelope = {0.02, 0.0, 0.2}});
  return Finish(s, name, 0.55f);
}

// ---- World ----

platform::AudioClipPtr BuildThud(std::string_view name) {
  // Something heavy set down: a deep falling thump, a wooden knock and a little dust.
  SoundSynth s(0.75, kRate, 21);
  // The body of the thump: the pitch drops from 115 to 42 Hz, which stays above the 30 Hz high
  // pass in Finish.
  s.Add(Tone{.duration = 0.4,
             .frequency = 115.0,
             .endFrequency = 42.0,
             .amplitude = 1.0f,
             .envelope = {0.002, 7.0, 0.12}});
  s.Add(Noise{
      .duration = 0.14, .amplitude = 0.7f, .envelope = {0.001, 18.0, 0.05}, .lowHz = 80.0, .highHz = 700.0});
  s.Add(Tone{.start = 0.09,
             .duration = 0.08,
             .frequency = 230.0,
             .endFrequency = 160.0,
             .wave = Wave::Triangle,
             .amplitude = 0.35f,
             .envelope = {0.001, 30.0, 0.03}});
  // The dust is much quieter and lasts until 0.63, after the thump and the knock have gone.
  s.Add(Noise{.start = 0.03,
              .duration = 0.6,
              .amplitude = 0.06f,
              .envelope = {0.05, 4.0, 0.3},
              .lowHz = 1500.0,
              .highHz = 6000.0});
  return Finish(s, name, 0.75f);
}

// cranks decides how long the engine has left in the 1.7 s clip, so it must stay small: at 13 the
// idle layer would get a negative duration. pitch scales the frequencies of the tones and the
// tremolo rates, but not the noise bands.
platform::AudioClipPtr EngineStart(std::string_view name, double pitch, int cranks, uint64_t seed) {
  // The starter cranks a few times, the engine catches, revs once and settles to an idle.
  SoundSynth s(1.7, kRate, seed);
  const double crankGap = 0.11;
  for (int i = 0; i < cranks; ++i) {
    // Cranks start 0.11 s apart and last 0.08, leaving a gap of 0.03 between them.
    const double at = crankGap * i;
    s.Add(Noise{.start = at,
                .duration = 0.08,
                .amplitude = 0.5f,
                .envelope = {0.004, 20.0, 0.03},
                .lowHz = 120.0,
                .highHz = 900.0});
    s.Add(Tone{.start = at,
               .duration = 0.08,
               .frequency = 62.0 * pitch,
               .endFrequency = 48.0 * pitch,
               .wave = Wave::Square,
               .amplitude = 0.25f,
               .envelope = {0.004, 14.0, 0.03},
               .lowPassHz = 600.0});
  }
  // Four cranks put the catch at 0.44 and leave 1.26 s to run; three put it at 0.33 and leave
  // 1.37.
  const double caught = crankGap * cranks;
  const double run = 1.7 - caught;
  s.Add(Tone{.start = caught,
             .duration = 0.45,
             .frequency = 40.0 * pitch,
             .endFrequency = 72.0 * pitch,
             .wave = Wave::Saw,
             .amplitude = 0.45f,
             .envelope = {0.02, 0.0, 0.2},
             .tremoloDepth = 0.5,
             .tremoloRate = 22.0 * pitch,
             .lowPassHz = 900.0});
  // The idle starts 0.3 s after the catch, while the rev lasts 0.45, so they cross over for 0.15
  // s. Its length of run - 0.3 makes it end with the clip.
  s.Add(Tone{.start = caught + 0.3,
             .duration = run - 0.3,
             .frequency = 58.0 * pitch,
             .endFrequency = 44.0 * pitch,
             .wave = Wave::Saw,
             .amplitude = 0.4f,
             .envelope = {0.12, 0.0, 0.5},
             .tremoloDepth = 0.55,
             .tremoloRate = 16.0 * pitch,
             .lowPassHz = 700.0});
  s.Add(Noise{.start = caught,
              .duration = run,
              .amplitude = 0.12f,
              .envelope = {0.05, 0.0, 0.5},
              .lowHz = 150.0,
              .highHz = 1200.0});
  return Finish(s, name, 0.65f);
}

platform::AudioClipPtr EngineStart1(std::string_view name) {
  return EngineStart(name, 1.0, 4, 22);
}
platform::AudioClipPtr EngineStart2(std::string_view name) {
  // A higher engine that catches sooner: 1.18 turns the idle's starting 58 Hz into about 68.
  return EngineStart(name, 1.18, 3, 23);
}

platform::AudioClipPtr PackageFromPlane(std::string_view name) {
  // A hatch pops open and the parcel whooshes down.
  SoundSynth s(0.65, kRate, 24);
  s.Add(Tone{.duration = 0.06,
             .frequency = 700.0,
             .endFrequency = 240.0,
             .amplitude = 0.6f,
             .envelope = {0.001, 30.0, 0.02}});
  s.Add(Noise{.duration = 0.015,
              .amplitude = 0.4f,
              .envelope = {0.0005, 0.0, 0.01},
              .lowHz = 1500.0,
              .highHz = 6000.0});
  // Begins at 0.05, just before the pop ends at 0.06. Both band edges fall, from 2500-7000 to
  // 500-1800 Hz, which suggests something dropping away.
  s.Add(Noise{.start = 0.05,
              .duration = 0.55,
              .amplitude = 0.6f,
              .envelope = {0.1, 0.0, 0.3},
              .lowHz = 2500.0,
              .highHz = 7000.0,
              .endLowHz = 500.0,
              .endHighHz = 1800.0});
  return Finish(s, name, 0.5f);
}

platform::AudioClipPtr HornHappy(std::string_view name) {
  // "Beep-beep": two short toots on a major third.
  SoundSynth s(0.5, kRate, 25);
  // Each toot lasts 0.13 s and the second starts at 0.2, so there is a silence of 0.07 between
  // them. Notes 69 and 73, 440 and about 554 Hz, sound together in each.
  for (double at : {0.0, 0.2}) {
    for (int midi : {69, 73}) {
      s.Add(Tone{.start = at,
                 .duration = 0.13,
                 .frequency = Note(midi),
                 .wave = Wave::Saw,
                 .amplitude = 0.3f,
                 .envelope = {0.01, 0.0, 0.035},
                 .lowPassHz = 2400.0});
    }
  }
  return Finish(s, name, 0.45f);
}

platform::AudioClipPtr HornAngry(std::string_view name) {
  // One long, sour honk: two notes a semitone apart beat against each other, and it sags at the end.
  SoundSynth s(0.65, kRate, 26);
  // Notes 65 and 66 are about 349 and 370 Hz, so they beat roughly 21 times a second. Both fall to
  // 0.96 of their pitch, which keeps the semitone between them.
  for (int midi : {65, 66}) {
    s.Add(Tone{.duration = 0.6,
               .frequency = Note(midi),
               .endFrequency = Note(midi) * 0.96,
               .wave = Wave::Saw,
               .amplitude = 0.3f,
               .envelope = {0.012, 0.4, 0.05},
               .lowPassHz = 2300.0});
  }
  return Finish(s, name, 0.4f);
}

platform::AudioClipPtr Poke(std::string_view name, double pitch, double endPitch, SoundSynth::Vowel from,
                            SoundSynth::Vowel to, uint64_t seed) {
  // A short exclamation: a breathy onset, then a voiced syllable.
  SoundSynth s(0.36, kRate, seed);
  s.Add(Noise{.duration = 0.05,
              .amplitude = 0.12f,
              .envelope = {0.01, 0.0, 0.03},
              .lowHz = 1200.0,
              .highHz = 5000.0});
  // Overlaps the last 0.02 s of the breath, so the syllable seems to grow out of it, and ends at
  // 0.33 within the 0.36 of the clip.
  s.Add(Voice{.start = 0.03,
              .duration = 0.3,
              .pitch = pitch,
              .endPitch = endPitch,
              .from = from,
              .to = to,
              .amplitude = 1.0f,
              .breath = 0.15f,
              .envelope = {0.03, 0.0, 0.12}});
  return Finish(s, name, 0.5f);
}

platform::AudioClipPtr PokePerson1(std::string_view name) {
  // The four pokes differ in pitch, vowels and seed. The first woman's voice rises, from 245 to
  // 290 Hz; the other three fall.
  return Poke(name, 150.0, 118.0, SoundSynth::kE, SoundSynth::kI, 27);
}
platform::AudioClipPtr PokePerson2(std::string_view name) {
  return Poke(name, 128.0, 104.0, SoundSynth::kO, SoundSynth::kU, 28);
}
platform::AudioClipPtr PokePersonFemale1(std::string_view name) {
  return Poke(name, 245.0, 290.0, SoundSynth::kA, SoundSynth::kI, 29);
}
platform::AudioClipPtr PokePersonFemale2(std::string_view name) {
  return Poke(name, 270.0, 210.0, SoundSynth::kO, SoundSynth::kU, 30);
}

platform::AudioClipPtr Crowd(std::string_view name, uint64_t seed) {
  // Many people talking at a distance: scattered syllables of several voices over a soft hubbub,
  // swelling in and out so it can overlap itself.
  constexpr double kLength = 2.2;
  SoundSynth s(kLength, kRate, seed);
  const SoundSynth::Vowel vowels[] = {SoundSynth::kA, SoundSynth::kE, SoundSynth::kI, SoundSynth::kO,
                                      SoundSynth::kU};
  // Speakers take turns between a low and a high range: with draws from 0 to 1, the four even ones
  // get 105 to 145 Hz and the three odd ones 190 to 250. The base pitch is drawn once per speaker,
  // so the syllables of one voice belong together.
  for (int speaker = 0; speaker < 7; ++speaker) {
    const double pitch = speaker % 2 == 0 ? 105.0 + 40.0 * s.Draw() : 190.0 + 60.0 * s.Draw();
    double at = 0.15 * s.Draw();
    // A syllable starts before 1.9 and lasts at most 0.25, so it ends by 2.15, before the clip
    // does.
    while (at < kLength - 0.3) {
      const double length = 0.1 + 0.15 * s.Draw();
      // A draw of 0.5 gives index 2. The draw has to stay below 1, since 1 would give index 5,
      // past the five vowels.
      const auto& from = vowels[static_cast<size_t>(s.Draw() * 5.0)];
      const auto& to = vowels[static_cast<size_t>(s.Draw() * 5.0)];
      s.Add(Voice{.start = at,
                  .duration = length,
                  .pitch = pitch * (0.9 + 0.2 * s.Draw()),
                  .endPitch = pitch * (0.85 + 0.2 * s.Draw()),
                  .from = from,
                  .to = to,
                  .amplitude = static_cast<float>(0.25 + 0.25 * s.Draw()),
                  .breath = 0.2f,
                  .envelope = {0.025, 0.0, 0.05},
                  .vibratoSemitones = 0.0});
      // Leaves a pause of 0.04 to 0.29 s after each syllable, so at always grows and the loop
      // ends.
      at += length + 0.04 + 0.25 * s.Draw();
    }
  }
  // Runs the whole length with no fade of its own; the FadeEdges call below shapes it together
  // with the voices.
  s.Add(Noise{.duration = kLength,
              .amplitude = 0.08f,
              .envelope = {0.0, 0.0, 0.0},
              .lowHz = 150.0,
              .highHz = 1100.0});
  // Dulls the finished mix, voices and hubbub alike, to make it sound far away.
  s.LowPass(2600.0);
  // The long swell must come before Finish, which sets the peak on the faded sound. Its own fade
  // of 0.003 then adds next to nothing.
  s.FadeEdges(0.45);
  return Finish(s, name, 0.4f);
}

// make is a plain function pointer, so an entry can be a function or a lambda without captures.
// Recipes that need more arguments are wrapped, as the crowd sounds are.
struct Recipe {
  std::string_view name;
  platform::AudioClipPtr (*make)(std::string_view name);
};

// The worker makes the sounds in this order, with the theme last, so the effects do not wait for
// it. Names must be unique, because FindRecipe returns the first match and clips are kept by name,
// and they must match the names SfxManager uses.
constexpr Recipe kRecipes[] = {
    {"ButtonClick", ButtonClick},
    {"PanelIn", PanelIn},
    {"PanelOut", PanelOut},
    {"NotificationIn", NotificationIn},
    {"ResearchChime", ResearchChime},
    {"Refused", Refused},
    {"Promote", Promote},
    {"PromoteDepleted", PromoteDepleted},
    {"CashRegister", CashRegister},
    {"GoldRewardOpen", GoldRewardOpen},
    {"Coin1", Coin1},
    {"Coin2", Coin2},
    {"Coin3", Coin3},
    {"TimeWarp", TimeWarp},
    {"PackageFall", PackageFall},
    {"Collect1", Collect1},
    {"Collect2", Collect2},
    {"Collect3", Collect3},
    {"Congrats", Congrats},
    {"Wow", Wow},
    {"BuildThud", BuildThud},
    {"EngineStart1", EngineStart1},
    {"EngineStart2", EngineStart2},
    {"PackageFromPlane", PackageFromPlane},
    {"HornHappy", HornHappy},
    {"HornAngry", HornAngry},
    {"PokePerson1", PokePerson1},
    {"PokePerson2", PokePerson2},
    {"PokePersonFemale1", PokePersonFemale1},
    {"PokePersonFemale2", PokePersonFemale2},
    {"Crowd1", [](std::string_view name) { return Crowd(name, 31); }},
    {"Crowd2", [](std::string_view name) { return Crowd(name, 32); }},
    {"Crowd3", [](std::string_view name) { return Crowd(name, 33); }},
    {SoundLibrary::kMainTheme,
     [](std::string_view name) { return ThemeComposer::Compose(std::string(name), kRate); }},
};

// Searches the table from the front and returns nullptr for an unknown name. The pointer refers to
// the constant table, so it stays valid.
const Recipe* FindRecipe(std::string_view name) {
  for (const Recipe& recipe : kRecipes) {
    if (recipe.name == name) return &recipe;
  }
  return nullptr;
}

// The clips made so far, and the worker making the rest. The worker is told to stop and joined
// when the program ends.
class MadeSounds {
 public:
  ~MadeSounds() {
    // The worker reads this between recipes, so the join waits for at most the clip being made at
    // that moment.
    _stop = true;
    // Joining uses its own mutex. The worker needs _mutex in Find and Keep, so joining while
    // holding that one would deadlock.
    std::lock_guard join(_joinMutex);
    if (_worker.joinable()) _worker.join();
  }

  platform::AudioClipPtr Find(std::string_view name) {
    // The lock covers the lookup alone, never the making of a clip, so callers are not held up by
    // synthesis.
    std::lock_guard lock(_mutex);
    auto found = _made.find(name);
    return found != _made.end() ? found->second : nullptr;
  }
  // The clip kept under `name`: `clip`, unless another thread kept one first.
  platform::AudioClipPtr Keep(std::string_view name, platform::AudioClipPtr clip) {
    std::lock_guard lock(_mutex);
    // try_emplace leaves an existing entry untouched, so a clip already handed out stays the one
    // everybody gets. The latecomer's clip is dropped and its maker receives the kept one.
    return _made.try_emplace(std::string(name), std::move(clip)).first->second;
  }
  void Start() {
    std::lock_guard lock(_mutex);
    // Later calls do nothing, so there is never more than one worker, and finished clips are not
    // made again.
    if (_started) return;
    _started = true;
    // The thread is stored while _mutex is held, so the worker's first Find waits until Start has
    // let go of it.
    _worker = std::thread([this] {
#if defined(__linux__)
      // The worker runs only on time the game's own threads leave: on a phone or a software renderer with two
      // cores the loading screen's frames would otherwise share them with the synthesis. A clip
      // asked for before it is made is made on the spot by whoever asks.
      sched_param none{};
      // The thread changes its own policy. The result is not checked: if the call fails, the
      // worker carries on at its normal priority.
      pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
#endif
      for (const Recipe& recipe : kRecipes) {
        if (_stop) return;
        // The sound is made without a lock, so another thread may ask for the same one meanwhile.
        // Keep settles which clip stays.
        if (!Find(recipe.name)) Keep(recipe.name, recipe.make(recipe.name));
      }
    });
  }
  void Wait() {
    // Makes sure there is a worker to wait for, even if nobody has called StartMaking.
    Start();
    // With two threads waiting, the second blocks here until the first has joined, then finds the
    // worker no longer joinable and returns.
    std::lock_guard join(_joinMutex);
    if (_worker.joinable()) _worker.join();
  }

 private:
  std::mutex _mutex;
  std::mutex _joinMutex;
  // std::less<> lets find take a string_view without building a std::string for each lookup.
  std::map<std::string, platform::AudioClipPtr, std::less<>> _made;
  std::thread _worker;  // set once, by the first Start
  bool _started = false;
  // Atomic because the worker reads it without holding a mutex.
  std::atomic<bool> _stop{false};
};

MadeSounds& Made() {
  // Created on first use, which C++ makes thread-safe, and destroyed at program exit, where the
  // destructor stops and joins the worker.
  static MadeSounds made;
  return made;
}

}  // namespace

void SoundLibrary::StartMaking() {
  Made().Start();
}

void SoundLibrary::WaitUntilMade() {
  Made().Wait();
}

// nullptr means either not made yet or not a known name. Callers that poll, as the audio managers
// do, cannot tell the two apart.
platform::AudioClipPtr SoundLibrary::Find(std::string_view name) {
  return Made().Find(name);
}

platform::AudioClipPtr SoundLibrary::Get(std::string_view name) {
  // A clip made earlier is returned before the recipe table is searched.
  if (platform::AudioClipPtr clip = Made().Find(name)) return clip;
  const Recipe* recipe = FindRecipe(name);
  if (!recipe) {
    platform::Log::Line("[SoundLibrary] no sound is called \"" + std::string(name) + "\"");
    return nullptr;
  }
  // Runs the recipe on the calling thread, which blocks for as long as the synthesis takes. If the
  // worker stored the same sound in the meantime, its clip is returned instead.
  return Made().Keep(name, recipe->make(name));
}

// Lists the names in table order whether or not their clips have been made. The views point to
// constant strings, so they stay valid after the call.
std::vector<std::string_view> SoundLibrary::Names() {
  std::vector<std::string_view> names;
  for (const Recipe& recipe : kRecipes) names.push_back(recipe.name);
  return names;
}

}  // namespace brickvale

#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace brickvale {

// The game's sounds, each made from a small recipe, so the game ships no sound files. Making them
// all takes a few hundred milliseconds, too long for any frame: a run that can be heard has them
// made on a worker thread (StartMaking) while the game goes on, and the players pick each clip up
// once it is there (Find). A run without a sound device makes none. A clip is kept for the rest of
// the run once made. Safe from any thread.
class SoundLibrary {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr std::string_view kMainTheme = "MainTheme";

  // Starts the worker that makes every recipe, the sound effects first and the music last; once
  // a run. It stops between two recipes when the program ends.
  static void StartMaking();
  // Until the worker has made them all; starts it if need be.
  static void WaitUntilMade();
  // The clip of the recipe `name` if it has been made, nullptr otherwise: never makes, never waits.
  static platform::AudioClipPtr Find(std::string_view name);
  // The clip of the recipe `name`, made now on this thread if it is not there yet; nullptr, with a
  // log line naming it, when no recipe has that name.
  static platform::AudioClipPtr Get(std::string_view name);
  // Every recipe, the sound effects first and the looping music last.
  static std::vector<std::string_view> Names();
};

}  // namespace brickvale

#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace brickvale {

// The game's sounds, each made from a small recipe the first time it is asked for, so the game ships
// no sound files. A clip is kept for the rest of the run once made. Main thread only.
class SoundLibrary {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr std::string_view kMainTheme = "MainTheme";

  // The clip of the recipe `name`; nullptr, with a log line naming it, when no recipe has that name.
  static platform::AudioClipPtr Get(std::string_view name);
  // Every recipe, the sound effects first and the looping music last.
  static std::vector<std::string_view> Names();
};

}  // namespace brickvale

#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace brickvale {

// The background music: a light tune of sixteen bars (melody on a mallet, a soft pad, a plucked bass
// and brushed percussion) that loops without a seam, since every note that rings past the end is
// folded back onto the beginning.
class ThemeComposer {
 public:
  static constexpr double kBeatsPerMinute = 112.0;
  static constexpr int kBars = 16;

  static platform::AudioClipPtr Compose(std::string name, int sampleRate);
};

}  // namespace brickvale

#pragma once

#include <string>

#include "foundation/QuoteType.h"

namespace brickvale {

// An emoji bubble that floats over something of the city: how the world asks for one without
// knowing the interface that draws it. Main thread only.
class SpeechBubble {
 public:
  // With probability `chancesRatio` (0 never), shows an emoji of that mood; false when it does not
  // show, including while a bubble is already up.
  virtual bool ShowQuote(QuoteType quoteType, float chancesRatio) = 0;
  // Shows this emoji text for `hideIn` seconds; false while a bubble is up.
  virtual bool ShowQuote(const std::string& quote, float hideIn) = 0;
  // No bubble is up.
  virtual bool CanShow() const = 0;

 protected:
  SpeechBubble() = default;
  ~SpeechBubble() = default;
};

}  // namespace brickvale

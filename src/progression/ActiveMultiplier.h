#pragma once

#include <cstdint>
#include <string>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace brickvale {

// A running profit boost, timed on the game clock: it runs while the clock is before EndTime.
struct ActiveMultiplier {
  int32_t Multiplier = 0;
  platform::DateTime EndTime;

  bool IsActive() const;
  // Negative once ended.
  platform::TimeSpan TimeLeft() const;
  // A running boost runs longer; an ended one starts again from now.
  void AddTime(platform::TimeSpan duration);
  std::string MultiplierString() const;
};

}  // namespace brickvale

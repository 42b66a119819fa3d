#pragma once

#include "platform/ClockSource.h"

namespace platform::headless {

// A clock that moves only when told: tests and scenario runs step it by exact amounts.
class VirtualClock final : public ClockSource {
 public:
  double NowSeconds() const override { return _now; }
  // Negative steps are ignored: the clock is monotonic.
  void Advance(double seconds);

 private:
  double _now = 0.0;
};

}  // namespace platform::headless

/*
 * Adds positive steps to the virtual time; zero, negative and NaN steps leave it alone.
 */
#include "platform/headless/VirtualClock.h"

namespace platform::headless {

void VirtualClock::Advance(double seconds) {
  if (seconds > 0.0) _now += seconds;
}

}  // namespace platform::headless

#pragma once

namespace platform {

// The one source of frame time. The game reads the real monotonic clock; tests and fast headless
// runs step a virtual one, so nothing time-based ever depends on the machine's speed.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  // Monotonic seconds from an arbitrary origin.
  virtual double NowSeconds() const = 0;
};

}  // namespace platform

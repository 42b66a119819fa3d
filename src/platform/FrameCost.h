#pragma once

#include <optional>

namespace platform {

// What the last frame cost on the real clock, from the start of its update until it was on the
// screen, as the frame loop that drew it measured it. Loops on a stepped clock report nothing.
// Read once: the next reader waits for the next frame. Main thread only.
class FrameCost {
 public:
  static void Record(double seconds) { s_last = seconds; }
  static std::optional<double> Take() {
    std::optional<double> last = s_last;
    s_last.reset();
    return last;
  }

 private:
  static inline std::optional<double> s_last;
};

}  // namespace platform

#pragma once

#include <chrono>

#include "platform/ClockSource.h"

namespace platform {

// The machine's monotonic clock; seconds since this object was made.
class SteadyClock final : public ClockSource {
 public:
  double NowSeconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _origin).count();
  }

 private:
  std::chrono::steady_clock::time_point _origin = std::chrono::steady_clock::now();
};

}  // namespace platform

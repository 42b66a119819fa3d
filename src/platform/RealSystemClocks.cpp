/*
 * Reads the clocks from the operating system, turning each into the unit its caller expects.
 */
#include "platform/RealSystemClocks.h"

#include <time.h>

#include <chrono>
#include <fstream>

namespace platform {

std::optional<double> RealSystemClocks::BootTimeMilliseconds() const {
  timespec now{};
  if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

DateTime RealSystemClocks::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 ns, so 1 ms is 1,000,000 ns or 10,000 ticks.
  const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
  return DateTime::FromTicks(DateTime::kUnixEpochTicks + ticks).value_or(DateTime::FromUnixSeconds(0.0));
}

std::string RealSystemClocks::BootId() const {
  if (!_bootId) {
    std::string id;
    std::ifstream file(kBootIdFile);
    std::getline(file, id);
    // A failed read is cached as an empty string too, so it is not tried again in this object's
    // lifetime.
    _bootId = file ? id : std::string();
  }
  return *_bootId;
}

}  // namespace platform

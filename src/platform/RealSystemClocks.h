#pragma once

#include <optional>
#include <string>

#include "platform/SystemClocks.h"

namespace platform {

// The machine's clocks: CLOCK_BOOTTIME, the system's UTC time, and the kernel's boot id.
class RealSystemClocks final : public SystemClocks {
 public:
  // Where Linux publishes the identifier of the running boot.
  static constexpr const char* kBootIdFile = "/proc/sys/kernel/random/boot_id";

  std::optional<double> BootTimeMilliseconds() const override;
  DateTime UtcNow() const override;
  // Read once: it cannot change while this process runs.
  std::string BootId() const override;

 private:
  mutable std::optional<std::string> _bootId;
};

}  // namespace platform

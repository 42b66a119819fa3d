#pragma once

#include <memory>
#include <string>

#include "platform/DateTime.h"
#include "platform/SettableSystemClocks.h"

namespace brickvale::stubs {

inline platform::DateTime At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  return *platform::DateTime::FromDateAndTime(year, month, day, hour, minute, second);
}

// Installs settable device clocks for the life of a test and puts the real ones back after it.
class InstalledClocks {
 public:
  InstalledClocks(platform::DateTime utcNow, double uptimeSeconds, std::string bootId) {
    auto clocks =
        std::make_unique<platform::SettableSystemClocks>(utcNow, uptimeSeconds * 1000.0, std::move(bootId));
    _clocks = clocks.get();
    platform::SystemClocks::Install(std::move(clocks));
  }
  ~InstalledClocks() { platform::SystemClocks::Install(nullptr); }
  InstalledClocks(const InstalledClocks&) = delete;
  InstalledClocks& operator=(const InstalledClocks&) = delete;

  platform::SettableSystemClocks* operator->() const { return _clocks; }

 private:
  platform::SettableSystemClocks* _clocks;
};

}  // namespace brickvale::stubs

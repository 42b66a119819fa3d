#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace platform {

// The device's own clocks, read by the game clock beside the engine's frame time: the time since
// boot (asleep included, and out of the player's reach), the wall clock (which the player can set),
// and which boot the device is in. The real clocks serve until something else is installed: tests
// and scenario runs install SettableSystemClocks to stage an absence or a restart. Main thread only.
class SystemClocks {
 public:
  virtual ~SystemClocks() = default;

  // Milliseconds since the device booted, sleep included; nullopt where the platform has no such counter.
  virtual std::optional<double> BootTimeMilliseconds() const = 0;
  // The wall clock's UTC now.
  virtual DateTime UtcNow() const = 0;
  // An identifier that stays the same until the device restarts; empty where the platform has none.
  virtual std::string BootId() const = 0;

  // The installed clocks: the real ones unless Install put others in place.
  static SystemClocks& Current();
  // Replaces the installed clocks (nullptr: the real ones again). References from Current() become invalid.
  static void Install(std::unique_ptr<SystemClocks> clocks);
};

}  // namespace platform

#pragma once

#include <optional>
#include <string>

#include "platform/SystemClocks.h"

namespace platform {

// Device clocks that hold whatever they are told: tests and scenario runs use them to move the
// wall clock, let time pass while the game is closed, or restart the device.
class SettableSystemClocks final : public SystemClocks {
 public:
  SettableSystemClocks(DateTime utcNow, std::optional<double> bootTimeMilliseconds, std::string bootId);

  std::optional<double> BootTimeMilliseconds() const override { return _bootTimeMilliseconds; }
  DateTime UtcNow() const override { return _utcNow; }
  std::string BootId() const override { return _bootId; }

  void SetUtcNow(DateTime utcNow) { _utcNow = utcNow; }
  // nullopt: the device has no boot-time counter.
  void SetBootTimeMilliseconds(std::optional<double> milliseconds) { _bootTimeMilliseconds = milliseconds; }
  void SetBootId(std::string bootId) { _bootId = std::move(bootId); }
  // Time passes for the device: the wall clock and the boot-time counter both move on.
  void Advance(double seconds);
  // The device restarts: a new boot, whose counter starts again from `bootTimeMilliseconds`.
  void Restart(std::string newBootId, double bootTimeMilliseconds);

 private:
  DateTime _utcNow;
  std::optional<double> _bootTimeMilliseconds;
  std::string _bootId;
};

}  // namespace platform

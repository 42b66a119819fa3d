#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/SystemClocks.h"

namespace brickvale {

// The device's clocks moved ahead by a skipped span: the wall clock and the boot-time counter run on
// from the real ones, that much later, as if the device had been left lying for that long.
class SkippedClocks final : public platform::SystemClocks {
 public:
  std::optional<double> BootTimeMilliseconds() const override;
  platform::DateTime UtcNow() const override;
  std::string BootId() const override;

  // Moves the installed clocks `seconds` ahead: settable ones (a scenario's, a test's) directly,
  // otherwise the real ones through skipped clocks put in their place.
  static void Skip(double seconds);

 private:
  SkippedClocks();

  std::unique_ptr<platform::SystemClocks> _real;
  double _skippedSeconds = 0.0;
};

}  // namespace brickvale

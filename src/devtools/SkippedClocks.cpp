/*
 * Adds a growing offset to the real clocks, so that time keeps running from a later point.
 */
#include "devtools/SkippedClocks.h"

#include "platform/RealSystemClocks.h"
#include "platform/SettableSystemClocks.h"
#include "platform/TimeSpan.h"

namespace brickvale {

SkippedClocks::SkippedClocks() : _real(std::make_unique<platform::RealSystemClocks>()) {}

std::optional<double> SkippedClocks::BootTimeMilliseconds() const {
  const std::optional<double> real = _real->BootTimeMilliseconds();
  if (!real) return std::nullopt;
  return *real + _skippedSeconds * 1000.0;
}

platform::DateTime SkippedClocks::UtcNow() const {
  return _real->UtcNow() + platform::TimeSpan::FromSeconds(_skippedSeconds);
}

std::string SkippedClocks::BootId() const {
  // Passed on unchanged, as a skip does not stand for a restart of the device.
  return _real->BootId();
}

void SkippedClocks::Skip(double seconds) {
  platform::SystemClocks& current = platform::SystemClocks::Current();
  if (auto* settable = dynamic_cast<platform::SettableSystemClocks*>(&current)) {
    settable->Advance(seconds);
    return;
  }
  if (auto* skipped = dynamic_cast<SkippedClocks*>(&current)) {
    // Later skips add up in the same object: 3600 and then 86400 leave the clocks 90000 seconds
    // ahead.
    skipped->_skippedSeconds += seconds;
    return;
  }
  // The constructor is private, so make_unique cannot be used here.
  std::unique_ptr<SkippedClocks> clocks(new SkippedClocks());
  clocks->_skippedSeconds = seconds;
  platform::SystemClocks::Install(std::move(clocks));
}

}  // namespace brickvale

/*
 * Moves the stored clock values by hand; nothing here reads a real clock.
 */
#include "platform/SettableSystemClocks.h"

#include "platform/TimeSpan.h"

namespace platform {

SettableSystemClocks::SettableSystemClocks(DateTime utcNow, std::optional<double> bootTimeMilliseconds,
                                           std::string bootId)
    : _utcNow(utcNow), _bootTimeMilliseconds(bootTimeMilliseconds), _bootId(std::move(bootId)) {}

void SettableSystemClocks::Advance(double seconds) {
  _utcNow = _utcNow + TimeSpan::FromSeconds(seconds);
  // The counter is in milliseconds: Advance(1.5) adds 1500. Without a counter only the wall clock
  // moves.
  if (_bootTimeMilliseconds) *_bootTimeMilliseconds += seconds * 1000.0;
}

// Leaves the wall clock alone; time spent switched off needs its own Advance.
void SettableSystemClocks::Restart(std::string newBootId, double bootTimeMilliseconds) {
  _bootId = std::move(newBootId);
  _bootTimeMilliseconds = bootTimeMilliseconds;
}

}  // namespace platform

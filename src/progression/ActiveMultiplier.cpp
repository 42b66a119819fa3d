#include "progression/ActiveMultiplier.h"

#include "foundation/ZorvTime.h"

namespace brickvale {

bool ActiveMultiplier::IsActive() const {
  return EndTime > ZorvTime::UTCNow();
}

platform::TimeSpan ActiveMultiplier::TimeLeft() const {
  return EndTime - ZorvTime::UTCNow();
}

void ActiveMultiplier::AddTime(platform::TimeSpan duration) {
  EndTime = (IsActive() ? EndTime : ZorvTime::UTCNow()) + duration;
}

std::string ActiveMultiplier::MultiplierString() const {
  // Appended piece by piece: GCC 12 at -O3 warns falsely about chains of string operator+.
  std::string text(Multiplier == 10 ? "<sprite=27>" : Multiplier == 5 ? "<sprite=26>" : "<sprite=23>");
  text.append("<sprite=14>");
  text.append(std::to_string(Multiplier));
  return text;
}

}  // namespace brickvale

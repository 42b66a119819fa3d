#pragma once

#include "platform/Event.h"

namespace brickvale {

// A finger on the map's bank while its offer is still for sale. The map raises it and the special
// offers answer it; the map and the interface are siblings that do not know each other, so the tap
// crosses here, below both.
class BankTaps {
 public:
  static inline platform::Event<> OnTapped;
};

}  // namespace brickvale

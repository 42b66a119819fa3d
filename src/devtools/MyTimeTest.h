#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/DateTime.h"

namespace brickvale {

// On a text label: shows the game clock's UTC now every frame, as "12/25/2026 22:14:46" (month, day,
// year, then the 24-hour time), so a developer sees what time skips do to it.
class MyTimeTest : public platform::Component {
 public:
  static std::string Format(platform::DateTime time);

 protected:
  void Update() override;
};

}  // namespace brickvale

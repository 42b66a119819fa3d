#pragma once

#include <string>

#include "platform/Component.h"

namespace brickvale {

// The balancing bot's progress, refreshed every frame from the bot and the current city's managers:
// the city as "Pebbleton (0)", the simulated minutes in the short time form with the clock icon,
// citizens and money as the HUD shows them, the base income a second, and the houses, businesses,
// vehicles and researches bought, each after its icon. A headless run shows Line() on the terminal.
class EconomyTesterUI : public platform::Component {
 public:
  struct Texts {
    std::string city, time, people, money, income, houses, businesses, vehicles, researches;
  };

  const Texts& Current() const { return _texts; }
  // The same on one line of plain text, the icons' tags left out.
  std::string Line() const;

 protected:
  void Update() override;

 private:
  Texts _texts;
};

}  // namespace brickvale

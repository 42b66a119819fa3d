#pragma once

#include "platform/Component.h"

namespace brickvale {

// In a city scene of a development run (--dev --fill-city): when it starts, the city is bought out
// with money enough for anything: every house (each 70 % full), business and vehicle of the current
// city is built, on the plot of its place.
class TestFill100Percent : public platform::Component {
 public:
  static constexpr double kMoney = 1e68;
  static constexpr double kHousesFill = 0.7;

 protected:
  void Start() override;
};

}  // namespace brickvale

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/TaskScheduler.h"

namespace brickvale {

// Points a new player at the promote button while its meter stands full: in a first run's first
// city, once 25 citizens live there and the meter has filled, hands show on the button each time
// the meter has stayed full for a few seconds with no panel open, until the city has 1000 citizens.
// It sits on the promote button, which the tutorial may hide for a while; each time the button
// comes back, it starts again from the wait for the meter.
class PromoteButtonReminder : public platform::Component {
 public:
  static constexpr double kMinPeople = 25.0;
  static constexpr double kEnoughPeople = 1000.0;
  static constexpr float kStartCapacity = 0.99f;
  static constexpr double kFullSeconds = 5.0;
  static constexpr double kCheckSeconds = 1.0;

  // What the reminder reads of the running city.
  struct Reading {
    double people = 0.0;
    float capacity = 0.0f;  // the meter: its charge over its maximum
    bool firstRun = false;  // the first city, and no prestige yet
  };

  std::vector<platform::Handle<platform::GameObject>> hands;
  // Where the readings come from: the city's managers unless set. Empty while a manager it reads is
  // absent (no city loaded, or the city changing); the reminder waits then.
  std::function<std::optional<Reading>()> reading;

  static std::optional<Reading> FromCity();
  bool handsShown() const { return _handsShown; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Task Remind();
  std::optional<Reading> Read() const;
  void ShowHands(bool show);

  bool _handsShown = false;
  platform::TaskHandle _remind;
};

}  // namespace brickvale

#pragma once

#include "platform/Component.h"
#include "platform/Task.h"

namespace brickvale {

// Shows a new player the way to the city panel once: in the first city before any prestige, when
// the current mission asks for a new city and the player has looked at it in the mission panel, the
// camera glides to the map's flag and the tutorial's hand points at it until the city panel opens.
// Never again once the panel has been opened (its key is in the store). Lives with the interface.
class CityPanelGuidance : public platform::Component {
 public:
  static constexpr double kCheckSeconds = 0.5;
  static constexpr float kGlideSeconds = 2.0f;
  static constexpr float kHandOverFlag = 6.6f;  // world units above the flag's foot

  // Whether it is pointing at the flag right now.
  bool Pointing() const { return _pointing; }

 protected:
  void Start() override;

 private:
  platform::Task Guide();
  // The first city, no prestige, and the panel never opened: the guidance is still wanted.
  static bool Wanted();
  static bool MissionPanelOpen();

  bool _pointing = false;
};

}  // namespace brickvale

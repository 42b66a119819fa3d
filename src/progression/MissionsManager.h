#pragma once

#include <optional>

#include "platform/Component.h"
#include "progression/MissionType.h"

namespace brickvale {

// The missions of the game. They come with their own issue; until then there are no missions, so
// there is no current mission, and this manager only answers what the research reminder asks.
class MissionsManager : public platform::Component {
 public:
  static inline MissionsManager* instance = nullptr;

  // The type of the current mission; none while there is no current mission.
  std::optional<MissionType> CurrentMissionType;

 protected:
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};

}  // namespace brickvale

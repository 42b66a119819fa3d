#pragma once

#include <cstdint>
#include <optional>

#include "tutorial/TutorialStepBase.h"

namespace brickvale {

struct Mission;

// The first mission: the mission button comes back with the hand on it until the player has read the
// mission in its panel; then the camera looks at the town while it grows, and the hand points at the
// button again until the mission is claimed.
class MissionsTutorialStep : public TutorialStepBase {
 public:
  platform::Task PrepareCoroutine() override;
  platform::Task EndCoroutine() override;
  bool IsMet() override;
  void PrePrepare() override;
  std::string_view Name() const override { return "Missions"; }

  // The first mission of the list, taken on first use (by its ID: the list belongs to the city's
  // manager, which a scene change replaces); null without missions.
  const Mission* FirstMission();
  // The population has reached the first mission's target, or the mission counts as reached.
  bool TargetReached();

 private:
  static bool MissionPanelOpen();
  static void PointAtMissionIcon();
  static void HideInterfaceHand();

  std::optional<int32_t> _mission;
  bool _reportedNoMission = false;
};

}  // namespace brickvale

#pragma once

namespace platform {
class ScenarioCommands;
}

namespace brickvale {

// The scenario commands of missions and parcels, for --script: `claim-mission` (the mission panel's
// claim button: refused below 100 %), `parcel-unlock SLOT`, `parcel-open SLOT`, `parcel-buy SLOT`
// (unlock with gold) and `parcel-speedup SLOT` (an advertisement reduction), SLOT 0 to 3; and the
// values MissionID, MissionType, Mission (its description), MissionProgress, MissionsCompleted,
// OpenedParcels and Parcels (each slot as type:status:seconds left:gold price).
class MissionsParcelsCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
};

}  // namespace brickvale

#pragma once

namespace brickvale {

class Curtain;
class GUIManager;
class MissionPanel;

// Builds the parcels, prestige and mission screens on the 1080 x 1920 reference: their heads-up
// buttons on the HUD (the parcels button is the HUD's own) and their panels on the panels' layer.
class ProgressionPanelsBuilder {
 public:
  // The curtain is the first child of the panels' layer; the panels go after it. Returns the
  // mission panel, which the tutorial watches.
  static MissionPanel& Build(GUIManager& gui, Curtain& curtain);
};

}  // namespace brickvale

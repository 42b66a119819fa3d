#pragma once

#include <cstdint>
#include <string>

namespace platform {
class GameObject;
}  // namespace platform

namespace brickvale {

class ResearchIcon;
class UpgradeElement;
class UpgradeTier;
class UpgradesPanel;

// Lays out the research panel (two tabs of scrolling research cells) on the panels' layer, and the
// HUD's research button, for a portrait phone screen.
class ResearchPanelBuilder {
 public:
  // Ready-made cells in a tier block: more than any tier of the design data holds.
  static constexpr int kCellsPerTier = 8;

  static UpgradesPanel& BuildResearchPanel(platform::GameObject& panelsLayer);
  // The HUD's round research button, on the left under the citizens.
  static ResearchIcon& BuildResearchButton(platform::GameObject& hud);

  // One research cell called `name` under `parent`; its buy button is NAME "Button".
  static UpgradeElement& BuildCell(platform::GameObject& parent, const std::string& name);
  // The empty block of tier `number` under the common tab's content, called "Tier" NUMBER; its
  // cells are NAME "Research" 1, 2... in display order.
  static UpgradeTier& BuildTier(platform::GameObject& content, int32_t number);
};

}  // namespace brickvale

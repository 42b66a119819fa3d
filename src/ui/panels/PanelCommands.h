#pragma once

#include <string>

#include "platform/ScenarioCommands.h"

namespace brickvale {

// Scenario commands about the panels: `print-panel` prints the name of the open full-size panel, or
// "none"; `print Loading` says whether the loading overlay covers the screen ("shown" or "hidden").
// (A scenario opens the building panel as a finger does, with `tap-object`.)
class PanelCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
  // The open panel's name, or "none".
  static std::string OpenPanel();
};

}  // namespace brickvale

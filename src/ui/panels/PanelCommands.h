#pragma once

#include <optional>
#include <string>

#include "platform/ScenarioCommands.h"

namespace brickvale {

// Scenario commands about the panels: `print-panel` prints the name of the open full-size panel, or
// "none"; `print-shown NAME` prints "NAME shown" or "NAME hidden", whether an interface element of that
// name is in sight (a HUD button that comes and goes). (A scenario opens the building panel as a finger
// does, with `tap-object`.)
class PanelCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
  // The open panel's name, or "none".
  static std::string OpenPanel();
  // Whether some interface element called `name` is active in its hierarchy; empty when none has the
  // name.
  static std::optional<bool> Shown(const std::string& name);
};

}  // namespace brickvale

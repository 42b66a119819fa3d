#pragma once

#include <string>

#include "platform/ScenarioCommands.h"

namespace brickvale {

// Scenario commands about the panels:
//   print-panel                              prints the name of the open full-size panel, or "none".
//   tap-building house|business|vehicle PLOT raises the map's tap on that plot (a parking slot for a
//                                            vehicle), as a finger on its building does.
class PanelCommands {
 public:
  static void Register(platform::ScenarioCommands& commands);
  // The open panel's name, or "none".
  static std::string OpenPanel();
};

}  // namespace brickvale

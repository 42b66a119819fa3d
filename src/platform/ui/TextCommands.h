#pragma once

#include "platform/ScenarioCommands.h"

namespace platform::ui {

// Scenario commands that read the interface:
//   print-text NAME   prints the text of the label on the active object called NAME, as it is set
//                     (tags included); refused when there is no active object of that name, or the
//                     first one found has no label.
class TextCommands {
 public:
  static void Register(ScenarioCommands& commands);
};

}  // namespace platform::ui

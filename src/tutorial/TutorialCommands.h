#pragma once

#include <functional>
#include <string>

#include "platform/ScenarioCommands.h"

namespace brickvale {

// What a scenario can do with the tutorial of the first play:
//   skip-tutorial    the tutorial ends at once, and every tutorial of the run ends as it starts
//                    (restarts included): for scenarios that play something else
//   print Tutorial   the step under way ("step BuyCar"), "done in S s" once the sequence has ended
//                    (S the game seconds it took), "done" when it was skipped or is not for this
//                    game, "starting" before it has decided, or "none" without a tutorial
class TutorialCommands {
 public:
  // `onSkip` runs after each skip-tutorial (a recording notes it, so that its replay skips too).
  static void Register(platform::ScenarioCommands& commands, std::function<void()> onSkip = {});
  static std::string State();
};

}  // namespace brickvale

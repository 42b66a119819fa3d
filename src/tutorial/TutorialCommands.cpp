/*
 * Lets a scenario skip the tutorial and read its progress as text. Both commands go through
 * Tutorial's static members, so they can be registered before a Tutorial exists.
 */
#include "tutorial/TutorialCommands.h"

#include <cstdio>
#include <string>

#include "tutorial/Tutorial.h"
#include "tutorial/TutorialStepBase.h"

namespace brickvale {

std::string TutorialCommands::State() {
  const Tutorial* tutorial = Tutorial::Instance;
  if (!tutorial) return "none";
  if (tutorial->Done) {
    // A negative time means the sequence was not played to its end.
    if (tutorial->SecondsTaken() < 0.0) return "done";
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", tutorial->SecondsTaken());
    return std::string("done in ") + seconds + " s";
  }
  if (const TutorialStepBase* step = tutorial->CurrentStep()) return "step " + std::string(step->Name());
  return "starting";
}

void TutorialCommands::Register(platform::ScenarioCommands& commands, std::function<void()> onSkip) {
  commands.Register("skip-tutorial", "skip-tutorial", 0, 0,
                    [onSkip](const platform::ScenarioCommands::Args&, platform::ScenarioContext&) {
                      // Only raises the flag. A running tutorial notices it when its own coroutine
                      // next runs, so State() may still name a step right after the command.
                      Tutorial::Skipped = true;
                      if (onSkip) onSkip();
                      return std::optional<std::string>{};
                    });
  commands.RegisterValue("Tutorial", [] { return State(); });
}

}  // namespace brickvale

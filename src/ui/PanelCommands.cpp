/*
 * Two scenario commands: one prints which panel is open, the other stands in for a finger on the
 * map. Register hands both to the command table as lambdas that return nothing on success and an
 * error text on bad arguments. The tap goes out through the same event the map raises, so whoever
 * listens to BuildingTaps opens the panel, and print-panel can then tell the result.
 */
#include "ui/PanelCommands.h"

#include <charconv>
#include <string>

#include "economy/BuildingTaps.h"
#include "platform/Engine.h"
#include "ui/PanelBase.h"

namespace brickvale {

std::string PanelCommands::OpenPanel() {
  // The first panel found that is not hidden wins; when several are open, the search order decides
  // which name is returned.
  for (const PanelBase* panel : platform::Engine::FindObjectsOfType<PanelBase>()) {
    if (!panel->hidden()) return panel->gameObject().name();
  }
  return "none";
}

void PanelCommands::Register(platform::ScenarioCommands& commands) {
  commands.Register("print-panel", "print-panel", 0, 0,
                    [](const platform::ScenarioCommands::Args&,
                       platform::ScenarioContext& context) -> std::optional<std::string> {
                      context.Print(OpenPanel());
                      return std::nullopt;
                    });
  commands.Register("tap-building", "tap-building house|business|vehicle PLOT", 2, 2,
                    [](const platform::ScenarioCommands::Args& args,
                       platform::ScenarioContext& context) -> std::optional<std::string> {
                      BuildingTaps::Kind kind;
                      if (args[0] == "house") {
                        kind = BuildingTaps::Kind::House;
                      } else if (args[0] == "business") {
                        kind = BuildingTaps::Kind::Business;
                      } else if (args[0] == "vehicle") {
                        kind = BuildingTaps::Kind::Vehicle;
                      } else {
                        return "no building kind \"" + args[0] + "\" (house, business or vehicle)";
                      }
                      int32_t plot = 0;
                      const std::string& text = args[1];
                      // The whole argument has to be a number: "12" passes, "12a" stops early at
                      // the letter, "0" and "-3" fall below 1, and a value too large for int32_t
                      // sets the error.
                      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), plot);
                      if (error != std::errc{} || end != text.data() + text.size() || plot < 1)
                        return "plot \"" + text + "\" is not a plot number (1 or more)";
                      BuildingTaps::OnTapped.Raise(kind, plot);
                      // One frame passes before the next command, so it sees what the tap led to
                      // in that frame.
                      context.StepFrames(1);
                      return std::nullopt;
                    });
}

}  // namespace brickvale

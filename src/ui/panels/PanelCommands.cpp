/*
 * Lets scenarios ask what the interface is showing. Register ties two command names to OpenPanel
 * and Shown, which search the live objects on every call and keep nothing between calls.
 */
#include "ui/panels/PanelCommands.h"

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/panels/PanelBase.h"

namespace brickvale {

// Returns the first panel found that is not hidden. The name is that of the object holding the
// panel component, not of the body that moves.
std::string PanelCommands::OpenPanel() {
  for (const PanelBase* panel : platform::Engine::FindObjectsOfType<PanelBase>()) {
    if (!panel->hidden()) return panel->gameObject().name();
  }
  return "none";
}

// One active match settles the answer, while an inactive one is only remembered as false and the
// search goes on. With two elements of the same name, one inactive and one active, the result is
// true.
std::optional<bool> PanelCommands::Shown(const std::string& name) {
  std::optional<bool> shown;
  for (const platform::ui::RectTransform* rect :
       platform::Engine::FindObjectsOfType<platform::ui::RectTransform>(true)) {
    if (rect->gameObject().name() != name) continue;
    if (rect->gameObject().activeInHierarchy()) return true;
    shown = false;
  }
  return shown;
}

void PanelCommands::Register(platform::ScenarioCommands& commands) {
  commands.Register("print-panel", "print-panel", 0, 0,
                    [](const platform::ScenarioCommands::Args&,
                       platform::ScenarioContext& context) -> std::optional<std::string> {
                      context.Print(OpenPanel());
                      return std::nullopt;
                    });
  // The handler reads args[0] without a size check, so it relies on the argument counts given
  // here.
  commands.Register("print-shown", "print-shown NAME", 1, 1,
                    [](const platform::ScenarioCommands::Args& args,
                       platform::ScenarioContext& context) -> std::optional<std::string> {
                      const std::optional<bool> shown = Shown(args[0]);
                      if (!shown) return "no interface element is called \"" + args[0] + "\"";
                      context.Print(args[0] + (*shown ? " shown" : " hidden"));
                      return std::nullopt;
                    });
}

}  // namespace brickvale

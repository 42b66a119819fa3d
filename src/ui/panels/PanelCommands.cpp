#include "ui/panels/PanelCommands.h"

#include <string>

#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "ui/loading/LoadingUI.h"
#include "ui/panels/PanelBase.h"

namespace brickvale {

std::string PanelCommands::OpenPanel() {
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
  commands.RegisterValue("Loading", [] {
    const LoadingUI* overlay = LoadingUI::Instance;
    return overlay && overlay->_curtain && overlay->_curtain->enabled() ? std::string("shown")
                                                                        : std::string("hidden");
  });
}

}  // namespace brickvale

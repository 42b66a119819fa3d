/*
 * Adds a scenario command that finds an object by name and prints its label's text as stored.
 */
#include "platform/ui/TextCommands.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace platform::ui {

void TextCommands::Register(ScenarioCommands& commands) {
  commands.Register(
      "print-text", "print-text NAME", 1, 1,
      [](const ScenarioCommands::Args& args, ScenarioContext& context) -> std::optional<std::string> {
        GameObject* object = GameObject::Find(args[0]);
        Text* label = object ? object->GetComponent<Text>() : nullptr;
        // A missing object and one without a label both end here, with the same message.
        if (!label) return "no label named \"" + args[0] + "\"";
        context.Print(label->text());
        return std::nullopt;
      });
}

}  // namespace platform::ui

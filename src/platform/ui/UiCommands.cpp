/*
 * Registers the "press" scenario command, which finds a Selectable by its object's name and taps
 * its centre through the given feed. It walks the active canvases, puts each candidate through
 * Refusal and taps the first one that passes. The handler returns nullopt on success and a
 * readable reason on failure.
 */
#include "platform/ui/UiCommands.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ScriptedTap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform::ui {
namespace {

using Args = ScenarioCommands::Args;

// An object counts as under itself, so a hit on the button's own graphic and one on a label inside
// it both pass.
bool IsUnder(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* at = object; at; at = at->Parent()) {
    if (at == ancestor) return true;
  }
  return false;
}

// "button "NAME" <reason>", built piecewise (chained + on strings trips GCC 12's -O3 warnings).
std::string About(const Selectable& button, const char* reason, const std::string& detail = {}) {
  std::string text = "button \"";
  text += button.gameObject().name();
  text += "\" ";
  text += reason;
  text += detail;
  return text;
}

// Why `button` cannot be tapped at `centre`, or nullopt when it can.
std::optional<std::string> Refusal(const Selectable& button, Vector2 centre) {
  if (!button.IsInteractable()) return About(button, "is not interactable");
  const Rect screen{0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (!screen.Contains(centre)) return About(button, "is off the screen");
  // The raycast runs over all canvases, so a graphic of another canvas lying on top is found as
  // the cover.
  Graphic* hit = Canvas::RaycastAll(centre);
  if (!hit) return About(button, "takes no taps (hidden, clipped or let through)");
  if (!IsUnder(&hit->gameObject(), &button.gameObject())) {
    std::string cover = "\"";
    cover += hit->gameObject().name();
    cover += "\"";
    return About(button, "is covered by ", cover);
  }
  return std::nullopt;
}

}  // namespace

void UiCommands::Register(ScenarioCommands& commands, Feed feed) {
  commands.Register(
      "press", "press NAME", 1, 1,
      [feed = std::move(feed)](const Args& args, ScenarioContext& context) -> std::optional<std::string> {
        const std::string& name = args[0];
        // Holds the first refusal only; it is reported when no later button of the same name can
        // be tapped.
        std::optional<std::string> refusal;
        Selectable* chosen = nullptr;
        Vector2 centre;
        for (Canvas* canvas : Canvas::ActiveCanvases()) {
          // Layout is brought up to date before ScreenRect is read, as a stale rectangle would put
          // the tap in the wrong place.
          canvas->UpdateLayout();
          for (Selectable* button : canvas->gameObject().GetComponentsInChildren<Selectable>()) {
            // Inactive or disabled buttons are passed over without a refusal, so if there are no
            // others the message says that none is shown.
            if (button->gameObject().name() != name || !button->isActiveAndEnabled()) continue;
            // Without a rectangle it is not on the interface, and there is no centre to tap.
            const RectTransform* rect = button->GetComponent<RectTransform>();
            if (!rect) continue;
            const Rect r = rect->ScreenRect();
            const Vector2 point{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
            // Of several buttons with the name, the first one that can be tapped.
            auto why = Refusal(*button, point);
            if (!why) {
              chosen = button;
              centre = point;
              break;
            }
            if (!refusal) refusal = std::move(why);
          }
          if (chosen) break;
        }
        if (!chosen) {
          if (refusal) return refusal;
          std::string missing = "no button called \"";
          missing += name;
          missing += "\" is shown";
          return missing;
        }

        ScriptedTap::At(feed, kPressFingerId, centre, context);
        return std::nullopt;
      });
}

}  // namespace platform::ui

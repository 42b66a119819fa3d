#pragma once

#include <vector>

#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace platform::ui {
class Button;
}  // namespace platform::ui

namespace brickvale {

// The cheat panel of a development build, opened from the menu: one button for each of Hacks'
// operations and the game clock's time above them. It follows the panel contract; closed with its
// own button (or its menu entry while open) it goes back to the menu, closed by another panel
// opening or by a tap outside it does not.
class HacksPanel : public PanelBase {
 public:
  static inline HacksPanel* Instance = nullptr;

  // Opens it, or goes back to the menu when it is open.
  void Show() override;
  // Closes it and shows the menu.
  void HideHacksPanel();
  // Closes it, nothing else: another panel is opening.
  void CLoseAll() { PanelBase::Hide(); }

  // A button that opens (toggles) the panel.
  void OpenWith(platform::ui::Button& button);

  // The panel on the panels' `layer`.
  static HacksPanel& Build(platform::GameObject& layer);

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override;

 private:
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale

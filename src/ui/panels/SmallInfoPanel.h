#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The help pop-up: one text, popped in from the help button that asked for it, closed by its own
// button or a tap around it. One per game; its parts are set by the interface's builder.
class SmallInfoPanel : public platform::Component {
 public:
  static inline SmallInfoPanel* Instance = nullptr;

  platform::Handle<platform::GameObject> infoPanel;
  platform::Handle<platform::ui::Text> text;
  platform::Handle<platform::ui::Button> _closeButton;
  // Around the pop-up: takes the taps there, so they close the pop-up and nothing behind it.
  platform::Handle<platform::ui::Button> _curtain;

  // Shows `help`, popping in from `from` (the tapped help button; the centre when none).
  void Show(std::string help, const platform::GameObject* from = nullptr);
  void Hide();
  bool IsShown() const { return infoPanel && infoPanel->activeSelf(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Subscription _onClose;
  platform::Subscription _onCurtain;
};

}  // namespace brickvale

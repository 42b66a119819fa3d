/*
 * Links a button to its panel: once started, each click calls the panel's Show, provided the
 * handle still resolves.
 */
#include "ui/panels/PanelOpenButton.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/panels/PanelBase.h"

namespace brickvale {

void PanelOpenButton::Start() {
  if (auto* button = gameObject().GetComponent<platform::ui::Button>()) {
    // The handle is copied here, so _panel must be set before Start; changing it later does not
    // redirect the button.
    _onClick = button->onClick.Subscribe([panel = _panel] {
      if (PanelBase* open = panel.Get()) open->Show();
    });
  }
}

}  // namespace brickvale

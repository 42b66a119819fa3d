#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/Vector2.h"

namespace brickvale {

class SettingsPanel;

// The HUD's settings button, in the bottom-left corner. In a first run's first city it keeps out of
// sight until the tutorial is over, checking on the slow update loop; everywhere else it shows from
// the start. It sits on an always active holder, so it keeps checking while its button is hidden.
class SettingsIcon : public platform::Component {
 public:
  // Offset of the button's bottom-left corner from the screen's, and its diameter, on the reference.
  static constexpr platform::Vector2 kOffset{28.0f, 48.0f};
  static constexpr float kDiameter = 132.0f;

  // The button with its shadow, shown and hidden together.
  platform::Handle<platform::GameObject> _button;

  // Builds the button (opening `panel`) on the HUD.
  static SettingsIcon& Build(platform::GameObject& hud, SettingsPanel& panel);

 protected:
  void Start() override;

 private:
  platform::Task WaitForTutorial();
};

}  // namespace brickvale

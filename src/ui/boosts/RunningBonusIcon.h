#pragma once

#include <limits>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Task.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

namespace brickvale {

class GUIManager;

// The HUD's running bonus: while citizens run to the shops and raise what they spend, the bonus,
// and " MAX" once it is at its cap. Hidden while it is 1 or nobody runs.
class RunningBonusIcon : public platform::Component {
 public:
  // Shown only above a bonus of exactly 1.
  static constexpr double minBonusToShow = 1.0 + std::numeric_limits<float>::epsilon();
  static constexpr double kShownCheckSeconds = 0.1;
  static constexpr double kHiddenCheckSeconds = 0.5;

  platform::Handle<platform::GameObject> _plate;
  platform::Handle<platform::ui::Text> _text;

  // The text while the bonus shows; empty while it does not.
  static std::string Text();
  // Shows or hides the plate; true when shown.
  bool Check();

  static RunningBonusIcon& Build(GUIManager& hud);

 protected:
  void Start() override;

 private:
  platform::Task Run();
};

}  // namespace brickvale

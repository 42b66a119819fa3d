#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Vector2.h"

namespace platform::ui {
class Image;
}  // namespace platform::ui

namespace brickvale {

class TutorialInfoPanel;

// The tutorial's round icon at the bottom of the HUD: a tap opens the tip panel. It shows the
// tip picture whenever it is switched on; the tutorial may swap it for the step-done or the
// tutorial-done picture, or take the icon away. The component sits on the group of the button and
// its shadow, so taking the icon away switches both off.
class TutorialButton : public platform::Component {
 public:
  // Offset of the icon's bottom-left corner from the screen's, and its diameter, on the reference:
  // beside the settings button, in the bottom row, clear of the promote button's hands.
  static constexpr platform::Vector2 kOffset{28.0f + 132.0f + 28.0f, 48.0f};
  static constexpr float kDiameter = 132.0f;

  platform::Handle<platform::ui::Image> tutorialIconImage;
  std::string completionSprite;
  std::string tutorialInfoSprite;
  std::string tutorialDoneSprite;

  void ShowCompletionSprite();
  void ShowTutorialDoneSprite();
  void DeactivateTutorialButton();

  // The icon on the HUD, opening `panel`.
  static TutorialButton& Build(platform::GameObject& hud, TutorialInfoPanel& panel);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowSprite(const std::string& sprite);

  platform::Subscription _onStepCompleted;
};

}  // namespace brickvale

#pragma once

#include "tutorial/TutorialStepBase.h"

namespace brickvale {

// The greeting: two cards that the player swipes away. Passed over after a restart only once a car
// is bought, since what it has shown is not saved.
class HelloTutorialStep : public TutorialStepBase {
 public:
  static constexpr float kHelloTipSeconds = 2.0f;

  platform::Task PrepareCoroutine() override;
  platform::Task EndCoroutine() override;
  bool IsMet() override;
  std::string_view Name() const override { return "Hello"; }

 private:
  bool _messageShown = false;
};

}  // namespace brickvale

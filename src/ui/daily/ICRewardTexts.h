#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Task.h"
#include "platform/Vector2.h"
#include "progression/RewardTextDisplay.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

namespace brickvale {

class ICReward;

// The texts that rise from a caught package: a small pool of labels, used in turn, each showing what
// the package gave where it landed for a second. A label may sit on a backing plate: the child of the
// pool that holds the label is what is shown, moved and hidden, and a plate there is fitted to the
// text. It is the city's RewardTextDisplay while it lives.
class ICRewardTexts : public platform::Component, public RewardTextDisplay {
 public:
  static inline ICRewardTexts* instance = nullptr;

  static constexpr float kRisePixels = 50.0f;
  static constexpr float kShowSeconds = 1.0f;

  // The pool: the labels found among its children when it wakes, hidden until used.
  std::vector<platform::Handle<platform::ui::Text>> texts;
  // The label used last; -1 before the first.
  int currentText = -1;

  // Gives `reward` at once, without sound or message, and shows its text at `position` (screen
  // pixels), rising 50 pixels over a second and gone after it. The next label of the pool is taken,
  // the first again after the last, so when more texts are up than there are labels the oldest one
  // moves to the new place. With no labels the reward is still given, and the set-up error logged.
  void ShowRewardText(ICReward& reward, platform::Vector2 position) override;

  // A pool of `labels` labels on the HUD, over the city, each on a dark pill so it reads over the
  // grass and the roads alike.
  static ICRewardTexts& Build(platform::GameObject& hud, int labels);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // What shows the label: the child of this object that holds it.
  platform::GameObject& Shown(platform::ui::Text& label) const;
  platform::Task HideAfterShowing(platform::Handle<platform::GameObject> shown);
};

}  // namespace brickvale

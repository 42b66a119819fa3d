#pragma once

#include "platform/Component.h"

namespace platform::ui {

// Sizes its own object to what its layout group or graphic asks for: a scroll view's content grows
// with its list, a label's box with its text.
class ContentSizeFitter final : public Component {
 public:
  enum class Fit { Unconstrained, MinSize, PreferredSize };

  Fit horizontalFit() const { return _horizontal; }
  Fit verticalFit() const { return _vertical; }
  void SetFit(Fit horizontal, Fit vertical);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class Canvas;

  // Sets the object's size on the fitted axes.
  void Apply();

  Fit _horizontal = Fit::Unconstrained;
  Fit _vertical = Fit::Unconstrained;
};

}  // namespace platform::ui

#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace brickvale {

// A tier's unlock label: how many more researches open the tier, with the tier's block faded until
// then. It follows every research bought while it is shown. It sits on the tier's block, not on the
// label, since it hides the label once the tier is open.
class TierXUnlockText : public platform::Component {
 public:
  static constexpr float kLockedAlpha = 0.3f;

  platform::Handle<platform::ui::Text> UnlockText;
  platform::Handle<platform::ui::CanvasGroup> TierCanvasGroup;
  int32_t TierNumber = 0;

  void Setup(int32_t tierNumber, platform::ui::CanvasGroup* canvasGroup);
  void SetText();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Subscription _onUpgrade;
};

}  // namespace brickvale

#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform::ui {
class CanvasGroup;
class LayoutElement;
class Text;
}  // namespace platform::ui

namespace brickvale {

class TierXUnlockText;
class UpgradeElement;

// One tier's block of the common tab: its title, its unlock label and a cell for each of its
// researches, in display order.
class UpgradeTier : public platform::Component {
 public:
  // The block's height: a cell's worth per research and the title's band.
  static constexpr float kCellHeight = 170.0f;
  static constexpr float kTitleHeight = 50.0f;

  // The ready-made cells, in order; the block shows as many as the tier has researches.
  std::vector<platform::Handle<UpgradeElement>> _upgradeElements;
  platform::Handle<platform::ui::Text> _tierText;
  platform::Handle<TierXUnlockText> _tierXUnlockText;
  platform::Handle<platform::ui::CanvasGroup> _canvasGroup;
  platform::Handle<platform::ui::LayoutElement> _layoutElement;

  // Shows the current city's researches of `tier`. A tier with more researches than cells shows
  // the first ones and logs the shortfall.
  void SetupTier(int32_t tier);
};

}  // namespace brickvale

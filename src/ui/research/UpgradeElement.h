#pragma once

#include <cstdint>
#include <utility>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"

namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace tessel::ui {
class UISelectableEx;
}  // namespace tessel::ui

namespace brickvale {

class Upgrade;

// One research cell of the research panel: its picture, name, description, benefit, level and price,
// and the button that buys a level on a tap and keeps buying while it is held, faster and faster.
// The cell holds its research by ID and finds the live record each time, so the records a city load
// rebuilds are never read stale.
class UpgradeElement : public platform::Component {
 public:
  static constexpr double startUpgradeInterval = 0.25;
  static constexpr double minUpgradeInterval = 0.09;
  // Seconds between two refreshes of the button while the cell is shown.
  static constexpr double kRefreshSeconds = 0.25;
  // Canvas units between the name and the benefit on the cell's top line.
  static constexpr float kTopLineGap = 16.0f;

  platform::Handle<platform::ui::Text> _nameText;
  platform::Handle<platform::ui::Text> _desctiptionText;
  platform::Handle<platform::ui::Text> _benefitText;
  platform::Handle<platform::ui::Text> _costText;
  platform::Handle<platform::ui::Text> _levelText;
  platform::Handle<platform::ui::Image> _levelUtilizationBar;
  platform::Handle<platform::GameObject> _upgradeButton;
  platform::Handle<platform::GameObject> _completedImage;
  platform::Handle<platform::ui::Image> _buttonImage;
  platform::Handle<platform::ui::Image> _upgradeImage;
  platform::Handle<platform::GameObject> _lockedImage;
  platform::Handle<platform::ui::CanvasGroup> _canvasGroup;
  platform::Handle<tessel::ui::UISelectableEx> _uiSelectableExtension;
  // The top line the name (from its left) and the benefit (to its right) share, in the cell's canvas
  // units from its left edge; both labels hang from the cell's top-left corner.
  float _topLineLeft = 0.0f;
  float _topLineWidth = 0.0f;

  // The widths the name and the benefit get on a top line of `lineWidth`, from the widths they want:
  // each its own while both fit, the name taking what is left over; else both shrink by one factor,
  // so they read alike and never run into each other.
  static std::pair<float, float> SplitTopLine(float lineWidth, float nameWidth, float benefitWidth);

  // Binds the cell to a research (by its ID) and shows it.
  void Setup(const Upgrade& upgrade, bool isEpic);
  // Shows the bound research afresh; only a log line when none is bound.
  void SetUp();
  void SetButton();

  // The press detector's press, every frame while held, and release.
  void OnTapUpgrade();
  void OnHoldUpgrade();
  void OnReleaseUpgrade();

  // The live record of the bound research, or nullptr (none bound, or no research manager now).
  Upgrade* upgrade() const;
  bool isEpic() const { return _isEpicUpgrade; }
  int32_t upgradeId() const { return _upgradeId; }
  double currentUpgradeInterval() const { return _currentUpgradeInterval; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // One level: bought with money (common) or gold (epic), or refused with the refusal sound.
  void BuyLevel();
  // Lays the name and the benefit out on the top line for what they read now.
  void FitTopLine();
  platform::Task RefreshLoop();

  bool _isEpicUpgrade = false;
  int32_t _upgradeId = -1;
  double lastUpgrade = 0.0;
  double _currentUpgradeInterval = startUpgradeInterval;
  platform::TaskHandle _refresh;
  bool _refreshing = false;
  platform::Subscription _onPress;
  platform::Subscription _onHeld;
  platform::Subscription _onRelease;
  platform::Subscription _onCityLoaded;
};

}  // namespace brickvale

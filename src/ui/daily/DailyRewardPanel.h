#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "ui/panels/PanelBase.h"

namespace brickvale {

class DailyRewardElement;

// The whole sequence of daily gifts as day cells, in order; the player collects the available gift
// by tapping its cell. The cells are made once, when the panel starts, from the daily rewards asset.
class DailyRewardPanel : public PanelBase {
 public:
  static inline DailyRewardPanel* Instance = nullptr;

  // Makes the cell of day index `day` under the cells' parent.
  using CellTemplate = std::function<DailyRewardElement&(platform::GameObject& parent, int32_t day)>;
  CellTemplate _cellTemplate;
  platform::Handle<platform::GameObject> _cellsParent;

  const std::vector<platform::Handle<DailyRewardElement>>& Cells() const { return _cells; }

  // The panel with its close button, a grid of cells that scrolls when the sequence outgrows the card,
  // on the panels' `layer`.
  static DailyRewardPanel& Build(platform::GameObject& layer);
  // The cell of day index `day` as the panel makes them: named after the day ("DailyRewardDay1" is the
  // first day's tap target).
  static DailyRewardElement& BuildCell(platform::GameObject& parent, int32_t day);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<platform::Handle<DailyRewardElement>> _cells;
  platform::Subscription _onClose;
};

}  // namespace brickvale

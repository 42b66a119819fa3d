#pragma once

#include <string>
#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

namespace brickvale {

// The boost overview: every boost running now with its time left, and their combined factor.
// Refreshed when it opens and every second while it is open.
class BoostsInfoPanel : public PanelBase {
 public:
  static inline BoostsInfoPanel* Instance = nullptr;

  platform::Handle<platform::ui::Text> _text;

  static std::string Text();
  void Refresh();

  void Show() override;
  void Hide() override;
  void InstantHide() override;

  static BoostsInfoPanel& Build(platform::GameObject& layer);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task RefreshEverySecond();
  void StopRefreshing();

  platform::TaskHandle _refresher;
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale

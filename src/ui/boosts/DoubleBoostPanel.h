#pragma once

#include <vector>

#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "ui/panels/AdReadinessCheck.h"
#include "ui/panels/PanelBase.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The TV-ad doubler: a rewarded video doubles all profits for a while, and more videos stack up to
// five videos' worth of time. While shown it reads the doubler every second.
class DoubleBoostPanel : public PanelBase {
 public:
  static inline DoubleBoostPanel* Instance = nullptr;

  platform::Handle<platform::ui::Text> _firstLine;
  platform::Handle<platform::ui::Text> _secondLine;
  platform::Handle<platform::ui::Button> _button;
  platform::Handle<platform::ui::Text> _buttonText;

  // The texts and the button from the doubler now; waits for an ad when none is ready.
  void Setup();
  // The button: hides the panel and asks for a video.
  void Watch();
  // `success`: the video was watched to the end.
  void WatchResponse(bool success);

  void Show() override;
  void Hide() override;
  void InstantHide() override;

  static DoubleBoostPanel& Build(platform::GameObject& layer);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Task SetupEverySecond();
  // "Watch", or how many videos' worth is stacked; it reacts while fewer than five are.
  void ShowButton();
  void StopRefreshing();

  AdReadinessCheck _adReadiness;
  platform::TaskHandle _refresher;
  std::vector<platform::Subscription> _clicks;
};

}  // namespace brickvale

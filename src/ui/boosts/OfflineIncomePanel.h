#pragma once

#include <string>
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

// The offline earnings waiting after a return: how long the player was away, the money and the
// citizens earned, the offline quality, doubling by a rewarded video, and collecting. It is modal:
// another panel or a tap outside does not close it, only collecting does, or going to the background
// (which collects before the game saves, so the earnings are neither lost nor paid twice).
class OfflineIncomePanel : public PanelBase {
 public:
  static inline OfflineIncomePanel* Instance = nullptr;
  // Frames after a return from the background within which a video's answer is awaited.
  static constexpr int kAnswerFrames = 2;

  platform::Handle<platform::ui::Text> _moneyText;
  platform::Handle<platform::ui::Text> _peopleText;
  platform::Handle<platform::ui::Text> _awayForText;
  platform::Handle<platform::ui::Text> _offlineEarningsText;
  platform::Handle<platform::ui::Text> _offlineBirthsText;
  platform::Handle<platform::ui::Text> _doubleUpText;
  platform::Handle<platform::ui::Button> _button;    // doubling up
  platform::Handle<platform::ui::Text> _buttonText;  // collecting

  // A double-up video is playing: set only once the video has really started.
  bool WatchingAd() const { return _watchingAd; }

  // Fills the panel from the waiting reward and shows it.
  void OfflineManagerOnOnOfflineIncome();
  void DoubleUpClick();
  // `success`: the video was watched to the end.
  void WatchResponse(bool success);
  void Collect();
  // The help buttons: the help pop-up, popping in from the button tapped.
  void HelpEarnings(const platform::GameObject* from = nullptr);
  void HelpBirths(const platform::GameObject* from = nullptr);
  void HelpTime(const platform::GameObject* from = nullptr);

  // The help texts, from the offline manager, the research and the bank as they are now.
  static std::string HelpEarningsText();
  static std::string HelpBirthsText();
  static std::string HelpTimeText();

  // Modal: nothing closes it but Collect and going to the background.
  void Hide() override {}

  // The panel's card on the panels' layer.
  static OfflineIncomePanel& Build(platform::GameObject& layer);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  // Earnings collected by another way (a scenario's command, a test) leave nothing to show: the
  // panel closes rather than offer a reward that is gone.
  void Update() override;

 private:
  // Back from the background with a video said to be playing and no answer yet: a network that never
  // answers must not leave the reward unable to double or to be collected on the next pause.
  platform::Task ForgetUnansweredVideo();
  void CheckAdReadiness();
  void SetDoubleUpReacting();
  void GoingToBackground();

  bool _watchingAd = false;
  AdReadinessCheck _adReadiness;
  std::vector<platform::Subscription> _clicks;
  platform::Subscription _onOfflineIncome;
  platform::Subscription _onPausing;
};

}  // namespace brickvale

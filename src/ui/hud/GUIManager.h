#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The heads-up display over the city: money, gold, citizens, income per second, the promote button
// with its fill bar and the current city's flag; and the hub of the panel events that every panel,
// the curtain and the map objects follow. One per game, on the interface; its labels and buttons are
// set by the interface's builder before it wakes.
class GUIManager : public platform::Component {
 public:
  static inline GUIManager* Instance = nullptr;

  // A panel is opening (every other open panel closes itself on it), has closed, or is open.
  static inline platform::Event<> OnPanelShow;
  static inline platform::Event<> OnPanelHide;
  static inline platform::Event<> OnPanelActive;

  // Seconds between two refreshes of the income label.
  static constexpr double kIncomeRefreshSeconds = 0.5;
  // The name of the promote button's fill image, looked up when no bar is set.
  static constexpr const char* kGeneratedBarName = "generated_bar";

  platform::Handle<platform::ui::Image> cityFlagImage;
  platform::Handle<platform::ui::Text> moneyText;
  platform::Handle<platform::ui::Text> peopleCountText;
  platform::Handle<platform::ui::Text> goldText;
  platform::Handle<platform::ui::Text> earningsPerSecText;
  // Carries the NotificableObject badge of the parcels, raised here when a parcel arrives.
  platform::Handle<platform::GameObject> ParcelsButton;
  // The pointing hand of the tutorial.
  platform::Handle<platform::GameObject> FollowHand;
  // The promote button (with a tessel::ui::UISelectableEx) and its fill image.
  platform::Handle<platform::GameObject> _promotePanel;
  platform::Handle<platform::ui::Image> _promoteBar;
  // Opens the platform's leaderboards.
  platform::Handle<platform::ui::Button> _leaderboardsButton;

  // True while a panel is open: map objects ignore taps and reminders wait.
  // Both read PanelState, which the map reads too.
  bool SomePanelActive() const;
  // SomePanelActive as it was when this frame began, before any handler of this frame's taps changed
  // it: a tap is judged by the state it arrived in, whatever order its handlers run in.
  bool SomePanelActiveWhenFrameBegan() const;

  // A panel opens: SomePanelActive, the panel-in sound when anyone listens, and OnPanelShow.
  void FireOnPanelShow();
  void FireOnPanelHide();
  void FireOnPanelActive();
  // Closes every open panel (through OnPanelShow, which they all follow).
  void HideAllPanels();

  // The promote button: a press promotes once, holding repeats, letting go stops.
  void TapPromoteButton();
  void HoldPromoteButton();
  void ReleasePromoteButton();
  void PlayButtonTouchSound();
  void ShowLeaderboardsUi();

  // Every label and the flag afresh: after each city load.
  void SetupUI();
  void RefreshMoney();
  void RefreshGold();
  void RefreshPeople();
  void RefreshPromotion();
  // The income label now; nothing while a manager it reads is absent.
  void RefreshIncome();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The parcels button's badge shows a plain dot.
  void NotifyParcelsBadge();
  platform::Task IncomeRefresher();
  void SetSomePanelActive(bool active);
  void BindButtons();

  std::vector<platform::Subscription> _subscriptions;
};

}  // namespace brickvale

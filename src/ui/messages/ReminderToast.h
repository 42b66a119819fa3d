#pragma once

#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"

namespace platform::ui {
class Text;
}  // namespace platform::ui

namespace brickvale {

// A banner near the top of the screen for the local notifications delivered while the game is in the
// window (the ones that fell due while it was away come up as it returns): the title above the
// message, one reminder at a time, each for a few seconds. It stands just under the money bar, so
// the figures the player reads most stay in sight, and it waits while anything is over the game (a
// panel, a message card, a pop-up, a video, the loading overlay): it would cover a panel's title,
// or go by unseen. One showing when something comes over the game goes, and shows again after. It never takes
// a tap: the game goes on under it. The component sits on the banner's canvas; the banner is active while it
// shows.
class ReminderToast : public platform::Component {
 public:
  static inline ReminderToast* Instance = nullptr;
  static constexpr int kCanvasOrder = 40;
  static constexpr float kShowSeconds = 4.0f;
  // Between the money bar and the banner, in reference pixels.
  static constexpr float kGapUnderTopBar = 16.0f;

  static ReminderToast& Build();

  bool IsShowing() const;
  size_t Waiting() const { return _waiting.size(); }
  // Whether something over the game holds the next reminder back.
  static bool GameCovered();

 protected:
  void Awake() override { Instance = this; }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
  void Update() override;

 private:
  struct Shown {
    std::string title;
    std::string body;
  };

  std::deque<Shown> _waiting;
  Shown _showing;  // on the banner while it shows
  platform::Subscription _delivered;
  platform::Handle<platform::GameObject> _banner;
  platform::Handle<platform::ui::Text> _title;
  platform::Handle<platform::ui::Text> _body;
  float _shownFor = 0.0f;
};

}  // namespace brickvale

#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace brickvale {

// The tutorial's pointing hand of the interface: it jumps to an interface element, shows, and keeps
// its fingertip on the element every frame, so it follows a button that slides or a notification
// icon that moves up the column, its fingertip on the element's middle. A target that has been destroyed
// hides the hand. It sits on the interface's pulsing tap hand (HandArt), whose pivot is the fingertip;
// GUIManager holds its object as FollowHand.
class FollowHand : public platform::Component {
 public:
  // Over the HUD and the notification column, under the panels, which cover it when they open.
  static constexpr int kSortOrder = 6;
  // Reference pixels of the hand's picture.
  static constexpr float kSize = 150.0f;

  // The hand on a canvas of its own, kept across loads, hidden until shown.
  static FollowHand& Build();
  // The hand of the game's interface; null when there is none.
  static FollowHand* Of(const platform::GameObject* hand);

  void ShowHand(platform::GameObject& target);
  void HideHand();
  bool Shown() const;
  const platform::GameObject* Target() const { return _target.Get(); }

 protected:
  void LateUpdate() override;

 private:
  void Follow(const platform::GameObject& target);

  platform::Handle<platform::GameObject> _target;
};

}  // namespace brickvale

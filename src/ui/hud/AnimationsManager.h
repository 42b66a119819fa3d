#pragma once

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace platform {
class GameObject;
class Transform;
namespace ui {
class ScrollRect;
}  // namespace ui
}  // namespace platform

namespace brickvale {

// The movements every panel, info pop-up and the message toast share, so they all feel alike.
// Positions are screen pixels of the object's Transform (the pivot, for interface objects), and the
// distances come from the screen's size in pixels. Each preset returns true when it started a
// movement and false, doing nothing, when the object already is where the preset would take it: a
// show on an active object, a hide on an inactive one. Stateless; main thread only.
class AnimationsManager : public platform::Component {
 public:
  static inline AnimationsManager* Instance = nullptr;

  static constexpr float kPanelSeconds = 0.4f;
  static constexpr float kScrollPanelSeconds = 0.3f;
  static constexpr float kInfoSeconds = 0.3f;
  static constexpr float kToastSeconds = 0.4f;
  // How far, as a share of the screen's height, the toast travels in and out.
  static constexpr float kToastTravel = 0.7f;

  // Kills the panel's tweens, activates it one screen width left of `basePosition` and slides it to
  // `basePosition` (0.4 s, quadratic ease-out).
  bool ShowPanelFromLeft(platform::GameObject& panel, platform::Vector2 basePosition);
  // Kills the panel's tweens and slides it from where it is to one screen width right of
  // `basePosition` (0.4 s, quadratic ease-in), deactivating it at the end.
  bool HidePanelToRight(platform::GameObject& panel, platform::Vector2 basePosition);
  // Kills the panel's tweens, disables the scroll view, activates the panel one screen height above
  // `basePosition` and drops it there (0.3 s, back ease-out); the scroll view is enabled at the end.
  bool ShowPanelAndLockScroll(platform::GameObject& panel, platform::ui::ScrollRect& scroll,
                              platform::Vector2 basePosition);
  // Kills the panel's tweens, disables the scroll view and lifts the panel to one screen height above
  // `basePosition` (0.3 s, sine ease-in-out); at the end the panel is deactivated and the scroll view
  // enabled again.
  bool HidePanelAndLockScroll(platform::GameObject& panel, platform::ui::ScrollRect& scroll,
                              platform::Vector2 basePosition);
  // Kills the panel's tweens, activates it at local scale 0 on the local position `startPoint`, then
  // grows it to scale 1 while it travels to the local position `endPoint` (0.3 s each, quintic
  // ease-out). Local positions are relative to the parent's pivot, in the parent's units.
  bool ShowInfo(platform::GameObject& panel, platform::Vector2 startPoint, platform::Vector2 endPoint);
  // Activates the object 0.7 screen heights below `basePosition` and raises it there (0.4 s, quadratic
  // ease-out). Running tweens are left alone.
  bool ShowFromBottom(platform::Transform& transform, platform::Vector2 basePosition);
  // Raises the object from where it is to 0.7 screen heights above `basePosition` (0.4 s, quadratic
  // ease-in) and deactivates it at the end. Running tweens are left alone.
  bool HideToTop(platform::Transform& transform, platform::Vector2 basePosition);
  // The same downwards, to 0.7 screen heights below `basePosition`.
  bool HideToBottom(platform::Transform& transform, platform::Vector2 basePosition);

 protected:
  void Awake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance == this) Instance = nullptr;
  }
};

}  // namespace brickvale

/*
 * Moves panels, info boxes and toasts in and out with tweens. Each function first checks whether
 * the object is active and returns false without a change when there is nothing to do. Showing
 * activates the object, puts it at its starting point and moves it to its base position; the
 * slides out deactivate it only on completion. An object still on its way out therefore counts as
 * shown, and a show call is refused until it has gone.
 */
#include "ui/hud/AnimationsManager.h"

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollRect.h"

namespace brickvale {
namespace {

using platform::Ease;
using platform::Tweens;

float ScreenWidth() {
  return static_cast<float>(platform::Screen::width());
}
float ScreenHeight() {
  return static_cast<float>(platform::Screen::height());
}

// Changes x and y only; the depth stays as it was.
void PlaceAt(platform::Transform& transform, float x, float y) {
  transform.SetPosition({x, y, transform.Position().z});
}

// The completion deactivates through a handle: whatever else happened, it touches nothing destroyed.
std::function<void()> Deactivate(platform::GameObject& object) {
  platform::Handle<platform::GameObject> handle(object);
  return [handle] {
    if (handle) handle->SetActive(false);
  };
}

}  // namespace

bool AnimationsManager::ShowPanelFromLeft(platform::GameObject& panel, platform::Vector2 basePosition) {
  if (panel.activeSelf()) return false;
  // A tween left over from an earlier move would pull against the new one, or its completion could
  // switch the panel off again.
  Tweens::KillAll(panel);
  // Active first: an interface object that wakes now takes its placement, which must not undo ours.
  panel.SetActive(true);
  // Starts one screen width to the left: with a width of 1080 and a base x of 540 it starts at
  // -540, and HidePanelToRight ends at 1620.
  PlaceAt(panel.transform(), basePosition.x - ScreenWidth(), basePosition.y);
  Tweens::MoveX(panel.transform(), basePosition.x, kPanelSeconds).SetEase(Ease::OutQuad);
  return true;
}

bool AnimationsManager::HidePanelToRight(platform::GameObject& panel, platform::Vector2 basePosition) {
  if (!panel.activeSelf()) return false;
  Tweens::KillAll(panel);
  Tweens::MoveX(panel.transform(), basePosition.x + ScreenWidth(), kPanelSeconds)
      .SetEase(Ease::InQuad)
      .OnComplete(Deactivate(panel));
  return true;
}

bool AnimationsManager::ShowPanelAndLockScroll(platform::GameObject& panel, platform::ui::ScrollRect& scroll,
                                               platform::Vector2 basePosition) {
  if (panel.activeSelf()) return false;
  Tweens::KillAll(panel);
  // The list cannot be scrolled while its panel moves; the completion below unlocks it, through a
  // handle in case it is destroyed meanwhile.
  scroll.SetEnabled(false);
  panel.SetActive(true);
  PlaceAt(panel.transform(), basePosition.x, basePosition.y + ScreenHeight());
  platform::Handle<platform::ui::ScrollRect> locked(scroll);
  Tweens::MoveY(panel.transform(), basePosition.y, kScrollPanelSeconds)
      .SetEase(Ease::OutBack)
      .OnComplete([locked] {
        if (locked) locked->SetEnabled(true);
      });
  return true;
}

bool AnimationsManager::HidePanelAndLockScroll(platform::GameObject& panel, platform::ui::ScrollRect& scroll,
                                               platform::Vector2 basePosition) {
  if (!panel.activeSelf()) return false;
  // If the panel was still sliding in, this also drops the completion that would have unlocked the
  // scroll, so the slide out must unlock it itself.
  Tweens::KillAll(panel);
  scroll.SetEnabled(false);
  platform::Handle<platform::ui::ScrollRect> locked(scroll);
  Tweens::MoveY(panel.transform(), basePosition.y + ScreenHeight(), kScrollPanelSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete([locked, deactivate = Deactivate(panel)] {
        deactivate();
        if (locked) locked->SetEnabled(true);
      });
  return true;
}

bool AnimationsManager::ShowInfo(platform::GameObject& panel, platform::Vector2 startPoint,
                                 platform::Vector2 endPoint) {
  if (panel.activeSelf()) return false;
  Tweens::KillAll(panel);
  platform::Transform& transform = panel.transform();
  panel.SetActive(true);
  // Read once and used for both ends, so the box grows from nothing and travels without changing
  // depth.
  const float z = transform.LocalPosition().z;
  transform.SetLocalScale({0.0f, 0.0f, 0.0f});
  transform.SetLocalPosition({startPoint.x, startPoint.y, z});
  Tweens::Scale(transform, {1.0f, 1.0f, 1.0f}, kInfoSeconds).SetEase(Ease::OutQuint);
  Tweens::LocalMove(transform, {endPoint.x, endPoint.y, z}, kInfoSeconds).SetEase(Ease::OutQuint);
  return true;
}

bool AnimationsManager::ShowFromBottom(platform::Transform& transform, platform::Vector2 basePosition) {
  platform::GameObject& object = transform.gameObject();
  if (object.activeSelf()) return false;
  object.SetActive(true);
  // The distance is a share of the screen height, so a toast travels in proportion on any screen.
  PlaceAt(transform, basePosition.x, basePosition.y - kToastTravel * ScreenHeight());
  Tweens::MoveY(transform, basePosition.y, kToastSeconds).SetEase(Ease::OutQuad);
  return true;
}

bool AnimationsManager::HideToTop(platform::Transform& transform, platform::Vector2 basePosition) {
  platform::GameObject& object = transform.gameObject();
  if (!object.activeSelf()) return false;
  // Leaves upward, on past the base position in the direction ShowFromBottom came; HideToBottom
  // goes back the way it came.
  Tweens::MoveY(transform, basePosition.y + kToastTravel * ScreenHeight(), kToastSeconds)
      .SetEase(Ease::InQuad)
      .OnComplete(Deactivate(object));
  return true;
}

bool AnimationsManager::HideToBottom(platform::Transform& transform, platform::Vector2 basePosition) {
  platform::GameObject& object = transform.gameObject();
  if (!object.activeSelf()) return false;
  Tweens::MoveY(transform, basePosition.y - kToastTravel * ScreenHeight(), kToastSeconds)
      .SetEase(Ease::InQuad)
      .OnComplete(Deactivate(object));
  return true;
}

}  // namespace brickvale

/*
 * Runs the open and closed state of a sliding panel and keeps the spot where it comes to rest.
 * Show and Hide record the state through SetHidden, announce it through GUIManager and leave the
 * movement to AnimationsManager, or just switch the body on or off when there is none. While
 * enabled, the panel also listens for other panels opening and for taps. Both of those end in
 * Hide, which returns early when the panel is already hidden.
 */
#include "ui/panels/PanelBase.h"

#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/GestureEvents.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/audio/SfxManager.h"
#include "ui/hud/AnimationsManager.h"
#include "ui/hud/GUIManager.h"

namespace brickvale {

void PanelBase::OnEnable() {
  if (_startPosition.x == 0.0f && _startPosition.y == 0.0f) CaptureStartPosition();
  _onPanelShow = GUIManager::OnPanelShow.Subscribe([this] { Hide(); });
  _onSimpleTap = platform::GestureEvents::Shared().OnSimpleTap.Subscribe(
      [this](const platform::Gesture& gesture) { OnSimpleTap(gesture); });
}

void PanelBase::OnDisable() {
  _onPanelShow.Reset();
  _onSimpleTap.Reset();
}

// Works out where the body's pivot rests on screen, and notes the screen size so that Show can
// tell when the result is out of date.
void PanelBase::CaptureStartPosition(bool asDesigned) {
  if (!_panel) return;
  _capturedWidth = platform::Screen::width();
  _capturedHeight = platform::Screen::height();
  // The layout is brought up to date first, because the parent's rectangle is read below.
  if (auto* canvas = _panel->Root().GetComponent<platform::ui::Canvas>()) canvas->UpdateLayout();
  auto* rect = _panel->GetComponent<platform::ui::RectTransform>();
  platform::ui::RectTransform* parent = rect ? rect->ParentRect() : nullptr;
  if (!rect || !parent || _panel->activeInHierarchy()) {
    const platform::Vector3 position = _panel->transform().Position();
    _startPosition = {position.x, position.y};
    return;
  }
  // A closed panel is not laid out by its canvas: its pivot comes from its anchors in the parent's
  // rectangle, as the canvas would place it.
  if (!_designCaptured) {
    _designOffsetMin = rect->offsetMin();
    _designOffsetMax = rect->offsetMax();
    _designCaptured = true;
  }
  const platform::Vector2 offsetMin = asDesigned ? _designOffsetMin : rect->offsetMin();
  const platform::Vector2 offsetMax = asDesigned ? _designOffsetMax : rect->offsetMax();
  const platform::Rect area = parent->rect();
  const platform::Vector2 anchorMin = rect->anchorMin();
  const platform::Vector2 anchorMax = rect->anchorMax();
  // With a parent from x = -540, 1080 wide, both anchors at 0.5 and offsets of -450 and 450, low
  // is -450 and high is 450; a pivot of 0.5 then gives x = 0 in the parent's space.
  const platform::Vector2 low =
      platform::Vector2{area.x + anchorMin.x * area.width, area.y + anchorMin.y * area.height} + offsetMin;
  const platform::Vector2 high =
      platform::Vector2{area.x + anchorMax.x * area.width, area.y + anchorMax.y * area.height} + offsetMax;
  const platform::Vector2 pivot = rect->pivot();
  _startPosition =
      parent->LocalToScreen({low.x + pivot.x * (high.x - low.x), low.y + pivot.y * (high.y - low.y)});
}

void PanelBase::Show() {
  if (!_panel) return;
  // The body stays active while it slides out, so a call during that time also lands here, and
  // Hide returns at once.
  if (_panel->activeSelf()) {
    Hide();
    return;
  }
  if (_capturedWidth != platform::Screen::width() || _capturedHeight != platform::Screen::height())
    CaptureStartPosition(true);
  // Every open panel closes on this; this one is still hidden, so its own Hide does nothing.
  if (GUIManager::Instance) GUIManager::Instance->FireOnPanelShow();
  SetHidden(false);
  if (AnimationsManager::Instance) {
    AnimationsManager::Instance->ShowPanelFromLeft(*_panel, _startPosition);
  } else {
    _panel->SetActive(true);
  }
  if (GUIManager::Instance) GUIManager::Instance->FireOnPanelActive();
}

void PanelBase::Hide() {
  if (_hidden) return;
  // Set before the event is raised, so a listener that calls Hide again is stopped by the check
  // above.
  SetHidden(true);
  if (GUIManager::Instance) GUIManager::Instance->FireOnPanelHide();
  if (_panel) {
    if (AnimationsManager::Instance) {
      AnimationsManager::Instance->HidePanelToRight(*_panel, _startPosition);
    } else {
      _panel->SetActive(false);
    }
  }
  if (SfxManager::Instance) SfxManager::Instance->UIPanelOutAnimation.Play();
}

void PanelBase::HideToLeft() {
  PanelBase::Hide();
}

// Runs even when the panel is already hidden, because a panel that is sliding out is hidden but
// still active and moving.
void PanelBase::InstantHide() {
  SetHidden(true);
  if (_panel) {
    _panel->SetActive(false);
    platform::Tweens::KillAll(*_panel);
  }
  if (GUIManager::Instance) GUIManager::Instance->FireOnPanelHide();
}

void PanelBase::OnSimpleTap(const platform::Gesture& gesture) {
  if (gesture.isOverGui) return;
  // A panel the same tap has just opened was hidden when the tap arrived.
  if (HiddenWhenFrameBegan()) return;
  Hide();
}

// Keeps the value from before the frame's first change; later changes in that frame leave it
// alone. If Show runs in frame 50, a tap handled in frame 50 still reads hidden and is ignored,
// while one in frame 51 reads open and closes the panel.
void PanelBase::SetHidden(bool hidden) {
  const int64_t frame = platform::Time::frameCount();
  if (_changedFrame != frame) {
    _hiddenBeforeChange = _hidden;
    _changedFrame = frame;
  }
  _hidden = hidden;
}

bool PanelBase::HiddenWhenFrameBegan() const {
  return _changedFrame == platform::Time::frameCount() ? _hiddenBeforeChange : _hidden;
}

}  // namespace brickvale

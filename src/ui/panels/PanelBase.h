#pragma once

#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Vector2.h"

namespace platform {
struct Gesture;
}  // namespace platform

namespace brickvale {

// The contract of every full-size panel: at most one is open; a panel slides in from the left and out
// to the right; opening one closes whichever was open (the curtain stays up); its open button toggles
// it; a tap outside the interface closes it, a tap over the interface never does.
//
// A panel is closed (hidden, object inactive), opening, open, or closing (hidden, sliding out; the
// object goes inactive at the end). Subclasses set up their content in Show and Hide and then call
// the base; those that override OnEnable or OnDisable call the base first.
class PanelBase : public platform::Component {
 public:
  // The object that moves and is switched on and off; set by the builder before the panel wakes.
  platform::Handle<platform::GameObject> _panel;
  // The resting position in screen pixels; the zero vector means "not captured yet", so a panel that
  // rests exactly at (0, 0) captures it again each time it is enabled. Captured again when the panel
  // opens on a screen whose size has changed since (a resized window, a turned phone), as the pixels
  // it was measured in no longer hold.
  platform::Vector2 _startPosition;

  bool hidden() const { return _hidden; }

  // Opens the panel, or closes it when it is already active (its open button toggles it).
  virtual void Show();
  // Slides the panel out to the right with the panel-out sound; nothing while it is hidden.
  virtual void Hide();
  // The same as Hide: the panel leaves to the right too.
  virtual void HideToLeft();
  // Closed at once, with no movement and no sound (the app is going to the background).
  virtual void InstantHide();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // A simple tap anywhere: closes the open panel when it lands outside the interface. Judged by the
  // state the tap arrived in: the tap that opened this panel (a tap on a house, say) does not also
  // close it, whatever order the tap's handlers run in.
  void OnSimpleTap(const platform::Gesture& gesture);

 private:
  void SetHidden(bool hidden);
  bool HiddenWhenFrameBegan() const;
  // From the body's anchors and offsets, or its position while it is active. `asDesigned` measures
  // with the offsets the body had at the first capture: the slides write the body's position back
  // into its offsets, so once it has moved, its current offsets no longer say where it rests.
  void CaptureStartPosition(bool asDesigned = false);

  bool _hidden = true;
  // The screen's size when _startPosition was captured, and the body's offsets at the first capture.
  int _capturedWidth = 0;
  int _capturedHeight = 0;
  bool _designCaptured = false;
  platform::Vector2 _designOffsetMin;
  platform::Vector2 _designOffsetMax;
  bool _hiddenBeforeChange = true;  // _hidden before its first change in _changedFrame
  int64_t _changedFrame = -1;
  platform::Subscription _onPanelShow;
  platform::Subscription _onSimpleTap;
};

}  // namespace brickvale

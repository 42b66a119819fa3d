#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "platform/Task.h"
#include "platform/TaskScheduler.h"

namespace platform::ui {
class Image;
}  // namespace platform::ui

namespace brickvale {

// A wider touch area around the promote button for a while after each press, so a player tapping
// it quickly keeps hitting it even as the finger drifts: an invisible picture under the button that
// is switched on by a press and off ExtendEnabledTime seconds after the last one. It sits on the
// button and follows its presses.
class PromoteButtonExtendArea : public platform::Component {
 public:
  static constexpr double ExtendEnabledTime = 0.5;

  platform::Handle<platform::ui::Image> _extendImage;

  // A press of the promote button: the wider area comes on, for ExtendEnabledTime from now.
  void OnPromoteButtonPress();
  bool extended() const { return _extendImageEnabled; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Task KeepExtended();
  void SetExtended(bool extended);

  bool _extendImageEnabled = false;
  double _lastClicked = -ExtendEnabledTime;
  platform::TaskHandle _keep;
  platform::Subscription _onPress;
};

}  // namespace brickvale

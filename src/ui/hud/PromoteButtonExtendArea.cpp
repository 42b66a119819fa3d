/*
 * A press stamps the time and switches the picture on at once; a coroutine, alive only while the
 * component is enabled, compares that stamp with the clock each frame and switches the picture off
 * once the window has passed.
 */
#include "ui/hud/PromoteButtonExtendArea.h"

#include "platform/GameObject.h"
#include "platform/TaskWaits.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "ui/panels/UISelectableEx.h"

namespace brickvale {

void PromoteButtonExtendArea::Start() {
  SetExtended(false);
  if (auto* button = GetComponent<tessel::ui::UISelectableEx>()) {
    _onPress = button->OnButtonPress.Subscribe(
        [this](tessel::ui::UISelectableEx::PointerButton) { OnPromoteButtonPress(); });
  }
}

void PromoteButtonExtendArea::OnEnable() {
  _keep = StartCoroutine(KeepExtended());
}

void PromoteButtonExtendArea::OnDisable() {
  if (_keep) StopCoroutine(_keep);
  _keep = {};
}

void PromoteButtonExtendArea::OnPromoteButtonPress() {
  _lastClicked = platform::Time::time();
  SetExtended(true);
}

void PromoteButtonExtendArea::SetExtended(bool extended) {
  _extendImageEnabled = extended;
  if (platform::ui::Image* image = _extendImage.Get()) image->gameObject().SetActive(extended);
}

platform::Task PromoteButtonExtendArea::KeepExtended() {
  while (true) {
    // _lastClicked starts at -0.5, so even at time 0 the difference is 0.5, which is not below the
    // limit, and nothing shows before a first press.
    const bool extended = platform::Time::time() - _lastClicked < ExtendEnabledTime;
    if (extended != _extendImageEnabled) SetExtended(extended);
    co_await platform::NextFrame{};
  }
}

}  // namespace brickvale

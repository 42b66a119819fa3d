/*
 * Redraws the switch when its toggle's state differs from the one last painted. LateUpdate
 * compares the two every frame instead of listening for change events, which is how quiet changes
 * are caught too; Paint records what it has drawn.
 */
#include "ui/settings/ToggleSwitch.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/panels/UiPalette.h"

namespace brickvale {
namespace {

constexpr platform::Color kSwitchOff{0.72f, 0.66f, 0.60f, 1.0f};

}  // namespace

void ToggleSwitch::LateUpdate() {
  // _shownOn starts false, which looks the same as a painted "off"; _painted tells them apart, so
  // a toggle assigned after Start still gets its first painting.
  if (const platform::ui::Toggle* toggle = _toggle.Get(); toggle && (!_painted || toggle->isOn() != _shownOn))
    Paint();
}

void ToggleSwitch::Paint() {
  const platform::ui::Toggle* toggle = _toggle.Get();
  if (!toggle) return;
  const bool on = toggle->isOn();
  _painted = true;
  _shownOn = on;
  if (platform::ui::Image* track = _track.Get()) track->SetColor(on ? UiPalette::kGreen : kSwitchOff);
  // The knob and the word sit at opposite ends, each anchored to its end of the track.
  const platform::Vector2 knobEnd{on ? 1.0f : 0.0f, 0.5f};
  const platform::Vector2 wordEnd{on ? 0.0f : 1.0f, 0.5f};
  if (platform::ui::RectTransform* knob = _knob.Get()) {
    // Place sets the size along with the anchor and offset, so the current size is read first and
    // handed back unchanged.
    const platform::Vector2 size = knob->sizeDelta();
    knob->Place(knobEnd, {on ? -8.0f : 8.0f, 0.0f}, size);
  }
  if (platform::ui::Text* label = _label.Get()) {
    label->SetText(on ? kOnText : kOffText);
    const platform::Vector2 size = label->rectTransform().sizeDelta();
    label->rectTransform().Place(wordEnd, {on ? 18.0f : -18.0f, 0.0f}, size);
  }
}

}  // namespace brickvale

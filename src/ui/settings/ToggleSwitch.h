#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform::ui {
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace platform::ui

namespace brickvale {

// Paints an on/off toggle as a sliding switch: a green track with the knob at its right end while
// on, a grey one with the knob at its left end while off, and "ON" or "OFF" written on the free
// side. It follows the toggle however it changed, a finger or code setting it quietly.
class ToggleSwitch : public platform::Component {
 public:
  static constexpr const char* kOnText = "ON";
  static constexpr const char* kOffText = "OFF";

  platform::Handle<platform::ui::Toggle> _toggle;
  platform::Handle<platform::ui::Image> _track;
  platform::Handle<platform::ui::RectTransform> _knob;
  platform::Handle<platform::ui::Text> _label;

  // Shows the toggle's state now.
  void Paint();

 protected:
  void Start() override { Paint(); }
  void LateUpdate() override;

 private:
  bool _painted = false;
  bool _shownOn = false;
};

}  // namespace brickvale

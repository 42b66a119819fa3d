#pragma once

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/ui/Image.h"

namespace brickvale {

// A progress bar in the interface: its value is the fill amount of the foreground image.
class ZorvSlider : public platform::Component {
 public:
  // `foreground`: scene data, a filled image (a simple one ignores its fill amount).
  explicit ZorvSlider(platform::ui::Image& foreground) : _foreground(foreground) {}

  // 0 empty to 1 full, clamped; NaN counts as empty. Nothing happens once the image is gone.
  void SetValue(float value);
  // The fill shown; 0 without an image.
  float value() const;

 private:
  platform::Handle<platform::ui::Image> _foreground;
};

}  // namespace brickvale

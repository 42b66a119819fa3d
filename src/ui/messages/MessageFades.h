#pragma once

#include "platform/Color.h"

namespace platform {
class Transform;
namespace ui {
class Graphic;
}
}  // namespace platform

namespace brickvale {

// How the message card and the loading overlay bring a message in and out: colours fade, the text
// and the picture pop up from nothing. Both start from StopTweens, so a fade left over from the
// previous message can never switch the new one off when it ends.
class MessageFades {
 public:
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kPopSeconds = 0.4f;

  // Fades a graphic's colour to `to` (quadratic ease-out), switching it off at the end if asked.
  static void FadeTo(platform::ui::Graphic& graphic, platform::Color to, bool disableAtEnd);
  // Scales a transform up from nothing to its full size.
  static void PopIn(platform::Transform& transform);
  // Ends a graphic's colour tweens and its transform's pop.
  static void StopTweens(platform::ui::Graphic& graphic);
};

}  // namespace brickvale

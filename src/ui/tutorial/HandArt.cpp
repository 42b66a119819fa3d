/*
 * Builds a tutorial hand as a square image, sets its pivot and mirroring, and adds the pulse
 * component last, once the object is switched off.
 */
#include "ui/tutorial/HandArt.h"

#include <utility>

#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "ui/tutorial/HandAnimation.h"

namespace brickvale {

HandAnimation& HandArt::TapHand(platform::GameObject& parent, std::string name, platform::Vector2 anchor,
                                platform::Vector2 offset, float size, const char* sprite,
                                platform::Vector2 fingertip, bool mirrored) {
  platform::ui::Image& image = platform::ui::UiBuilder::CreateImage(
      parent, std::move(name), anchor, offset, {size, size}, platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, sprite);
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  image.rectTransform().SetPivot(fingertip);
  // Has to be in place before the hand is enabled, because HandAnimation::OnEnable takes the
  // mirroring from the sign of scale x.
  if (mirrored) image.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  // Switched off before HandAnimation is added, so the pulse starts only when a caller activates
  // the hand.
  image.gameObject().SetActive(false);
  return image.gameObject().AddComponent<HandAnimation>();
}

}  // namespace brickvale

/*
 * Creates the tutorial's pointing hand and keeps it over its target on the screen. Build() leaves
 * it inactive; Tutorial::ShowWorldHand() sets the point, drives the height and activates it, and
 * LateUpdate() turns the two into a screen position.
 */
#include "tutorial/WorldHand.h"

#include "foundation/DontDestroyOnLoad.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace brickvale {

WorldHand& WorldHand::Build() {
  platform::ui::Canvas& canvas = platform::ui::UiBuilder::CreateCanvas("TutorialCanvas", kSortOrder);
  canvas.gameObject().AddComponent<DontDestroyOnLoad>();
  platform::ui::Image& image = platform::ui::UiBuilder::CreateImage(
      canvas.gameObject(), "HandWorldImage", {0.5f, 0.5f}, {}, {170.0f, 170.0f},
      platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, "HandPointer");
  image.SetPreserveAspect(true);
  // The hand lies over things the player has to tap, so it must not catch the touch itself.
  image.SetRaycastTarget(false);
  // The fingertip is the bottom of the picture.
  image.rectTransform().SetPivot({0.5f, 0.0f});
  WorldHand& hand = image.gameObject().AddComponent<WorldHand>();
  image.gameObject().SetActive(false);
  return hand;
}

void WorldHand::LateUpdate() {
  const platform::Camera* camera = platform::Camera::main();
  auto* rect = GetComponent<platform::ui::RectTransform>();
  // Without a main camera the hand stays at its last position.
  if (!camera || !rect) return;
  // The height is added before the projection, so the bob is measured in the city and not in
  // pixels.
  const platform::Vector3 screen = camera->WorldToScreenPoint({point.x, point.y + height, point.z});
  rect->SetPosition({screen.x, screen.y});
}

}  // namespace brickvale

#include "tutorial/FollowHand.h"

#include "foundation/DontDestroyOnLoad.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"

namespace brickvale {

FollowHand& FollowHand::Build() {
  platform::ui::Canvas& canvas = platform::ui::UiBuilder::CreateCanvas("FollowHandCanvas", kSortOrder);
  canvas.gameObject().AddComponent<DontDestroyOnLoad>();
  platform::ui::Image& image = platform::ui::UiBuilder::CreateImage(
      canvas.gameObject(), "FollowHand", {0.5f, 0.5f}, {}, {150.0f, 150.0f},
      platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, "HandPointer");
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  // The fingertip is the bottom of the picture: the hand points down at the element.
  image.rectTransform().SetPivot({0.5f, 0.0f});
  FollowHand& hand = image.gameObject().AddComponent<FollowHand>();
  image.gameObject().SetActive(false);
  return hand;
}

FollowHand* FollowHand::Of(const platform::GameObject* hand) {
  return hand ? hand->GetComponent<FollowHand>() : nullptr;
}

void FollowHand::ShowHand(platform::GameObject& target) {
  _target = target;
  Follow(target);
  gameObject().SetActive(true);
}

void FollowHand::HideHand() {
  _target = {};
  gameObject().SetActive(false);
}

bool FollowHand::Shown() const {
  return gameObject().activeSelf();
}

void FollowHand::LateUpdate() {
  const platform::GameObject* target = _target.Get();
  if (!target || target->IsDestroyRequested()) {
    HideHand();
    return;
  }
  Follow(*target);
}

void FollowHand::Follow(const platform::GameObject& target) {
  auto* hand = GetComponent<platform::ui::RectTransform>();
  if (!hand) return;
  const platform::Vector3 at = target.transform().Position();
  platform::Vector2 tip{at.x, at.y};
  // The middle of its rectangle, from its pivot: an element just shown again may not have been laid
  // out on the screen yet, but its pivot and size stand.
  if (const auto* rect = target.GetComponent<platform::ui::RectTransform>()) {
    const platform::ui::Canvas* canvas = rect->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const platform::Rect local = rect->rect();
    tip.x += (local.x + 0.5f * local.width) * scale;
    tip.y += (local.y + 0.5f * local.height) * scale;
  }
  hand->SetPosition(tip);
}

}  // namespace brickvale

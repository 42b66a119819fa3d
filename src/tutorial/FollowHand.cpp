#include "tutorial/FollowHand.h"

#include "foundation/DontDestroyOnLoad.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuilder.h"
#include "ui/tutorial/HandAnimation.h"
#include "ui/tutorial/HandArt.h"

namespace brickvale {

FollowHand& FollowHand::Build() {
  platform::ui::Canvas& canvas = platform::ui::UiBuilder::CreateCanvas("FollowHandCanvas", kSortOrder);
  canvas.gameObject().AddComponent<DontDestroyOnLoad>();
  // The same pulsing hand as the promote control's, pointing down: its fingertip is the bottom of the
  // picture, where the hand touches the element.
  HandAnimation& pulse = HandArt::TapHand(canvas.gameObject(), "FollowHand", {0.5f, 0.5f}, {}, kSize,
                                          HandArt::kPointingDown, {0.5f, 0.0f}, false);
  return pulse.gameObject().AddComponent<FollowHand>();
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

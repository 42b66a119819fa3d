/*
 * Starts colour and scale tweens that run on after the call returns, and kills those still running
 * on a graphic and its object.
 */
#include "ui/messages/MessageFades.h"

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace brickvale {

void MessageFades::FadeTo(platform::ui::Graphic& graphic, platform::Color to, bool disableAtEnd) {
  platform::Tween fade = platform::Tweens::Color(graphic, to, kFadeSeconds).SetEase(platform::Ease::OutQuad);
  if (disableAtEnd) {
    // The graphic may be gone before the tween ends, so the callback checks a handle instead of
    // using the reference.
    platform::Handle<platform::ui::Graphic> target(graphic);
    fade.OnComplete([target] {
      if (auto* g = target.Get()) g->SetEnabled(false);
    });
  }
}

void MessageFades::PopIn(platform::Transform& transform) {
  transform.SetLocalScale({0.0f, 0.0f, 0.0f});
  platform::Tweens::Scale(transform, {1.0f, 1.0f, 1.0f}, kPopSeconds).SetEase(platform::Ease::OutQuad);
}

void MessageFades::StopTweens(platform::ui::Graphic& graphic) {
  platform::Tweens::KillAll(graphic);
  platform::Tweens::KillAll(graphic.gameObject());
}

}  // namespace brickvale

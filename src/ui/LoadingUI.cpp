#include "ui/LoadingUI.h"

#include "economy/CityManager.h"
#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace brickvale {
namespace {

using platform::Ease;
using platform::Tweens;

// Fades a graphic to `color`, switching it off at the end.
template <typename Graphic>
void FadeOutAndDisable(Graphic& graphic, platform::Color color, float seconds) {
  platform::Handle<Graphic> handle(graphic);
  Tweens::Color(graphic, color, seconds).OnComplete([handle] {
    if (handle) handle->SetEnabled(false);
  });
}

// A graphic's colour tweens and its transform's pop: a fade left over from the last message would
// otherwise switch the new one off when it ends.
void KillTweens(platform::ui::Graphic& graphic) {
  Tweens::KillAll(graphic);
  Tweens::KillAll(graphic.gameObject());
}

void PopIn(platform::Transform& transform, float seconds) {
  transform.SetLocalScale({0.0f, 0.0f, 0.0f});
  Tweens::Scale(transform, {1.0f, 1.0f, 1.0f}, seconds).SetEase(Ease::OutQuad);
}

}  // namespace

void LoadingUI::Awake() {
  Instance = this;
  // Covered from the start, so the first city appears from under it like every later one.
  ShowLoadingMessage(MessageObject());
  _cityLoaded = CityManager::CityLoaded.Subscribe([this] { HideLoadingMessage(); });
}

void LoadingUI::OnDestroy() {
  _cityLoaded.Reset();
  if (Instance == this) Instance = nullptr;
}

void LoadingUI::ShowLoadingMessage(const MessageObject& messageObject) {
  if (_text) {
    KillTweens(*_text);
    if (messageObject.Message.empty()) {
      _text->SetEnabled(false);
    } else {
      _text->SetText(messageObject.Message);
      _text->SetColor(_textNotVisible);
      _text->SetEnabled(true);
      Tweens::Color(*_text, _textVisible, kFadeSeconds).SetEase(Ease::OutQuad);
      PopIn(_text->transform(), kScaleSeconds);
    }
  }
  if (_image) {
    KillTweens(*_image);
    if (messageObject.Image.empty()) {
      _image->SetEnabled(false);
    } else {
      _image->SetSprite(messageObject.Image);
      _image->SetEnabled(true);
      Tweens::Color(*_image, _textVisible, kFadeSeconds).SetEase(Ease::OutQuad);
      PopIn(_image->transform(), kScaleSeconds);
    }
  }
  if (messageObject.SfxSound) messageObject.SfxSound->Play();
  if (_curtain) {
    Tweens::KillAll(*_curtain);
    _curtain->SetEnabled(true);
    Tweens::Color(*_curtain, _curtainVisible, kFadeSeconds);
  }
}

void LoadingUI::HideLoadingMessage() {
  if (_text) {
    KillTweens(*_text);
    FadeOutAndDisable(*_text, _textNotVisible, kFadeSeconds);
  }
  if (_curtain) {
    Tweens::KillAll(*_curtain);
    Tweens::Color(*_curtain, _curtainNotVisible, kFadeSeconds);
  }
  if (_image) {
    KillTweens(*_image);
    FadeOutAndDisable(*_image, _textNotVisible, kFadeSeconds);
  }
  // The city shows at once; only the words and the flag linger as they fade.
  if (_curtain) _curtain->SetEnabled(false);
}

}  // namespace brickvale

/*
 * Covers the screen with a curtain, a text and a picture, and uncovers it when
 * CityManager::CityLoaded fires. Showing and hiding can interrupt each other, so both stop an
 * element's running tweens before starting its next fade. A part whose handle is unset is skipped.
 */
#include "ui/loading/LoadingUI.h"

#include "economy/CityManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/messages/MessageFades.h"

namespace brickvale {

void LoadingUI::Awake() {
  Instance = this;
  // Covered from the start, so the first city appears from under it like every later one.
  ShowLoadingMessage(MessageObject());
  _cityLoaded = CityManager::CityLoaded.Subscribe([this] { HideLoadingMessage(); });
}

void LoadingUI::OnDestroy() {
  // The handler captures this, so the subscription ends before the overlay goes.
  _cityLoaded.Reset();
  if (Instance == this) Instance = nullptr;
}

void LoadingUI::ShowLoadingMessage(const MessageObject& messageObject) {
  if (_text) {
    MessageFades::StopTweens(*_text);
    if (messageObject.Message.empty()) {
      // Hides the label so the previous message does not stay on screen.
      _text->SetEnabled(false);
    } else {
      _text->SetText(messageObject.Message);
      // Starts transparent, so the words fade in even if the last message was still visible.
      _text->SetColor(_textNotVisible);
      _text->SetEnabled(true);
      MessageFades::FadeTo(*_text, _textVisible, false);
      MessageFades::PopIn(_text->transform());
    }
  }
  if (_image) {
    MessageFades::StopTweens(*_image);
    if (messageObject.Image.empty()) {
      _image->SetEnabled(false);
    } else {
      _image->SetSprite(messageObject.Image);
      _image->SetEnabled(true);
      MessageFades::FadeTo(*_image, _imageVisible, false);
      MessageFades::PopIn(_image->transform());
    }
  }
  if (messageObject.SfxSound) messageObject.SfxSound->Play();
  if (_curtain) {
    MessageFades::StopTweens(*_curtain);
    // HideLoadingMessage disables the curtain, so each showing has to enable it again.
    _curtain->SetEnabled(true);
    MessageFades::FadeTo(*_curtain, _curtainVisible, false);
  }
}

void LoadingUI::HideLoadingMessage() {
  if (_text) {
    MessageFades::StopTweens(*_text);
    MessageFades::FadeTo(*_text, _textNotVisible, true);
  }
  if (_curtain) {
    MessageFades::StopTweens(*_curtain);
    MessageFades::FadeTo(*_curtain, _curtainNotVisible, false);
  }
  if (_image) {
    MessageFades::StopTweens(*_image);
    MessageFades::FadeTo(*_image, _imageNotVisible, true);
  }
  // The city shows at once; only the words and the flag linger as they fade.
  if (_curtain) _curtain->SetEnabled(false);
}

}  // namespace brickvale

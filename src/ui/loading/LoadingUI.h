#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Subscription.h"
#include "progression/MessageObject.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace brickvale {

// The overlay that covers the screen while a city loads: a full-screen curtain with a message (the
// next city's name and flag). It starts covered, so the very first city appears from under it too,
// and uncovers as soon as a city's managers have started.
class LoadingUI : public platform::Component {
 public:
  static inline LoadingUI* Instance = nullptr;

  // Set by the builder before the overlay wakes.
  platform::Handle<platform::ui::Image> _curtain;
  platform::Handle<platform::ui::Text> _text;
  platform::Handle<platform::ui::Image> _image;
  platform::Color _curtainVisible{0.99f, 0.93f, 0.82f, 1.0f};
  platform::Color _curtainNotVisible{0.99f, 0.93f, 0.82f, 0.0f};
  platform::Color _textVisible{0.36f, 0.22f, 0.13f, 1.0f};
  platform::Color _textNotVisible{0.36f, 0.22f, 0.13f, 0.0f};
  // The picture (a city's flag) keeps its own colours: untinted, only faded.
  platform::Color _imageVisible{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Color _imageNotVisible{1.0f, 1.0f, 1.0f, 0.0f};

  // Covers the screen and shows the message: its text (none when empty), its picture (none when
  // unset) and its sound.
  void ShowLoadingMessage(const MessageObject& messageObject);
  // The curtain goes at once; the text and the picture fade out.
  void HideLoadingMessage();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Subscription _cityLoaded;
};

}  // namespace brickvale

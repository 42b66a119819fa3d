#pragma once

#include <string>

#include "foundation/SingletonManager.h"
#include "platform/Color.h"
#include "platform/Handle.h"
#include "platform/TaskScheduler.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

namespace tessel {

// The framework's fading text box: a plain label over a background that shows at full strength and
// fades out over SHOW_TIME_MAX seconds. A service of the framework (made on first request); the one
// that lies in the interface with a "Text" label and a "Bkg" background is the one that is found.
class MessageBox : public SingletonManager<MessageBox> {
 public:
  static constexpr const char* kClassName = "MessageBox";
  static constexpr float SHOW_TIME_MAX = 2.0f;

  // Shows the text at once and restarts the fade from full strength. `delay` is accepted for the
  // framework's callers and has no effect. Without a label or a background nothing is shown.
  void Show(const std::string& text, float delay);

  bool showing() const { return _showing; }

  static constexpr int kCanvasOrder = 25;

  // Builds the box on its own kept canvas: a rounded dark background "Bkg" with a light label
  // "Text", low on the screen above the promote button. It stays hidden until shown.
  static MessageBox& Build();

 protected:
  bool OnInitialize() override;

 private:
  platform::Task Fade();

  platform::Handle<platform::ui::Text> _text;
  platform::Color _textBackgroundColor;
  platform::Handle<platform::ui::Image> _background;
  platform::Color _backgroundColor;
  bool _showing = false;
  platform::TaskHandle _fade;
};

}  // namespace tessel

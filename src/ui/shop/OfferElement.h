#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Handle.h"

namespace platform::ui {
class Image;
class LayoutElement;
class Text;
}  // namespace platform::ui

namespace brickvale {

// One line of what an offer holds: a picture and one text (the short form), or a picture with a
// title over a description (the long form), each with an optional count such as "(2)".
class OfferElement : public platform::Component {
 public:
  static constexpr float kShortHeight = 70.0f;
  static constexpr float kLongHeight = 100.0f;

  platform::Handle<platform::ui::Image> _image;
  platform::Handle<platform::ui::Text> _main;
  platform::Handle<platform::ui::Text> _count;
  platform::Handle<platform::ui::Text> _title;
  platform::Handle<platform::ui::Text> _description;
  platform::Handle<platform::ui::LayoutElement> _layoutElement;

  // The short form: `desc` as the line's one text.
  void Setup(std::string img, std::string desc, std::optional<int32_t> count = std::nullopt);
  // The long form: a title over a description.
  void Setup(std::string img, std::string title, std::string desc, std::optional<int32_t> count);

 private:
  // Shows the line at `height` with its picture and count; `longForm` picks the texts shown.
  void Show(float height, std::string img, std::optional<int32_t> count, bool longForm);
};

}  // namespace brickvale

#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Vector2.h"

namespace brickvale {

// The city's name spelt in bricks at the edge of the map. It reads the name when it starts, so a
// new city scene shows its own; the letters are drawn by a MeshRenderer on the same object.
class CityName : public platform::Component {
 public:
  static constexpr float kLetterHeight = 4.8f;
  static constexpr float kLetterDepth = 1.2f;
  // The scale a word `width` wide and `height` tall (to the top of its tallest letter) is drawn at:
  // a long one is scaled down until the word and its shadow beside it fit between the interface's
  // side columns in the opening view.
  static float ScaleFor(float width, float height);
  // How wide and how tall `text` stands as the label draws it, in world units; no width and the
  // letters' height when the font is missing.
  static platform::Vector2 DrawnSize(std::string_view text);

  // What the label spells: empty until it has started in a city.
  const std::string& text() const { return _text; }

 protected:
  void Start() override;

 private:
  std::string _text;
};

}  // namespace brickvale

#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace brickvale {

// The city's name spelt in bricks at the edge of the map. It reads the name when it starts, so a
// new city scene shows its own; the letters are drawn by a MeshRenderer on the same object.
class CityName : public platform::Component {
 public:
  static constexpr float kLetterHeight = 4.8f;
  static constexpr float kLetterDepth = 1.2f;
  // The widest the word is drawn, in world units: a longer name is scaled down to it, so the whole
  // name fits between the interface's side columns in the opening view.
  static constexpr float kMaxWidth = 22.0f;

  // The scale a word `width` wide is drawn at.
  static float ScaleFor(float width) { return width > kMaxWidth ? kMaxWidth / width : 1.0f; }
  // How tall `text` stands as the label draws it, in world units; the letters' height when the
  // font is missing.
  static float DrawnHeight(std::string_view text);

  // What the label spells: empty until it has started in a city.
  const std::string& text() const { return _text; }

 protected:
  void Start() override;

 private:
  std::string _text;
};

}  // namespace brickvale

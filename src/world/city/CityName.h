#pragma once

#include <string>

#include "platform/Component.h"

namespace brickvale {

// The city's name spelt in bricks at the edge of the map. It reads the name when it starts, so a
// new city scene shows its own; the letters are drawn by a MeshRenderer on the same object.
class CityName : public platform::Component {
 public:
  static constexpr float kLetterHeight = 4.8f;
  static constexpr float kLetterDepth = 1.2f;

  // What the label spells: empty until it has started in a city.
  const std::string& text() const { return _text; }

 protected:
  void Start() override;

 private:
  std::string _text;
};

}  // namespace brickvale

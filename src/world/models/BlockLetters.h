#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Mesh.h"

namespace brickvale {

// A word spelt in toy bricks: the letters of the interface's bold face drawn at a coarse size, each
// filled pixel a brick, neighbouring bricks merged into blocks so a city name costs a few hundred
// boxes. The word stands on the origin, centred along x, its face towards -z, `letterHeight` tall
// from the baseline. Empty when the text has no glyph the font can draw (or the font is missing).
class BlockLetters {
 public:
  static constexpr int kPixelsPerLetter = 16;  // bricks from the baseline to the top of a capital

  static std::shared_ptr<const platform::Mesh> Build(std::string_view text, float letterHeight, float depth);
};

}  // namespace brickvale

#include "world/models/BlockLetters.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/MeshBuilder.h"
#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"
#include "world/models/Palette.h"

namespace brickvale {

using platform::Vector3;
using platform::ui::Font;
using platform::ui::FontFace;
using platform::ui::GlyphBitmap;

namespace {

// A capital of DejaVu Sans Bold is about 0.73 of its pixel size tall.
constexpr int kPixelSize = static_cast<int>(BlockLetters::kPixelsPerLetter / 0.73f + 0.5f);
// Coverage from which a pixel counts as filled: half, so strokes keep their weight.
constexpr uint8_t kFilled = 128;

// The letters take the bright tints in turn, as a child's bricks would; pearl is too close to the
// sidewalks to stand out, so it is left out.
constexpr platform::Color kLetterColours[] = {
    Palette::kVariants[0], Palette::kVariants[1], Palette::kVariants[2], Palette::kVariants[3],
    Palette::kVariants[4], Palette::kVariants[5], Palette::kVariants[7]};

struct Block {
  int column = 0;  // in bricks from the glyph's left edge
  int row = 0;     // in bricks from the glyph's bottom row
  int width = 0;
  int height = 0;
};

// Covers the filled pixels of one glyph with as few rectangles as a greedy sweep finds: the longest
// run of a row, grown downwards while every row below repeats it.
std::vector<Block> MergeIntoBlocks(const platform::Image& pixels) {
  const int w = pixels.width, h = pixels.height;
  std::vector<bool> used(static_cast<size_t>(w) * static_cast<size_t>(h), false);
  auto filled = [&](int x, int y) {
    return pixels.Pixel(x, y)[3] >= kFilled && !used[static_cast<size_t>(y) * static_cast<size_t>(w) + x];
  };
  std::vector<Block> blocks;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!filled(x, y)) continue;
      int runEnd = x;
      while (runEnd + 1 < w && filled(runEnd + 1, y)) ++runEnd;
      int bottom = y;
      auto rowRepeats = [&](int row) {
        for (int i = x; i <= runEnd; ++i) {
          if (!filled(i, row)) return false;
        }
        return true;
      };
      while (bottom + 1 < h && rowRepeats(bottom + 1)) ++bottom;
      for (int row = y; row <= bottom; ++row) {
        for (int i = x; i <= runEnd; ++i) used[static_cast<size_t>(row) * static_cast<size_t>(w) + i] = true;
      }
      // Image rows run from the top; blocks count from the bottom.
      blocks.push_back({x, h - 1 - bottom, runEnd - x + 1, bottom - y + 1});
    }
  }
  return blocks;
}

struct PlacedGlyph {
  GlyphBitmap bitmap;
  float penX = 0.0f;
};

}  // namespace

std::shared_ptr<const platform::Mesh> BlockLetters::Build(std::string_view text, float letterHeight,
                                                          float depth) {
  const Font* font = Font::Get(FontFace::Bold);
  if (!font) return nullptr;

  std::vector<PlacedGlyph> glyphs;
  float pen = 0.0f;
  char32_t previous = 0;
  int lowestRow = 0;  // descenders reach below the baseline
  for (char32_t codepoint : platform::ui::RichText::DecodeUtf8(text)) {
    if (previous) pen += font->Kerning(previous, codepoint, kPixelSize);
    previous = codepoint;
    auto bitmap = font->Rasterize(codepoint, kPixelSize);
    if (!bitmap) continue;
    lowestRow = std::min(lowestRow, bitmap->bearingY - bitmap->pixels.height);
    const float advance = bitmap->advance;
    if (bitmap->pixels.width > 0 && bitmap->pixels.height > 0) glyphs.push_back({std::move(*bitmap), pen});
    pen += advance;
  }
  if (glyphs.empty()) return nullptr;

  const float brick = letterHeight / static_cast<float>(kPixelsPerLetter);
  const float halfWidth = pen * 0.5f;
  platform::MeshBuilder builder;
  size_t letter = 0;
  for (const PlacedGlyph& glyph : glyphs) {
    builder.SetColor(kLetterColours[letter++ % std::size(kLetterColours)]);
    // Rows above the word's lowest pixel, so the word stands on the ground with its descenders.
    const int bottomRow = glyph.bitmap.bearingY - glyph.bitmap.pixels.height - lowestRow;
    for (const Block& block : MergeIntoBlocks(glyph.bitmap.pixels)) {
      const float left = glyph.penX + static_cast<float>(glyph.bitmap.bearingX + block.column) - halfWidth;
      const float bottom = static_cast<float>(bottomRow + block.row);
      builder.Box({(left + static_cast<float>(block.width) * 0.5f) * brick,
                   (bottom + static_cast<float>(block.height) * 0.5f) * brick, 0.0f},
                  {static_cast<float>(block.width) * brick, static_cast<float>(block.height) * brick, depth});
    }
  }
  return builder.Build("BlockLetters");
}

}  // namespace brickvale

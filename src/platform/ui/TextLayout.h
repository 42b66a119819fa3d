#pragma once

#include <vector>

#include "platform/Color.h"
#include "platform/Rect.h"
#include "platform/Vector2.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiAtlas.h"

namespace platform::ui {

enum class VerticalAlign { Top, Middle, Bottom };

// How a block of text is set into its rectangle.
struct TextLayoutSettings {
  // The rectangle in screen pixels, y up (lower-left corner and size), as the canvas computes it.
  platform::Rect rect;
  // Screen pixels per canvas unit (the canvas scale): run sizes are multiplied by it and rounded to
  // whole pixels, so glyphs are rasterised at the size they are shown.
  float pixelsPerUnit = 1.0f;
  bool wrap = true;
  VerticalAlign verticalAlign = VerticalAlign::Top;
  // Multiplies the font's line height.
  float lineSpacing = 1.0f;
  // Best fit: the largest scale of every run's size in [minSize/baseSize, maxSize/baseSize] whose
  // layout fits the rectangle, found in whole pixels. Off when autoSize is false.
  bool autoSize = false;
  float baseSize = 0.0f;
  float minSize = 0.0f;
  float maxSize = 0.0f;
};

// One textured quad of the laid-out text, in screen pixels (y up).
struct TextQuad {
  platform::Rect rect;
  AtlasRect uv;
  platform::Color color;
  bool baseColor = true;  // untagged text: `color` is the base colour, to be replaced by the label's
};

struct TextLine {
  float baseline = 0.0f;  // screen y of the baseline
  float left = 0.0f;      // screen x where the line starts after alignment
  float width = 0.0f;     // pixels from the first to the end of the last element
  float height = 0.0f;    // the tallest size on the line times the spacing
  size_t firstQuad = 0;   // quads of this line: [firstQuad, firstQuad + quadCount)
  size_t quadCount = 0;
};

struct TextLayoutResult {
  std::vector<TextQuad> quads;
  std::vector<TextLine> lines;
  // The extent of the text in screen pixels (the widest line, the sum of line heights).
  float width = 0.0f;
  float height = 0.0f;
  // The scale that best fit chose (1 without auto-size).
  float sizeScale = 1.0f;
  // The atlas epoch the quads' UVs belong to; rebuild when UiAtlas::epoch() differs.
  uint64_t atlasEpoch = 0;
  // The text did not fit (too high, or too wide without wrapping); it is laid out anyway.
  bool overflow = false;
  // A word wider than its line was broken between characters.
  bool splitWord = false;
};

// Line breaking and alignment. Lines break at '\n', and at spaces when wrapping; a word wider than the
// line breaks between characters. Each line takes the alignment of its first element; inline sprites
// advance the pen like a character of their size; a larger size on a line makes the line taller.
// Best fit takes the largest size that fits without breaking a word, and only when no size does,
// the largest that fits at all.
// A missing glyph is drawn as U+FFFD (or '?', or left out).
class TextLayout {
 public:
  static TextLayoutResult Layout(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                                 UiAtlas& atlas);
  // The size the text wants in screen pixels: unwrapped width, or the height when wrapped to `width`.
  static platform::Vector2 PreferredSize(const std::vector<RichTextRun>& runs, float pixelsPerUnit,
                                         float lineSpacing, UiAtlas& atlas, float wrapWidth = 0.0f);
};

}  // namespace platform::ui

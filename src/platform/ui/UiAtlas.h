#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Color.h"
#include "platform/render/Image.h"
#include "platform/ui/Font.h"

namespace platform::ui {

struct IconEntry;

// A place in the atlas: texture coordinates for drawing and the pixel rectangle they came from.
// UVs run from the top-left of the atlas image (v down, as the image rows are stored).
struct AtlasRect {
  float u0 = 0.0f;
  float v0 = 0.0f;
  float u1 = 0.0f;
  float v1 = 0.0f;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
};

// A picture to draw in a rectangle: a shape, an icon or an emoji. `border` is the 9-slice margin in
// atlas pixels (left, bottom, right, top); drawn 1:1 in screen pixels it keeps the corners round at
// any size. Icons and emojis have no border and fill a square cell of the requested pixel size.
struct AtlasSprite {
  AtlasRect rect;
  int borderLeft = 0;
  int borderBottom = 0;
  int borderRight = 0;
  int borderTop = 0;

  bool Sliced() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
};

// A rasterised glyph. Pixel metrics are at the size it was asked for: the bitmap's top-left lies
// `bearingX` right of the pen and `bearingY` above the baseline; `advance` moves the pen.
// A space has an empty rect and an advance. `colored` glyphs (emojis) carry their own colours and are
// drawn with white vertex colour; the others are white with coverage in alpha, tinted by the text.
struct AtlasGlyph {
  AtlasRect rect;
  int bearingX = 0;
  int bearingY = 0;
  float advance = 0.0f;
  bool colored = false;
};

enum class ShapeKind {
  RoundedRect,  // a square with round corners of the given radius; sliced it makes a rounded box
  Circle,       // a disc of the given radius; sliced it makes a pill
};

// The one RGBA texture that every interface quad samples: a white pixel for plain colour, shapes,
// icons, emojis and text glyphs, packed in shelves and added on first use. Main thread only.
//
// Two counters tell users what changed:
//  - version() bumps whenever pixels change (a new entry, growth, a clear): renderers re-upload.
//  - epoch() bumps when earlier look-ups became invalid (the atlas grew, so every UV changed, or it
//    filled up at its cap and was cleared): whoever keeps quads built from look-ups rebuilds them.
// When a new entry does not fit, the atlas doubles up to its maximum side; at the maximum it is
// cleared and refilled with what is asked for from then on.
class UiAtlas {
 public:
  explicit UiAtlas(int initialSize = 512, int maxSize = 4096);

  // The atlas the game's canvas and renderers share.
  static UiAtlas& Default();

  const platform::Image& image() const { return _image; }
  uint64_t version() const { return _version; }
  uint64_t epoch() const { return _epoch; }
  int size() const { return _image.width; }
  int maxSize() const { return _maxSize; }

  // The centre of a small white block: sample it for flat colour (bilinear filtering stays white).
  AtlasRect WhitePixel();
  // A white shape with anti-aliased edges; the radius is in pixels (at least 1, at most 256).
  AtlasSprite Shape(ShapeKind kind, int radiusPixels);
  // A sprite by its name in the icon sheet (the game's sprite names, e.g. "Money", "ButtonSmallYellow")
  // or by an emoji written as its UTF-8 text (e.g. an entry of the emoji lists). `pixelSize` is the
  // height it is drawn at on screen; icons are rasterised at that size, rounded to whole pixels;
  // button shapes take a corner radius of a fifth of it. Nullopt (and a log line once) for an unknown name.
  std::optional<AtlasSprite> Sprite(std::string_view name, int pixelSize);
  // The icon of `<sprite=N>`; nullopt for an index the sheet does not use.
  std::optional<AtlasSprite> Icon(int index, int pixelSize);
  // A glyph of a font face at a whole pixel size (1..512). Nullopt when the face is not installed or
  // lacks the codepoint; callers fall back to U+FFFD or '?'.
  std::optional<AtlasGlyph> Glyph(FontFace face, char32_t codepoint, int pixelSize);
  // A colour emoji scaled into a square of `pixelSize`; nullopt when the emoji font lacks it.
  std::optional<AtlasGlyph> Emoji(char32_t codepoint, int pixelSize);

  // Counts of what is cached, for tests and the debug overlay.
  size_t GlyphCount() const { return _glyphs.size(); }

 private:
  using GlyphKey = std::tuple<int, char32_t, int>;  // face, codepoint, pixel size
  using ShapeKey = std::tuple<int, int>;            // kind, radius
  using SpriteKey = std::tuple<std::string, int>;   // name, pixel size

  struct Placed {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  struct CachedGlyph {
    Placed place;
    int bearingX = 0;
    int bearingY = 0;
    float advance = 0.0f;
    bool colored = false;
  };
  struct CachedSprite {
    Placed place;
    int border = 0;
  };

  // Finds room for a w x h block (plus padding), growing or clearing the atlas; returns where.
  std::optional<Placed> Allocate(int width, int height);
  void CopyIn(const Placed& place, const platform::Image& pixels);
  void Reset(int size);
  AtlasRect ToRect(const Placed& place) const;
  AtlasSprite ToSprite(const CachedSprite& sprite) const;
  AtlasGlyph ToGlyph(const CachedGlyph& glyph) const;
  // A glyph of an icon or emoji centred in a square cell, painted with `tint`.
  std::optional<CachedSprite> CellSprite(FontFace face, char32_t codepoint, platform::Color tint,
                                         int pixelSize);
  std::optional<CachedSprite> ShapeSprite(ShapeKind kind, int radius, platform::Color tint);
  std::optional<AtlasSprite> EntrySprite(const IconEntry& entry, std::string key, int pixelSize);

  platform::Image _image;
  int _maxSize;
  uint64_t _version = 1;
  uint64_t _epoch = 1;
  // Shelf packing: rows of blocks left to right, a new row under the tallest block of the last one.
  int _shelfX = 0;
  int _shelfY = 0;
  int _shelfHeight = 0;
  Placed _white;
  std::map<GlyphKey, std::optional<CachedGlyph>> _glyphs;
  std::map<ShapeKey, CachedSprite> _shapes;
  std::map<SpriteKey, std::optional<CachedSprite>> _sprites;
  std::set<std::string, std::less<>> _reportedUnknown;
};

}  // namespace platform::ui

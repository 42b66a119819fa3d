/*
 * Packs shapes, icons, emojis and text glyphs into one RGBA image on first use and hands out their
 * texture coordinates. A look-up searches its cache first; on a miss it draws or rasterises the
 * pixels, has Allocate find a place, copies them in with CopyIn and stores the place under its
 * key. The caches hold pixel places, and the UVs are worked out at each look-up from the current
 * image side. Allocate may grow or clear the whole atlas, so a returned rectangle is good only
 * while epoch() stays the same.
 */
#include "platform/ui/UiAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/ui/IconSheet.h"
#include "platform/ui/RichText.h"

namespace platform::ui {
namespace {

// Empty pixels kept around every entry, so bilinear sampling never picks up a neighbour.
constexpr int kPadding = 1;
constexpr int kWhiteSide = 4;
// Sprite and icon sizes are clamped to this limit, while Glyph refuses a larger size.
constexpr int kMaxPixelSize = 512;
constexpr int kMaxRadius = 256;
// Samples per pixel side when drawing shapes: enough for smooth edges at any radius.
constexpr int kSupersample = 4;
constexpr char32_t kVariationSelector16 = 0xFE0F;

// A square of `side` pixels whose corners are rounded with `radius`; a side of twice the radius is a disc.
platform::Image DrawShape(int side, int radius, platform::Color tint) {
  platform::Image image(side, side);
  const float r = static_cast<float>(radius);
  const float s = static_cast<float>(side);
  // How far a point is from the nearest corner centre, 0 in the straight middle.
  auto distance = [r, s](float px, float py) {
    // With side 22 and radius 10 the corner centres lie at 10 and 12: px 3 and px 19 both give 7,
    // and px 11 gives 0.
    const float dx = std::max({r - px, 0.0f, px - (s - r)});
    const float dy = std::max({r - py, 0.0f, py - (s - r)});
    return std::sqrt(dx * dx + dy * dy);
  };
  constexpr int kFull = kSupersample * kSupersample;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Only pixels the edge passes through need samples; a pixel's centre is within 0.71 of its corners.
      const float centre = distance(x + 0.5f, y + 0.5f);
      // A pixel well inside starts at the full 16 and skips the sampling below; one in the edge
      // band starts at 0 and counts its samples, so the total cannot pass 16.
      int inside = centre < r - 0.75f ? kFull : 0;
      if (centre >= r - 0.75f && centre <= r + 0.75f) {
        for (int sy = 0; sy < kSupersample; ++sy) {
          for (int sx = 0; sx < kSupersample; ++sx) {
            if (distance(x + (sx + 0.5f) / kSupersample, y + (sy + 0.5f) / kSupersample) <= r) ++inside;
          }
        }
      }
      uint8_t* out = image.Pixel(x, y);
      // The colour is written even where alpha is 0: with straight alpha, filtering across the
      // edge would otherwise blend in a foreign colour. Only alpha carries coverage, so 8 samples
      // of 16 give half the tint's alpha.
      out[0] = Color::ToByte(tint.r);
      out[1] = Color::ToByte(tint.g);
      out[2] = Color::ToByte(tint.b);
      out[3] = Color::ToByte(tint.a * static_cast<float>(inside) / kFull);
    }
  }
  return image;
}

// An emoji name is its own text, optionally followed by the emoji presentation selector.
std::optional<char32_t> SingleCodepoint(std::string_view name) {
  std::u32string decoded = RichText::DecodeUtf8(name);
  if (decoded.size() == 2 && decoded[1] == kVariationSelector16) decoded.pop_back();
  // Plain ASCII is turned away, so a one-letter name is not taken for an emoji; so are sequences
  // of several codepoints.
  if (decoded.size() != 1 || decoded[0] < 0x80) return std::nullopt;
  return decoded[0];
}

}  // namespace

UiAtlas::UiAtlas(int initialSize, int maxSize) : _maxSize(std::max(maxSize, initialSize)) {
  Reset(std::max(initialSize, 16));
}

UiAtlas& UiAtlas::Default() {
  static UiAtlas atlas;
  return atlas;
}

// Drops every cached place along with the pixels, since the places would point at nothing. The
// counters are not restarted, and the epoch is left for the caller to bump; _reportedUnknown
// stays, so unknown names are not logged again after a clear.
void UiAtlas::Reset(int size) {
  _image = platform::Image(size, size);
  _shelfX = 0;
  _shelfY = 0;
  _shelfHeight = 0;
  _glyphs.clear();
  _shapes.clear();
  _sprites.clear();
  // The white block goes first, so it is in every generation of the atlas.
  _white = *Allocate(kWhiteSide, kWhiteSide);
  platform::Image white(kWhiteSide, kWhiteSide);
  std::fill(white.pixels.begin(), white.pixels.end(), uint8_t{255});
  CopyIn(_white, white);
}

// Tries the current shelf, then a new one below it, then growth, and last a single clear. A clear
// empties the cache maps too, so callers must insert their entry after this returns and keep no
// iterator across the call.
std::optional<UiAtlas::Placed> UiAtlas::Allocate(int width, int height) {
  const int paddedWidth = width + kPadding;
  const int paddedHeight = height + kPadding;
  if (paddedWidth > _maxSize || paddedHeight > _maxSize) return std::nullopt;
  bool cleared = false;
  while (true) {
    const int size = _image.width;
    // Worked on as copies, so a failed attempt leaves the shelf as it was and the retry after
    // growth can go on along the same row.
    int x = _shelfX;
    int y = _shelfY;
    int shelfHeight = _shelfHeight;
    // In a 512 px atlas with the shelf at x 500, y 0 and 21 high, a 20 px block needs 21 with
    // padding; 521 is too wide, so it goes to x 0, y 21.
    if (x + paddedWidth > size) {
      x = 0;
      y += shelfHeight;
      shelfHeight = 0;
    }
    if (x + paddedWidth <= size && y + paddedHeight <= size) {
      _shelfX = x + paddedWidth;
      _shelfY = y;
      _shelfHeight = std::max(shelfHeight, paddedHeight);
      return Placed{x, y, width, height};
    }
    if (size < _maxSize) {
      // Grow: the pixels keep their places, so only the UVs change.
      const int grown = std::min(size * 2, _maxSize);
      platform::Image larger(grown, grown);
      // Copied row by row because a row of the larger image is longer, so the same pixel has
      // another offset in memory.
      for (int row = 0; row < size; ++row) {
        std::memcpy(larger.Pixel(0, row), _image.Pixel(0, row), static_cast<size_t>(size) * 4);
      }
      _image = std::move(larger);
      ++_epoch;
      ++_version;
      platform::Log::Line("[UiAtlas] grew to " + std::to_string(grown) + " px");
      continue;
    }
    // Still no room after a clear: the white block's shelf takes the top 5 rows, so at a cap of
    // 4096 a block 4095 high passes the first check yet cannot fit. Without this flag the loop
    // would clear forever.
    if (cleared) return std::nullopt;
    // Full at the cap: start again with only what is asked for from now on.
    cleared = true;
    platform::Log::Line("[UiAtlas] full at " + std::to_string(size) + " px: cleared");
    Reset(size);
    ++_epoch;
    ++_version;
  }
}

void UiAtlas::CopyIn(const Placed& place, const platform::Image& pixels) {
  for (int row = 0; row < place.height; ++row) {
    std::memcpy(_image.Pixel(place.x, place.y + row), pixels.Pixel(0, row),
                static_cast<size_t>(place.width) * 4);
  }
  ++_version;
}

// Divides by the side at the time of the call: x 128 gives u 0.25 in a 512 px atlas and 0.125 once
// it has grown to 1024, though the pixels have not moved.
AtlasRect UiAtlas::ToRect(const Placed& place) const {
  const float size = static_cast<float>(_image.width);
  return {place.x / size,
          place.y / size,
          (place.x + place.width) / size,
          (place.y + place.height) / size,
          place.x,
          place.y,
          place.width,
          place.height};
}

AtlasSprite UiAtlas::ToSprite(const CachedSprite& sprite) const {
  return {ToRect(sprite.place), sprite.border, sprite.border, sprite.border, sprite.border};
}

AtlasGlyph UiAtlas::ToGlyph(const CachedGlyph& glyph) const {
  AtlasGlyph result{ToRect(glyph.place), glyph.bearingX, glyph.bearingY, glyph.advance, glyph.colored};
  return result;
}

AtlasRect UiAtlas::WhitePixel() {
  // The inner texels of the block: their bilinear neighbours are white too.
  return ToRect({_white.x + 1, _white.y + 1, kWhiteSide - 2, kWhiteSide - 2});
}

std::optional<UiAtlas::CachedSprite> UiAtlas::ShapeSprite(ShapeKind kind, int radius, platform::Color tint) {
  radius = std::clamp(radius, 1, kMaxRadius);
  // A rounded box keeps a little straight middle to stretch; a disc is all corner.
  const int side = kind == ShapeKind::Circle ? radius * 2 : radius * 2 + 2;
  auto place = Allocate(side, side);
  if (!place) return std::nullopt;
  CopyIn(*place, DrawShape(side, radius, tint));
  return CachedSprite{*place, radius};
}

AtlasSprite UiAtlas::Shape(ShapeKind kind, int radiusPixels) {
  // Clamped before the key is made, so radius 300 and radius 256 share one entry.
  radiusPixels = std::clamp(radiusPixels, 1, kMaxRadius);
  const ShapeKey key{static_cast<int>(kind), radiusPixels};
  if (auto found = _shapes.find(key); found != _shapes.end()) return ToSprite(found->second);
  // Drawn in white, so one cached shape can take whatever vertex colour it is drawn with.
  auto sprite = ShapeSprite(kind, radiusPixels, {1.0f, 1.0f, 1.0f, 1.0f});
  // A shape is at most 514 px square, which always fits an atlas of that cap after a clear.
  if (!sprite) return {ToRect(_white), 0, 0, 0, 0};
  _shapes.emplace(key, *sprite);
  return ToSprite(*sprite);
}

std::optional<UiAtlas::CachedSprite> UiAtlas::CellSprite(FontFace face, char32_t codepoint,
                                                         platform::Color tint, int pixelSize) {
  Font* font = Font::Get(face);
  if (!font) return std::nullopt;
  auto glyph = font->Rasterize(codepoint, pixelSize);
  if (!glyph) return std::nullopt;
  platform::Image cell(pixelSize, pixelSize);
  // A glyph larger than the cell loses its right and bottom parts; a smaller one is centred, so 24
  // x 30 in a cell of 32 starts at 4, 1.
  const int width = std::min(glyph->pixels.width, pixelSize);
  const int height = std::min(glyph->pixels.height, pixelSize);
  const int left = (pixelSize - width) / 2;
  const int top = (pixelSize - height) / 2;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* in = glyph->pixels.Pixel(x, y);
      uint8_t* out = cell.Pixel(left + x, top + y);
      // Multiplying turns a white glyph into the tint colour, while a white tint leaves an emoji's
      // own colours unchanged.
      out[0] = Color::ToByte(in[0] / 255.0f * tint.r);
      out[1] = Color::ToByte(in[1] / 255.0f * tint.g);
      out[2] = Color::ToByte(in[2] / 255.0f * tint.b);
      out[3] = Color::ToByte(in[3] / 255.0f * tint.a);
    }
  }
  // Room is claimed only once the glyph is rasterised, so a missing one takes no atlas space.
  auto place = Allocate(pixelSize, pixelSize);
  if (!place) return std::nullopt;
  CopyIn(*place, cell);
  return CachedSprite{*place, 0};
}

std::optional<AtlasSprite> UiAtlas::EntrySprite(const IconEntry& entry, std::string key, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  SpriteKey cacheKey{std::move(key), pixelSize};
  if (auto found = _sprites.find(cacheKey); found != _sprites.end()) {
    if (!found->second) return std::nullopt;
    return ToSprite(*found->second);
  }
  std::optional<CachedSprite> sprite;
  switch (entry.source) {
    case IconEntry::Source::Glyph:
      sprite = CellSprite(FontFace::Icons, entry.codepoint, entry.color, pixelSize);
      break;
    case IconEntry::Source::Emoji:
      sprite = CellSprite(FontFace::Emoji, entry.codepoint, {1.0f, 1.0f, 1.0f, 1.0f}, pixelSize);
      break;
    case IconEntry::Source::Shape:
      // The size sets only the corner radius: 100 gives radius 20, so a rounded box of 42 px,
      // which slicing stretches to the size drawn. Tiny sizes still get a radius of 2.
      sprite = ShapeSprite(entry.shape, std::max(2, pixelSize / 5), entry.color);
      break;
  }
  // A failure is stored as well, so a missing glyph is not rasterised again on each look-up; it is
  // forgotten at the next clear.
  _sprites.emplace(std::move(cacheKey), sprite);
  if (!sprite) return std::nullopt;
  return ToSprite(*sprite);
}

std::optional<AtlasSprite> UiAtlas::Sprite(std::string_view name, int pixelSize) {
  if (const IconEntry* entry = IconSheet::ForName(name))
    return EntrySprite(*entry, std::string(name), pixelSize);
  if (auto codepoint = SingleCodepoint(name)) {
    const IconEntry emoji{
        IconEntry::Source::Emoji, *codepoint, {1.0f, 1.0f, 1.0f, 1.0f}, ShapeKind::RoundedRect};
    // Checked before EntrySprite, so an emoji the font lacks reaches the log line below instead of
    // being cached as a silent failure.
    if (Font* font = Font::Get(FontFace::Emoji); font && font->HasGlyph(*codepoint)) {
      return EntrySprite(emoji, std::string(name), pixelSize);
    }
  }
  if (_reportedUnknown.find(name) == _reportedUnknown.end()) {
    _reportedUnknown.emplace(name);
    platform::Log::Line("[UiAtlas] no sprite named \"" + std::string(name) + "\"");
  }
  return std::nullopt;
}

std::optional<AtlasSprite> UiAtlas::Icon(int index, int pixelSize) {
  const IconEntry* entry = IconSheet::ForIndex(index);
  if (!entry) return std::nullopt;
  // The key is the tag text, so an icon asked for by index and by name is cached separately.
  return EntrySprite(*entry, "<sprite=" + std::to_string(index) + ">", pixelSize);
}

std::optional<AtlasGlyph> UiAtlas::Glyph(FontFace face, char32_t codepoint, int pixelSize) {
  if (pixelSize < 1 || pixelSize > kMaxPixelSize) return std::nullopt;
  const GlyphKey key{static_cast<int>(face), codepoint, pixelSize};
  if (auto found = _glyphs.find(key); found != _glyphs.end()) {
    if (!found->second) return std::nullopt;
    return ToGlyph(*found->second);
  }
  std::optional<CachedGlyph> cached;
  Font* font = Font::Get(face);
  if (auto bitmap = font ? font->Rasterize(codepoint, pixelSize) : std::nullopt) {
    CachedGlyph glyph{{}, bitmap->bearingX, bitmap->bearingY, bitmap->advance, bitmap->colored};
    bool placed = true;
    // A space has no pixels: it skips Allocate, keeps a zero-sized place and is still cached for
    // its advance.
    if (bitmap->pixels.width > 0 && bitmap->pixels.height > 0) {
      auto place = Allocate(bitmap->pixels.width, bitmap->pixels.height);
      placed = place.has_value();
      if (place) {
        CopyIn(*place, bitmap->pixels);
        glyph.place = *place;
      }
    }
    if (placed) cached = glyph;
  }
  _glyphs.emplace(key, cached);
  if (!cached) return std::nullopt;
  return ToGlyph(*cached);
}

std::optional<AtlasGlyph> UiAtlas::Emoji(char32_t codepoint, int pixelSize) {
  return Glyph(FontFace::Emoji, codepoint, pixelSize);
}

}  // namespace platform::ui

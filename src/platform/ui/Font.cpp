/*
 * Opens font files through FreeType and turns single characters into RGBA pictures with their
 * metrics. One registry, created on first use, owns the FreeType library and the shared faces.
 * Measuring and drawing both go through SelectSize first, because FreeType answers for the face's
 * current size. Outline faces are rendered at the size asked for, while bitmap faces are read at
 * their fixed strike and their pictures and metrics scaled afterwards.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/Log.h"

namespace platform::ui {
namespace {

// The library outlives every face it opened: both live in this one holder, faces destroyed first.
struct FontRegistry {
  FT_Library library = nullptr;
  // Both arrays are indexed by the FontFace value, so a fifth face needs both enlarged.
  std::array<std::unique_ptr<Font>, 4> faces;
  std::array<bool, 4> tried{};

  FontRegistry() {
    if (FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      platform::Log::Line("[Font] FreeType did not start");
    }
  }
  ~FontRegistry() {
    // Members are destroyed only after this body, which would be too late: the faces must be
    // closed before FT_Done_FreeType.
    for (auto& face : faces) face.reset();
    if (library) FT_Done_FreeType(library);
  }
};

FontRegistry& Registry() {
  static FontRegistry registry;
  return registry;
}

// FreeType gives these distances in 1/64 pixel: 96 becomes 1.5.
float FromFixed(FT_Pos value) {
  return static_cast<float>(value) / 64.0f;
}

// Emoji strikes are about 128 px; the interface wants them smaller, so average whole source areas
// (in premultiplied colour, so transparent edges do not darken) into each destination pixel.
platform::Image Downscale(const platform::Image& source, float scale) {
  // At least one pixel each way, so a thin picture does not vanish: 136 x 128 at 0.25 gives 34 x
  // 32.
  const int width = std::max(1, static_cast<int>(std::lround(source.width * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(source.height * scale)));
  platform::Image result(width, height);
  const float stepX = static_cast<float>(source.width) / static_cast<float>(width);
  const float stepY = static_cast<float>(source.height) / static_cast<float>(height);
  for (int y = 0; y < height; ++y) {
    const int y0 = static_cast<int>(std::floor(y * stepY));
    // Rounds outwards and covers at least one row. With 5 source rows for 2 results the step is
    // 2.5, so the ranges are 0 to 3 and 2 to 5, ends excluded, and row 2 counts in both.
    const int y1 = std::clamp(static_cast<int>(std::ceil((y + 1) * stepY)), y0 + 1, source.height);
    for (int x = 0; x < width; ++x) {
      const int x0 = static_cast<int>(std::floor(x * stepX));
      const int x1 = std::clamp(static_cast<int>(std::ceil((x + 1) * stepX)), x0 + 1, source.width);
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          const uint8_t* p = source.Pixel(sx, sy);
          const float alpha = p[3] / 255.0f;
          r += p[0] * alpha;
          g += p[1] * alpha;
          b += p[2] * alpha;
          a += alpha;
        }
      }
      const float count = static_cast<float>((y1 - y0) * (x1 - x0));
      uint8_t* out = result.Pixel(x, y);
      // Dividing by the summed alpha undoes the weighting. One opaque red and one clear pixel give
      // r = 255, a = 1: the red stays 255 and the alpha becomes 128. A fully clear area has no
      // colour to recover and would divide by zero.
      if (a > 0.0f) {
        out[0] = static_cast<uint8_t>(std::clamp(r / a, 0.0f, 255.0f));
        out[1] = static_cast<uint8_t>(std::clamp(g / a, 0.0f, 255.0f));
        out[2] = static_cast<uint8_t>(std::clamp(b / a, 0.0f, 255.0f));
      }
      out[3] = static_cast<uint8_t>(std::clamp(a / count * 255.0f + 0.5f, 0.0f, 255.0f));
    }
  }
  return result;
}

// Copies a rendered FreeType bitmap into straight-alpha RGBA.
std::optional<platform::Image> ToImage(const FT_Bitmap& bitmap, bool& colored) {
  const int width = static_cast<int>(bitmap.width);
  const int height = static_cast<int>(bitmap.rows);
  platform::Image image(width, height);
  colored = false;
  for (int y = 0; y < height; ++y) {
    // Rows are pitch bytes apart, which may be more than the pixels need.
    const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < width; ++x) {
      uint8_t* out = image.Pixel(x, y);
      switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_GRAY:
          out[0] = out[1] = out[2] = 255;
          out[3] = row[x];
          break;
        case FT_PIXEL_MODE_MONO:
          out[0] = out[1] = out[2] = 255;
          // Eight pixels to a byte, the leftmost in the highest bit: x = 10 reads byte 1 with mask
          // 0x20.
          out[3] = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
          break;
        case FT_PIXEL_MODE_BGRA: {
          // FreeType hands colour glyphs over premultiplied.
          const uint8_t* p = row + x * 4;
          const int alpha = p[3];
          colored = true;
          out[3] = static_cast<uint8_t>(alpha);
          if (alpha > 0) {
            // Swaps blue and red into RGBA order and undoes the premultiplying: a stored 64 at
            // alpha 128 becomes 127. The cap stops a colour larger than its alpha from wrapping
            // round.
            out[0] = static_cast<uint8_t>(std::min(255, p[2] * 255 / alpha));
            out[1] = static_cast<uint8_t>(std::min(255, p[1] * 255 / alpha));
            out[2] = static_cast<uint8_t>(std::min(255, p[0] * 255 / alpha));
          }
          break;
        }
        default:
          return std::nullopt;
      }
    }
  }
  return image;
}

}  // namespace

Font::Font(const std::string& path) {
  FT_Library library = Registry().library;
  // Without the library the face stays null and loaded() is false.
  if (!library) return;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    platform::Log::Line("[Font] cannot open font file " + path);
    return;
  }
  _face = face;
}

Font::~Font() {
  if (_face) FT_Done_Face(_face);
}

std::string Font::PathOf(FontFace face) {
  switch (face) {
    case FontFace::Regular:
      return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case FontFace::Bold:
      return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontFace::Icons:
      return "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf";
    case FontFace::Emoji:
      return "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  }
  return {};
}

Font* Font::Get(FontFace face) {
  FontRegistry& registry = Registry();
  const auto index = static_cast<size_t>(face);
  if (!registry.tried[index]) {
    // Marked before the attempt, so a missing font is looked for and logged once, not on each
    // call. The registry keeps ownership of what is returned.
    registry.tried[index] = true;
    auto font = std::make_unique<Font>(PathOf(face));
    if (font->loaded()) registry.faces[index] = std::move(font);
  }
  return registry.faces[index].get();
}

bool Font::HasGlyph(char32_t codepoint) const {
  // Index 0 is FreeType's answer for a character the face lacks.
  return _face && FT_Get_Char_Index(_face, codepoint) != 0;
}

bool Font::IsBitmapFont() const {
  return _face && !FT_IS_SCALABLE(_face) && _face->num_fixed_sizes > 0;
}

bool Font::SelectSize(int pixelSize) const {
  if (!_face || pixelSize <= 0) return false;
  if (IsBitmapFont()) {
    // -1 marks the strike as selected. It cannot clash with a real size, as sizes of 0 or less
    // were turned away above, and the initial 0 matches neither.
    if (_currentSize == -1) return true;
    if (FT_Select_Size(_face, 0) != 0) return false;
    _currentSize = -1;
    return true;
  }
  if (_currentSize == pixelSize) return true;
  // Width 0 means the same as the height. The size is remembered only after success, so a failure
  // is tried again.
  if (FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
  _currentSize = pixelSize;
  return true;
}

FontMetrics Font::Metrics(int pixelSize) const {
  if (!SelectSize(pixelSize)) return {};
  const FT_Size_Metrics& metrics = _face->size->metrics;
  // A bitmap face reports the metrics of its strike: scale them to the size asked for.
  const float scale = IsBitmapFont() ? static_cast<float>(pixelSize) / FromFixed(metrics.y_ppem * 64) : 1.0f;
  return {FromFixed(metrics.ascender) * scale, FromFixed(metrics.descender) * scale,
          FromFixed(metrics.height) * scale};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
  // The size is selected before the lookup because the kerning is scaled to it. No kerning data or
  // a failure counts as no adjustment.
  if (!_face || !FT_HAS_KERNING(_face) || !SelectSize(pixelSize)) return 0.0f;
  FT_Vector delta{};
  if (FT_Get_Kerning(_face, FT_Get_Char_Index(_face, left), FT_Get_Char_Index(_face, right),
                     FT_KERNING_DEFAULT, &delta) != 0) {
    return 0.0f;
  }
  return FromFixed(delta.x);
}

std::optional<GlyphBitmap> Font::Rasterize(char32_t codepoint, int pixelSize) const {
  if (!SelectSize(pixelSize)) return std::nullopt;
  const FT_UInt index = FT_Get_Char_Index(_face, codepoint);
  if (index == 0) return std::nullopt;
  const bool bitmapFont = IsBitmapFont();
  // Light hinting snaps outlines vertically only: crisp baselines and x-heights at phone sizes
  // without the distorted shapes of full hinting.
  const FT_Int32 flags =
      bitmapFont ? (FT_LOAD_COLOR | FT_LOAD_RENDER) : (FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
  if (FT_Load_Glyph(_face, index, flags) != 0) return std::nullopt;
  FT_GlyphSlot slot = _face->glyph;
  GlyphBitmap glyph;
  // The slot belongs to the face and is overwritten by the next load, so the pixels are copied
  // out.
  auto pixels = ToImage(slot->bitmap, glyph.colored);
  if (!pixels) return std::nullopt;
  glyph.pixels = std::move(*pixels);
  glyph.bearingX = slot->bitmap_left;
  glyph.bearingY = slot->bitmap_top;
  glyph.advance = FromFixed(slot->advance.x);
  if (bitmapFont) {
    // Each picture is fitted to the square asked for, so every emoji shows at the same size.
    const int side = std::max(glyph.pixels.width, glyph.pixels.height);
    if (side == 0) return std::nullopt;
    // A 136 x 128 picture asked for at 34 is scaled by 34 / 136 = 0.25. The cap at 1 leaves
    // smaller pictures as they are.
    const float scale = std::min(1.0f, static_cast<float>(pixelSize) / static_cast<float>(side));
    glyph.pixels = Downscale(glyph.pixels, scale);
    glyph.bearingX = static_cast<int>(std::lround(glyph.bearingX * scale));
    glyph.bearingY = static_cast<int>(std::lround(glyph.bearingY * scale));
    // Bearings are rounded to whole pixels, but the advance keeps its fraction.
    glyph.advance *= scale;
  }
  return glyph;
}

std::vector<char32_t> Font::Codepoints() const {
  std::vector<char32_t> result;
  if (!_face) return result;
  FT_UInt index = 0;
  // The end is told by glyph index 0, not by the code, since 0 is also a possible character code.
  for (FT_ULong code = FT_Get_First_Char(_face, &index); index != 0;
       code = FT_Get_Next_Char(_face, code, &index)) {
    result.push_back(static_cast<char32_t>(code));
  }
  return result;
}

}  // namespace platform::ui

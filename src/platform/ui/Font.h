#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/Image.h"

struct FT_FaceRec_;

namespace platform::ui {

// The faces the interface draws with.
enum class FontFace {
  Regular,  // DejaVu Sans
  Bold,     // DejaVu Sans Bold
  Icons,    // Material Icons
  Emoji,    // Noto Color Emoji (colour bitmaps at one fixed size)
};

// Vertical metrics at one pixel size, in pixels: the ascender is above the baseline, the descender
// below it (a negative number), the line height is the baseline-to-baseline distance.
struct FontMetrics {
  float ascender = 0.0f;
  float descender = 0.0f;
  float lineHeight = 0.0f;
};

// One glyph drawn into pixels. For an outline face the picture is white with the coverage in alpha;
// for the emoji face it is the glyph's own colours (premultiplied values undone). Bearings and advance
// are in pixels at the size asked for.
struct GlyphBitmap {
  platform::Image pixels;
  int bearingX = 0;
  int bearingY = 0;
  float advance = 0.0f;
  bool colored = false;
};

// A font file opened with FreeType. Main thread only.
class Font {
 public:
  // Opens the file; loaded() is false (and a log line names the file) when it cannot be read.
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The installed font behind a face, opened on first use; nullptr when it is not installed.
  static Font* Get(FontFace face);
  // Where the face is looked for.
  static std::string PathOf(FontFace face);

  bool loaded() const { return _face != nullptr; }
  bool HasGlyph(char32_t codepoint) const;
  // Whether the face is a fixed-size bitmap face (the emoji font): it is drawn at its own size and scaled.
  bool IsBitmapFont() const;
  FontMetrics Metrics(int pixelSize) const;
  // The kerning adjustment between two characters, in pixels (usually 0 or negative).
  float Kerning(char32_t left, char32_t right, int pixelSize) const;
  // Draws one glyph; nullopt for a missing glyph or a FreeType error. A bitmap face's picture is
  // scaled down to fit a `pixelSize` square (never up: its strike is the sharpest it gets).
  std::optional<GlyphBitmap> Rasterize(char32_t codepoint, int pixelSize) const;
  // Every codepoint the font's character map holds, in order.
  std::vector<char32_t> Codepoints() const;

 private:
  // FreeType keeps one current size per face; set it only when it changes.
  bool SelectSize(int pixelSize) const;

  FT_FaceRec_* _face = nullptr;
  mutable int _currentSize = 0;
};

}  // namespace platform::ui

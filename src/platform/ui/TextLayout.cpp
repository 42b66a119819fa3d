#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/ui/Font.h"

namespace platform::ui {
namespace {

constexpr char32_t kReplacementChar = 0xFFFD;
constexpr char32_t kFirstPictograph = 0x1F000;
// The atlas rasterises up to this size; larger text on a phone screen is not text any more.
constexpr int kMaxPixels = 512;
// A little room around inline icons, as a fraction of the font size.
constexpr float kSpriteGap = 0.08f;
// Rounding slack when comparing widths, in pixels.
constexpr float kSlack = 0.01f;

bool IsInvisible(char32_t c) {
  // Joiners and variation selectors shape emoji sequences; we draw the base picture only.
  return (c < 0x20 && c != U'\n' && c != U'\t') || c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFE0E ||
         c == 0xFE0F;
}

// One thing on a line, measured.
struct Item {
  enum class Kind { Glyph, Sprite, Space, Newline, Position };
  Kind kind = Kind::Glyph;
  char32_t codepoint = 0;
  FontFace face = FontFace::Regular;
  int pixelSize = 0;
  AtlasRect uv;
  int bearingX = 0;
  int bearingY = 0;
  int width = 0;
  int height = 0;
  float advance = 0.0f;
  float kernBefore = 0.0f;
  float position = 0.0f;
  FontMetrics metrics;
  platform::Color color;
  bool baseColor = true;
  HorizontalAlign align = HorizontalAlign::Left;
};

class Measurer {
 public:
  explicit Measurer(UiAtlas& atlas) : _atlas(atlas) {}

  FontMetrics Metrics(int pixelSize) {
    for (const auto& [size, metrics] : _metrics) {
      if (size == pixelSize) return metrics;
    }
    FontMetrics metrics;
    if (Font* font = Font::Get(FontFace::Regular)) metrics = font->Metrics(pixelSize);
    if (metrics.lineHeight <= 0.0f) {
      // No text font installed: keep lines their size so layouts stay sensible.
      metrics = {0.8f * pixelSize, -0.2f * pixelSize, static_cast<float>(pixelSize)};
    }
    _metrics.emplace_back(pixelSize, metrics);
    return metrics;
  }

  // Looks a character up in the face, then the emoji font, then falls back to U+FFFD and '?'. The
  // pictographs of the emoji planes come in colour first, though DejaVu has plain versions of some.
  bool GlyphItem(Item& item, FontFace face, char32_t c) {
    std::optional<AtlasGlyph> glyph;
    Font* emoji = Font::Get(FontFace::Emoji);
    const bool colorFirst = c >= kFirstPictograph && emoji && emoji->HasGlyph(c);
    if (!colorFirst) glyph = _atlas.Glyph(face, c, item.pixelSize);
    if (!glyph && emoji && emoji->HasGlyph(c)) {
      glyph = _atlas.Emoji(c, item.pixelSize);
      face = FontFace::Emoji;
    }
    if (!glyph)
      glyph =
          _atlas.Glyph(face == FontFace::Emoji ? FontFace::Regular : face, kReplacementChar, item.pixelSize);
    if (!glyph) glyph = _atlas.Glyph(FontFace::Regular, U'?', item.pixelSize);
    if (!glyph) return false;
    item.face = face;
    item.uv = glyph->rect;
    item.bearingX = glyph->bearingX;
    item.bearingY = glyph->bearingY;
    item.width = glyph->rect.width;
    item.height = glyph->rect.height;
    item.advance = glyph->advance;
    if (glyph->colored) {
      // Emoji keep their own colours; only the alpha of the text applies.
      item.baseColor = false;
      item.color = {1.0f, 1.0f, 1.0f, item.color.a};
    }
    return true;
  }

  std::vector<Item> Measure(const std::vector<RichTextRun>& runs, float pixelsPerUnit, float scale) {
    std::vector<Item> items;
    // Kerning pairs only join glyphs of one face and size that follow each other.
    constexpr size_t kNone = std::numeric_limits<size_t>::max();
    size_t previous = kNone;
    for (const RichTextRun& run : runs) {
      Item base;
      const float pixels = run.style.size * pixelsPerUnit * scale;
      base.pixelSize = static_cast<int>(std::lround(
          std::clamp(std::isfinite(pixels) ? pixels : 1.0f, 1.0f, static_cast<float>(kMaxPixels))));
      base.metrics = Metrics(base.pixelSize);
      base.color = run.style.color;
      base.baseColor = run.style.baseColor;
      base.align = run.style.align;
      const FontFace face = run.style.bold ? FontFace::Bold : FontFace::Regular;
      switch (run.kind) {
        case RichTextRun::Kind::Position:
          base.kind = Item::Kind::Position;
          base.position = run.position;
          items.push_back(base);
          previous = kNone;
          continue;
        case RichTextRun::Kind::Sprite: {
          const int side =
              std::max(1, static_cast<int>(std::lround(base.metrics.ascender - base.metrics.descender)));
          auto sprite = _atlas.Icon(run.sprite, side);
          if (!sprite) continue;
          base.kind = Item::Kind::Sprite;
          base.uv = sprite->rect;
          base.width = side;
          base.height = side;
          base.advance = static_cast<float>(side) + std::round(kSpriteGap * base.pixelSize);
          base.baseColor = false;
          base.color = {1.0f, 1.0f, 1.0f, run.style.color.a};
          items.push_back(base);
          previous = kNone;
          continue;
        }
        case RichTextRun::Kind::Text:
          break;
      }
      for (char32_t c : run.text) {
        if (IsInvisible(c)) continue;
        Item item = base;
        if (c == U'\n') {
          item.kind = Item::Kind::Newline;
          items.push_back(item);
          previous = kNone;
          continue;
        }
        if (c == U'\t') c = U' ';
        if (!GlyphItem(item, face, c)) continue;
        item.codepoint = c;
        item.kind = c == U' ' ? Item::Kind::Space : Item::Kind::Glyph;
        if (previous != kNone && items[previous].face == item.face &&
            items[previous].pixelSize == item.pixelSize && item.face != FontFace::Emoji) {
          if (Font* font = Font::Get(item.face)) {
            item.kernBefore = font->Kerning(items[previous].codepoint, c, item.pixelSize);
          }
        }
        previous = items.size();
        items.push_back(item);
      }
    }
    return items;
  }

 private:
  UiAtlas& _atlas;
  std::vector<std::pair<int, FontMetrics>> _metrics;
};

struct LineRange {
  size_t begin = 0;
  size_t end = 0;  // one past the last item, a closing newline included
};

// The end of the line that starts at `start`, breaking at the last space that fits or, for a word
// wider than the line, before the character that does not fit.
size_t LineEnd(const std::vector<Item>& items, size_t start, float width, bool wrap, bool& splitWord) {
  float x = 0.0f;
  size_t lastSpace = std::numeric_limits<size_t>::max();
  for (size_t i = start; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.kind == Item::Kind::Newline) return i + 1;
    if (item.kind == Item::Kind::Position) {
      x = item.position * width;
      continue;
    }
    const float next = x + (i > start ? item.kernBefore : 0.0f) + item.advance;
    if (wrap && item.kind != Item::Kind::Space && next > width + kSlack && i > start) {
      if (lastSpace != std::numeric_limits<size_t>::max()) return lastSpace + 1;
      splitWord = true;
      return i;
    }
    if (item.kind == Item::Kind::Space) lastSpace = i;
    x = next;
  }
  return items.size();
}

TextLayoutResult LayOutOnce(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                            UiAtlas& atlas, float scale) {
  TextLayoutResult result;
  result.sizeScale = scale;
  Measurer measurer(atlas);
  const std::vector<Item> items = measurer.Measure(runs, settings.pixelsPerUnit, scale);
  const float width = settings.rect.width;

  std::vector<LineRange> ranges;
  for (size_t start = 0; start < items.size();) {
    const size_t end = LineEnd(items, start, width, settings.wrap, result.splitWord);
    ranges.push_back({start, end});
    start = end;
  }
  // A closing newline opens one more (empty) line.
  if (!items.empty() && items.back().kind == Item::Kind::Newline)
    ranges.push_back({items.size(), items.size()});

  struct Measured {
    float ascender = 0.0f;
    float descender = 0.0f;
    float height = 0.0f;
    float width = 0.0f;
  };
  std::vector<Measured> measured(ranges.size());
  float totalHeight = 0.0f;
  for (size_t l = 0; l < ranges.size(); ++l) {
    Measured& m = measured[l];
    float x = 0.0f;
    float lineHeight = 0.0f;
    for (size_t i = ranges[l].begin; i < ranges[l].end; ++i) {
      const Item& item = items[i];
      m.ascender = std::max(m.ascender, item.metrics.ascender);
      m.descender = std::min(m.descender, item.metrics.descender);
      lineHeight = std::max(lineHeight, item.metrics.lineHeight);
      if (item.kind == Item::Kind::Position) {
        x = item.position * width;
      } else if (item.kind != Item::Kind::Newline) {
        x += (i > ranges[l].begin ? item.kernBefore : 0.0f) + item.advance;
        // Spaces at the end of a line do not count towards its width.
        if (item.kind != Item::Kind::Space) m.width = std::max(m.width, x);
      }
    }
    if (ranges[l].begin == ranges[l].end) {
      // The empty line after a closing newline has the size of the text before it.
      const FontMetrics& metrics = items.back().metrics;
      m.ascender = metrics.ascender;
      m.descender = metrics.descender;
      lineHeight = metrics.lineHeight;
    }
    m.height = lineHeight * settings.lineSpacing;
    totalHeight += m.height;
  }

  const platform::Rect& rect = settings.rect;
  float top = rect.YMax();
  if (settings.verticalAlign == VerticalAlign::Middle) top = rect.y + (rect.height + totalHeight) / 2.0f;
  if (settings.verticalAlign == VerticalAlign::Bottom) top = rect.y + totalHeight;

  float cursor = top;
  for (size_t l = 0; l < ranges.size(); ++l) {
    const Measured& m = measured[l];
    TextLine line;
    line.height = m.height;
    line.width = m.width;
    // Extra spacing is shared above and below the glyphs.
    const float extra = m.height - (m.ascender - m.descender);
    line.baseline = std::round(cursor - m.ascender - extra / 2.0f);
    cursor -= m.height;
    const HorizontalAlign align =
        ranges[l].begin < items.size() ? items[ranges[l].begin].align : HorizontalAlign::Left;
    float left = rect.x;
    if (align == HorizontalAlign::Center) left = rect.x + (rect.width - m.width) / 2.0f;
    if (align == HorizontalAlign::Right) left = rect.XMax() - m.width;
    line.left = std::round(left);
    line.firstQuad = result.quads.size();

    float x = 0.0f;
    for (size_t i = ranges[l].begin; i < ranges[l].end; ++i) {
      const Item& item = items[i];
      if (item.kind == Item::Kind::Position) {
        x = item.position * width;
        continue;
      }
      if (item.kind == Item::Kind::Newline) continue;
      if (i > ranges[l].begin) x += item.kernBefore;
      const float penX = line.left + std::round(x);
      if (item.kind == Item::Kind::Sprite) {
        const float bottom = line.baseline + std::round(item.metrics.descender);
        const float gap = std::round((item.advance - static_cast<float>(item.width)) / 2.0f);
        result.quads.push_back(
            {{penX + gap, bottom, static_cast<float>(item.width), static_cast<float>(item.height)},
             item.uv,
             item.color,
             false});
      } else if (item.width > 0 && item.height > 0) {
        result.quads.push_back(
            {{penX + static_cast<float>(item.bearingX), line.baseline + item.bearingY - item.height,
              static_cast<float>(item.width), static_cast<float>(item.height)},
             item.uv,
             item.color,
             item.baseColor});
      }
      x += item.advance;
    }
    line.quadCount = result.quads.size() - line.firstQuad;
    result.width = std::max(result.width, m.width);
    result.lines.push_back(line);
  }
  result.height = totalHeight;
  result.overflow = totalHeight > rect.height + 0.5f || (!settings.wrap && result.width > rect.width + 0.5f);
  return result;
}

// Lays out, and once more if the atlas moved its entries meanwhile (it grew or was cleared while the
// glyphs were being added), so the quads all belong to one epoch.
TextLayoutResult LayOut(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                        UiAtlas& atlas, float scale) {
  const uint64_t epoch = atlas.epoch();
  TextLayoutResult result = LayOutOnce(runs, settings, atlas, scale);
  if (atlas.epoch() != epoch) result = LayOutOnce(runs, settings, atlas, scale);
  result.atlasEpoch = atlas.epoch();
  return result;
}

}  // namespace

TextLayoutResult TextLayout::Layout(const std::vector<RichTextRun>& runs, const TextLayoutSettings& settings,
                                    UiAtlas& atlas) {
  const float basePixels = settings.baseSize * settings.pixelsPerUnit;
  if (!settings.autoSize || !(basePixels > 0.0f) || !std::isfinite(basePixels))
    return LayOut(runs, settings, atlas, 1.0f);
  // Best fit in whole pixels of the base size: the largest that fits, else the smallest.
  auto wholePixels = [&](float size) {
    const float pixels = size * settings.pixelsPerUnit;
    return static_cast<int>(
        std::lround(std::clamp(std::isfinite(pixels) ? pixels : 1.0f, 1.0f, static_cast<float>(kMaxPixels))));
  };
  const int smallest = wholePixels(settings.minSize);
  const int largest = std::max(smallest, wholePixels(settings.maxSize));
  auto search = [&](bool wholeWords) {
    std::optional<TextLayoutResult> found;
    for (int low = smallest, high = largest; low <= high;) {
      const int middle = low + (high - low) / 2;
      TextLayoutResult trial = LayOut(runs, settings, atlas, static_cast<float>(middle) / basePixels);
      if (!trial.overflow && !(wholeWords && trial.splitWord)) {
        found = std::move(trial);
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    return found;
  };
  // A figure such as "305,690.11" reads better smaller on one line than large and cut in two.
  std::optional<TextLayoutResult> best = search(true);
  if (!best) best = search(false);
  if (best && best->atlasEpoch == atlas.epoch()) return std::move(*best);
  if (best) return LayOut(runs, settings, atlas, best->sizeScale);
  return LayOut(runs, settings, atlas, static_cast<float>(wholePixels(settings.minSize)) / basePixels);
}

platform::Vector2 TextLayout::PreferredSize(const std::vector<RichTextRun>& runs, float pixelsPerUnit,
                                            float lineSpacing, UiAtlas& atlas, float wrapWidth) {
  constexpr float kUnbounded = 1.0e7f;
  TextLayoutSettings settings;
  settings.rect = {0.0f, 0.0f, wrapWidth > 0.0f ? wrapWidth : kUnbounded, kUnbounded};
  settings.pixelsPerUnit = pixelsPerUnit;
  settings.wrap = wrapWidth > 0.0f;
  settings.lineSpacing = lineSpacing;
  const TextLayoutResult result = LayOut(runs, settings, atlas, 1.0f);
  return {result.width, result.height};
}

}  // namespace platform::ui

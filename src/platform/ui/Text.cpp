/*
 * Holds a label's settings and turns them into quads through cached steps: text is parsed into
 * runs, and the runs feed both the preferred sizes and the layout. A setter given the current
 * value does nothing; otherwise it drops the caches that depend on the setting and asks for new
 * vertices. The caches are refilled only when read, so several changes in a row cost one layout.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiAtlas.h"

namespace platform::ui {
namespace {

float AtLeastOne(float value) {
  // The finite test is needed for infinity, which std::max would let through; 0.5, -3 and NaN give
  // 1 too.
  return std::isfinite(value) ? std::max(1.0f, value) : 1.0f;
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  TextChanged();
}

void Text::SetFontSize(float size) {
  size = AtLeastOne(size);
  if (size == _fontSize) return;
  _fontSize = size;
  TextChanged();
}

void Text::SetBold(bool bold) {
  if (bold == _bold) return;
  _bold = bold;
  TextChanged();
}

void Text::SetAlignment(HorizontalAlign alignment) {
  if (alignment == _alignment) return;
  _alignment = alignment;
  TextChanged();
}

void Text::SetVerticalAlignment(VerticalAlign alignment) {
  if (alignment == _verticalAlignment) return;
  _verticalAlignment = alignment;
  LayoutChanged();
}

void Text::SetWrap(bool wrap) {
  if (wrap == _wrap) return;
  _wrap = wrap;
  TextChanged();
}

void Text::SetRichText(bool richText) {
  if (richText == _richText) return;
  _richText = richText;
  TextChanged();
}

void Text::SetLineSpacing(float spacing) {
  // Unlike sizes, zero is allowed here: -2 becomes 0, while NaN and infinity become 1.
  spacing = std::isfinite(spacing) ? std::max(0.0f, spacing) : 1.0f;
  if (spacing == _lineSpacing) return;
  _lineSpacing = spacing;
  TextChanged();
}

void Text::SetAutoSize(bool enabled, float minSize, float maxSize) {
  minSize = AtLeastOne(minSize);
  // Limits given in the wrong order collapse to the lower bound: 20 and 12 are stored as 20 and
  // 20.
  maxSize = std::max(minSize, AtLeastOne(maxSize));
  if (enabled == _autoSize && minSize == _minSize && maxSize == _maxSize) return;
  _autoSize = enabled;
  _minSize = minSize;
  _maxSize = maxSize;
  // The size limits go into neither the runs nor the preferred sizes, so those caches stay valid.
  LayoutChanged();
}

RunStyle Text::BaseStyle() const {
  RunStyle style;
  // White: the label's own colour is put in when its triangles are made, so a fade does not re-lay out.
  style.color = {1.0f, 1.0f, 1.0f, 1.0f};
  style.bold = _bold;
  style.size = _fontSize;
  style.align = _alignment;
  return style;
}

void Text::TextChanged() {
  // Runs carry the bold, size and alignment that BaseStyle gives them, so a change to these needs
  // a new parse, not just a new layout.
  _runsValid = false;
  _preferredValid = false;
  LayoutChanged();
}

void Text::LayoutChanged() {
  _layoutValid = false;
  SetVerticesDirty();
}

const std::vector<RichTextRun>& Text::Runs() const {
  if (!_runsValid) {
    _runs = RichText::Parse(_text, BaseStyle(), _richText);
    _runsValid = true;
  }
  return _runs;
}

void Text::MeasurePreferred() const {
  Canvas* owner = canvas();
  UiAtlas& atlas = owner ? owner->atlas() : UiAtlas::Default();
  const float pixelsPerUnit = owner && owner->scaleFactor() > 0.0f ? owner->scaleFactor() : 1.0f;
  const float width = rectTransform().rect().width;
  // The width and scale are compared here because they can change without a setter of this class
  // being called.
  if (_preferredValid && _preferredForWidth == width && _preferredPixelsPerUnit == pixelsPerUnit) return;
  const Vector2 unwrapped = TextLayout::PreferredSize(Runs(), pixelsPerUnit, _lineSpacing, atlas);
  _preferredWidth = unwrapped.x / pixelsPerUnit;
  _preferredHeight = unwrapped.y / pixelsPerUnit;
  // Only the height is measured again: at scale 2, text 300 units wide in a width of 200 is
  // wrapped at 400 pixels, and the preferred width stays 300.
  if (_wrap && width > 0.0f && _preferredWidth > width) {
    _preferredHeight =
        TextLayout::PreferredSize(Runs(), pixelsPerUnit, _lineSpacing, atlas, width * pixelsPerUnit).y /
        pixelsPerUnit;
  }
  _preferredForWidth = width;
  _preferredPixelsPerUnit = pixelsPerUnit;
  _preferredValid = true;
}

float Text::preferredWidth() const {
  MeasurePreferred();
  return _preferredWidth;
}

float Text::preferredHeight() const {
  MeasurePreferred();
  return _preferredHeight;
}

void Text::PopulateMesh(UiMesh& mesh, const MeshContext& context) {
  const float pixelsPerUnit = context.pixelsPerUnit > 0.0f ? context.pixelsPerUnit : 1.0f;
  platform::Rect pixels{context.rect.x * pixelsPerUnit, context.rect.y * pixelsPerUnit,
                        context.rect.width * pixelsPerUnit, context.rect.height * pixelsPerUnit};
  // Glyph quads sit on whole pixels of the layout; shift the layout so those are whole screen pixels.
  const Affine2& toScreen = rectTransform().localToScreen();
  // Only an unrotated label drawn at exactly the canvas scale is shifted; a corner at 10.3 moves
  // the layout by -0.3.
  if (toScreen.IsAxisAligned() && std::abs(toScreen.x.x - pixelsPerUnit) < 1e-4f &&
      std::abs(toScreen.y.y - pixelsPerUnit) < 1e-4f) {
    const Vector2 corner = toScreen.Apply({context.rect.x, context.rect.y});
    pixels.x += std::round(corner.x) - corner.x;
    pixels.y += std::round(corner.y) - corner.y;
  }
  // The compared rectangle includes the shift, so moving by part of a pixel can also cause a new
  // layout. A new epoch means the stored UVs no longer match the atlas.
  if (!_layoutValid || !(_layoutRect == pixels) || _layoutPixelsPerUnit != pixelsPerUnit ||
      _layout.atlasEpoch != context.atlas.epoch()) {
    TextLayoutSettings settings;
    settings.rect = pixels;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.wrap = _wrap;
    settings.verticalAlign = _verticalAlignment;
    settings.lineSpacing = _lineSpacing;
    settings.autoSize = _autoSize;
    settings.baseSize = _fontSize;
    settings.minSize = _minSize;
    settings.maxSize = _maxSize;
    _layout = TextLayout::Layout(Runs(), settings, context.atlas);
    _layoutRect = pixels;
    _layoutPixelsPerUnit = pixelsPerUnit;
    _layoutValid = true;
    ++_layoutCount;
  }
  const Color tint = context.color;
  for (const TextQuad& quad : _layout.quads) {
    // Both cases multiply the alphas, so a quad at 0.5 under a tint at 0.5 is drawn at 0.25.
    Color color = quad.baseColor ? Color{tint.r, tint.g, tint.b, tint.a * quad.color.a}
                                 : Color{quad.color.r, quad.color.g, quad.color.b, quad.color.a * tint.a};
    // Dividing by the scale returns to canvas units and keeps the shift.
    const Vector2 min{quad.rect.x / pixelsPerUnit, quad.rect.y / pixelsPerUnit};
    const Vector2 max{quad.rect.XMax() / pixelsPerUnit, quad.rect.YMax() / pixelsPerUnit};
    // The atlas' v runs down: the quad's bottom samples the glyph's last row.
    mesh.AddQuad(min, max, {quad.uv.u0, quad.uv.v1}, {quad.uv.u1, quad.uv.v0}, color);
  }
}

}  // namespace platform::ui

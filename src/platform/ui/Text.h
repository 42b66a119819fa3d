#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace platform::ui {

// A label: DejaVu Sans text with the game's rich-text tags, set into its rectangle. Sizes are in
// canvas units; glyphs are rasterised at the screen size the canvas scale gives, in whole pixels.
// The text is parsed when it changes and laid out again only when the text, a setting that moves
// glyphs, the rectangle, the canvas scale or the atlas' epoch changes; a colour change (a fade)
// reuses the layout. Untagged text takes color(); colour tags keep their colour and take color()'s
// alpha; icons and emojis keep their own colours.
class Text : public Graphic {
 public:
  const std::string& text() const { return _text; }
  void SetText(std::string text);

  float fontSize() const { return _fontSize; }
  // Canvas units; values below 1 (or NaN) are taken as 1.
  void SetFontSize(float size);
  bool bold() const { return _bold; }
  void SetBold(bool bold);
  HorizontalAlign alignment() const { return _alignment; }
  void SetAlignment(HorizontalAlign alignment);
  VerticalAlign verticalAlignment() const { return _verticalAlignment; }
  void SetVerticalAlignment(VerticalAlign alignment);
  // Off: lines break only at '\n' and may run past the rectangle.
  bool wrap() const { return _wrap; }
  void SetWrap(bool wrap);
  // Off: tags are shown as they are written.
  bool richText() const { return _richText; }
  void SetRichText(bool richText);
  // Multiplies the font's line height.
  float lineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  // Best fit: the font size shrinks or grows between the two sizes (canvas units) so the text fills
  // its rectangle; fontSize() stays the reference for <size=N%>.
  bool autoSize() const { return _autoSize; }
  void SetAutoSize(bool enabled, float minSize = 10.0f, float maxSize = 72.0f);

  // The unwrapped width, and the height when wrapped to the current width, in canvas units.
  float preferredWidth() const override;
  float preferredHeight() const override;

  // The last layout, in screen pixels about the rectangle's own origin (see PopulateMesh).
  const TextLayoutResult& layout() const { return _layout; }
  // How many times the text was laid out: a label that did not change is not laid out again.
  uint64_t layoutCount() const { return _layoutCount; }

 protected:
  void PopulateMesh(UiMesh& mesh, const MeshContext& context) override;

 private:
  // The style outside every tag.
  RunStyle BaseStyle() const;
  void TextChanged();
  void LayoutChanged();
  const std::vector<RichTextRun>& Runs() const;
  void MeasurePreferred() const;

  std::string _text;
  float _fontSize = 36.0f;
  bool _bold = false;
  HorizontalAlign _alignment = HorizontalAlign::Left;
  VerticalAlign _verticalAlignment = VerticalAlign::Top;
  bool _wrap = true;
  bool _richText = true;
  float _lineSpacing = 1.0f;
  bool _autoSize = false;
  float _minSize = 10.0f;
  float _maxSize = 72.0f;

  mutable std::vector<RichTextRun> _runs;
  mutable bool _runsValid = false;
  // The layout and what it was made for.
  TextLayoutResult _layout;
  bool _layoutValid = false;
  platform::Rect _layoutRect;
  float _layoutPixelsPerUnit = 0.0f;
  uint64_t _layoutCount = 0;
  // Preferred sizes, remembered until the text, a setting or the width changes.
  mutable bool _preferredValid = false;
  mutable float _preferredForWidth = -1.0f;
  mutable float _preferredPixelsPerUnit = 0.0f;
  mutable float _preferredWidth = 0.0f;
  mutable float _preferredHeight = 0.0f;
};

}  // namespace platform::ui

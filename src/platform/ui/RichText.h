#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace platform::ui {

enum class HorizontalAlign { Left, Center, Right };

// The look of a piece of text once every tag around it is applied.
struct RunStyle {
  platform::Color color;  // alpha already includes any <alpha=#NN>
  bool baseColor = true;  // no colour tag is open: `color` is the base colour (times any alpha tag)
  bool bold = false;
  float size = 0.0f;  // font size in canvas units
  HorizontalAlign align = HorizontalAlign::Left;

  bool operator==(const RunStyle&) const = default;
};

// One element of parsed text, in reading order.
struct RichTextRun {
  enum class Kind {
    Text,      // `text` in `style`; may hold '\n'
    Sprite,    // the icon `sprite` inline, sized to the line of `style.size`
    Position,  // moves the pen to `position` (a fraction of the line width) on the current line
  };
  Kind kind = Kind::Text;
  std::u32string text;
  int sprite = -1;
  float position = 0.0f;
  RunStyle style;
};

// Reads the markup of the game's texts into runs. Tags understood:
//   <sprite=N>, <#RRGGBB>, <#RRGGBBAA>, <color=#RRGGBB[AA]>, <color=NAME> ... </color>,
//   <b> ... </b>, <size=N>, <size=N%> ... </size> (N in canvas units or percent of the base size),
//   <align=left|center|right> ... </align> (or </align=...>), <pos=N%>, <alpha=#NN> (until the next alpha
//   tag).
// Any other '<...>', a tag with a bad value, or a closing tag with nothing open is kept as plain text,
// so a typo shows on screen instead of hiding text. Closing tags pop their own kind only, so tags of
// different kinds may overlap. Invalid UTF-8 bytes read as U+FFFD.
class RichText {
 public:
  // `base` is the style outside every tag. With `richText` off the whole text is one run.
  static std::vector<RichTextRun> Parse(std::string_view text, const RunStyle& base, bool richText = true);

  static std::u32string DecodeUtf8(std::string_view text);
  static std::string EncodeUtf8(std::u32string_view text);
  // "#RRGGBB" or "#RRGGBBAA" (case-insensitive); nullopt otherwise.
  static std::optional<platform::Color> ParseHexColor(std::string_view text);
};

}  // namespace platform::ui

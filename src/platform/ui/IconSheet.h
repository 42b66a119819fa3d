#pragma once

#include <span>
#include <string_view>

#include "platform/Color.h"
#include "platform/ui/UiAtlas.h"

namespace platform::ui {

// What one icon is drawn from.
struct IconEntry {
  enum class Source {
    Glyph,  // a Material Icons glyph in `color`
    Emoji,  // a Noto Color Emoji picture in its own colours
    Shape,  // a rounded shape in `color` (buttons and cells), sliced by its corner radius
  };
  Source source = Source::Glyph;
  char32_t codepoint = 0;
  platform::Color color;
  ShapeKind shape = ShapeKind::RoundedRect;
};

struct NamedIcon {
  std::string_view name;
  IconEntry icon;
};

struct IndexedIcon {
  int index;
  IconEntry icon;
};

struct EmojiSet {
  std::string_view name;  // worry, angry, laugh, love, smile
  std::span<const char32_t> codepoints;
};

// The one table behind every picture of the interface: the `<sprite=N>` indices of the game's texts
// and the sprite names the game uses (the Sprites list and the countries' flags), each mapped to its
// glyph and colour, and the emoji sets of the speech bubbles.
class IconSheet {
 public:
  // Nullptr for an index or name the sheet does not have.
  static const IconEntry* ForIndex(int index);
  static const IconEntry* ForName(std::string_view name);
  // Empty for an unknown set.
  static std::span<const char32_t> Emojis(std::string_view setName);

  static std::span<const IndexedIcon> Indices();
  static std::span<const NamedIcon> Names();
  static std::span<const EmojiSet> EmojiSets();
};

}  // namespace platform::ui

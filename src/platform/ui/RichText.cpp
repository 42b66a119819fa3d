/*
 * Turns UTF-8 text with inline tags into styled runs in reading order, and converts between UTF-8
 * and code points. Parse decodes first, then a Parser walks the text once, gathering plain
 * characters in _pending and open tags on one stack per property. A recognised tag first flushes
 * the pending text in the old style and then changes the state or adds a sprite or position run. A
 * tag that is unknown, malformed or closes nothing stays in the text as written.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/ui/IconSheet.h"

namespace platform::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Anything longer between '<' and '>' is not a tag of ours: keep scanning cost bounded on long texts.
constexpr size_t kMaxTagLength = 32;
// Caps sizes that come from tags; the base size is used as given.
constexpr float kMaxSize = 1000.0f;

struct NamedColor {
  std::string_view name;
  platform::Color color;
};
// Names are in lower case because Apply gets its tags lower-cased.
constexpr std::array kNamedColors{
    NamedColor{"white", {1.0f, 1.0f, 1.0f, 1.0f}},  NamedColor{"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    NamedColor{"red", {1.0f, 0.0f, 0.0f, 1.0f}},    NamedColor{"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    NamedColor{"blue", {0.0f, 0.0f, 1.0f, 1.0f}},   NamedColor{"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
    NamedColor{"orange", {1.0f, 0.5f, 0.0f, 1.0f}}, NamedColor{"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Needs at least two characters, which both callers check beforehand. "80" gives 128 / 255, about
// 0.502.
std::optional<float> HexByte(std::string_view text) {
  auto high = HexDigit(text[0]);
  auto low = HexDigit(text[1]);
  if (!high || !low) return std::nullopt;
  return static_cast<float>(*high * 16 + *low) / 255.0f;
}

// A whole-string decimal number, finite.
std::optional<float> Number(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> Integer(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // The end check refuses trailing characters such as "12a"; a number too large for int comes back
  // as an error.
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

std::string Lower(std::u32string_view text) {
  std::string result;
  for (char32_t c : text) {
    // The empty result makes Apply refuse the tag, so it stays visible as text. The test also
    // keeps tolower within the values it accepts.
    if (c >= 0x80) return {};  // no tag of ours has non-ASCII letters
    result.push_back(static_cast<char>(std::tolower(static_cast<int>(c))));
  }
  return result;
}

std::string_view Unquote(std::string_view value) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    return value.substr(1, value.size() - 2);
  return value;
}

// The tags' state while reading.
class Parser {
 public:
  // The base alpha is held apart from the colour so that it also fades colours set by tags.
  explicit Parser(const RunStyle& base) : _base(base), _alpha(base.color.a) {}

  std::vector<RichTextRun> Read(const std::u32string& text) {
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == U'<') {
        // Look no further than the longest tag: text full of '<' stays linear to read.
        const std::u32string_view window = std::u32string_view(text).substr(i + 1, kMaxTagLength + 1);
        // Stopping at the next '<' lets "1 < 2 <b>" keep its first bracket as text and still find
        // the tag. The window is one longer than the longest tag to leave room for its '>'.
        const size_t close = window.find_first_of(U"<>");
        if (close != std::u32string_view::npos && window[close] == U'>' &&
            Apply(Lower(window.substr(0, close)))) {
          // close is counted from after the '<', so 2 covers both brackets: "<b>" has close 1 and
          // advances 3.
          i += close + 2;
          continue;
        }
      }
      _pending.push_back(text[i]);
      ++i;
    }
    Flush();
    // Gives the runs away, so a Parser reads one text only.
    return std::move(_runs);
  }

 private:
  RunStyle Current() const {
    RunStyle style = _base;
    if (!_colors.empty()) {
      style.color = _colors.back();
      style.baseColor = false;
    }
    // Without a colour tag the factor is 1, because _alpha already holds the base alpha: a base of
    // 0.5 stays 0.5 instead of becoming 0.25. A tag colour with alpha 0.5 on that base does give
    // 0.25.
    style.color.a = (_colors.empty() ? 1.0f : style.color.a) * _alpha;
    // A depth instead of a flag lets bold tags nest; a bold base stays bold whatever is closed.
    style.bold = _base.bold || _boldDepth > 0;
    if (!_sizes.empty()) style.size = _sizes.back();
    if (!_aligns.empty()) style.align = _aligns.back();
    return style;
  }

  void Flush() {
    if (_pending.empty()) return;
    RichTextRun run;
    run.kind = RichTextRun::Kind::Text;
    run.text = std::move(_pending);
    run.style = Current();
    // A moved-from string has no guaranteed content, so it is emptied explicitly before more text
    // is gathered.
    _pending.clear();
    // Neighbouring text in the same style is one run.
    if (!_runs.empty() && _runs.back().kind == RichTextRun::Kind::Text && _runs.back().style == run.style) {
      _runs.back().text += run.text;
      return;
    }
    _runs.push_back(std::move(run));
  }

  // Applies one tag (its text between '<' and '>', lower-cased); false when it is not one of ours.
  bool Apply(const std::string& tag) {
    if (tag.empty()) return false;
    // The short form "<#ff0000>" goes on the same stack as a colour tag and is closed by
    // "</color>" too.
    if (tag[0] == '#') return PushColor(tag);
    const size_t equals = tag.find('=');
    // Without '=' equals is npos and the whole tag is the name.
    const std::string_view name = std::string_view(tag).substr(0, equals);
    const std::string_view value =
        equals == std::string::npos ? std::string_view{} : Unquote(std::string_view(tag).substr(equals + 1));
    const bool hasValue = equals != std::string::npos;
    if (!hasValue) {
      if (name == "b") return Change([&] { ++_boldDepth; });
      // A close with nothing open returns false before Change runs, so no text is flushed and the
      // stacks are never popped while empty.
      if (name == "/b") return _boldDepth > 0 && Change([&] { --_boldDepth; });
      if (name == "/color") return !_colors.empty() && Change([&] { _colors.pop_back(); });
      if (name == "/size") return !_sizes.empty() && Change([&] { _sizes.pop_back(); });
      if (name == "/align") return !_aligns.empty() && Change([&] { _aligns.pop_back(); });
      return false;
    }
    if (name == "color") return PushColor(value);
    if (name == "size") return PushSize(value);
    if (name == "align") return PushAlign(value);
    // The game's help texts close an alignment by repeating it ("</align=center>"): it closes the
    // innermost alignment whatever it names.
    if (name == "/align") return !_aligns.empty() && Change([&] { _aligns.pop_back(); });
    if (name == "alpha") {
      if (value.size() != 3 || value[0] != '#') return false;
      auto alpha = HexByte(value.substr(1));
      // Replaces the running alpha, the base's included, and has no closing tag: it holds until
      // the next alpha tag or the end of the text.
      return alpha && Change([&] { _alpha = *alpha; });
    }
    if (name == "pos") {
      if (value.size() < 2 || value.back() != '%') return false;
      auto percent = Number(value.substr(0, value.size() - 1));
      if (!percent || *percent < 0.0f || *percent > 100.0f) return false;
      // Text before the tag must become a run first, or it would end up after the position.
      Flush();
      RichTextRun run;
      run.kind = RichTextRun::Kind::Position;
      run.position = *percent / 100.0f;
      run.style = Current();
      _runs.push_back(std::move(run));
      return true;
    }
    if (name == "sprite") {
      auto index = Integer(value);
      // An index that no icon sheet covers leaves the tag as text.
      if (!index || !IconSheet::ForIndex(*index)) return false;
      Flush();
      RichTextRun run;
      run.kind = RichTextRun::Kind::Sprite;
      run.sprite = *index;
      run.style = Current();
      _runs.push_back(std::move(run));
      return true;
    }
    return false;
  }

  // Ends the pending text in the old style before the change.
  template <typename F>
  bool Change(F&& change) {
    Flush();
    change();
    // True tells Read to skip the tag, and lets the callers chain their check and the change with
    // &&.
    return true;
  }

  bool PushColor(std::string_view value) {
    // Hex is tried first; a value that is neither hex nor a known name leaves the stack alone.
    std::optional<platform::Color> color = RichText::ParseHexColor(value);
    if (!color) {
      for (const NamedColor& named : kNamedColors) {
        if (named.name == value) color = named.color;
      }
    }
    return color && Change([&] { _colors.push_back(*color); });
  }

  bool PushSize(std::string_view value) {
    const bool percent = !value.empty() && value.back() == '%';
    auto number = Number(percent ? value.substr(0, value.size() - 1) : value);
    if (!number || *number <= 0.0f) return false;
    // Percentages refer to the base size, not the enclosing tag: with a base of 40, 50% inside
    // 200% is 20, not 40.
    const float size = std::min(percent ? _base.size * *number / 100.0f : *number, kMaxSize);
    return Change([&] { _sizes.push_back(size); });
  }

  bool PushAlign(std::string_view value) {
    HorizontalAlign align;
    if (value == "left") {
      align = HorizontalAlign::Left;
    } else if (value == "center") {
      align = HorizontalAlign::Center;
    } else if (value == "right") {
      align = HorizontalAlign::Right;
    } else {
      return false;
    }
    return Change([&] { _aligns.push_back(align); });
  }

  RunStyle _base;
  // Factor on every run's alpha, at first the base's.
  float _alpha;
  int _boldDepth = 0;
  // The stacks hold the open tags with the innermost last; an empty one means the base style
  // applies.
  std::vector<platform::Color> _colors;
  std::vector<float> _sizes;
  std::vector<HorizontalAlign> _aligns;
  std::u32string _pending;
  std::vector<RichTextRun> _runs;
};

}  // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text, const RunStyle& base, bool richText) {
  std::u32string decoded = DecodeUtf8(text);
  if (!richText) {
    // Empty text gives no runs, the same as the tagged path.
    if (decoded.empty()) return {};
    RichTextRun run;
    run.text = std::move(decoded);
    run.style = base;
    return {std::move(run)};
  }
  return Parser(base).Read(decoded);
}

// Takes "#rrggbb" or "#rrggbbaa" in either case.
std::optional<platform::Color> RichText::ParseHexColor(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
  // Seven characters fill three channels and leave alpha at 1; nine fill all four.
  for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
    auto value = HexByte(text.substr(1 + channel * 2, 2));
    if (!value) return std::nullopt;
    channels[channel] = *value;
  }
  return platform::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::u32string RichText::DecodeUtf8(std::string_view text) {
  std::u32string result;
  // Each code point uses at least one byte, so this is always enough.
  result.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t codepoint = 0;
    // The smallest code point that needs this length. Longer spellings of small values are
    // refused: C0 80 decodes to 0, below 0x80, and becomes the replacement character.
    char32_t minimum = 0;
    if (lead < 0x80) {
      result.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      codepoint = lead & 0x1F;
      minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      codepoint = lead & 0x0F;
      minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      codepoint = lead & 0x07;
      minimum = 0x10000;
    } else {
      // A stray continuation byte or an impossible lead byte costs one replacement character and
      // one byte.
      result.push_back(kReplacement);
      ++i;
      continue;
    }
    int read = 1;
    while (read < length && i + read < text.size() &&
           (static_cast<unsigned char>(text[i + read]) & 0xC0) == 0x80) {
      // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
      codepoint = (codepoint << 6) | (static_cast<unsigned char>(text[i + read]) & 0x3F);
      ++read;
    }
    // A cut-short sequence is one bad character; the bytes after it are read afresh.
    if (read < length || codepoint < minimum || codepoint > 0x10FFFF ||
        (codepoint >= 0xD800 && codepoint <= 0xDFFF)) {
      result.push_back(kReplacement);
    } else {
      result.push_back(codepoint);
    }
    // Skips only the bytes that belonged to the sequence: E2 82 followed by "A" gives one
    // replacement character and keeps the "A". read is at least 1, so the loop moves on.
    i += static_cast<size_t>(read);
  }
  return result;
}

std::string RichText::EncodeUtf8(std::u32string_view text) {
  std::string result;
  result.reserve(text.size());
  for (char32_t c : text) {
    // Surrogates and values past the Unicode range have no UTF-8 form, so they are swapped before
    // the length is chosen.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    if (c < 0x80) {
      result.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      result.push_back(static_cast<char>(0xC0 | (c >> 6)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // The lead byte marks the length and the rest carry six bits each: 0x20AC becomes E2 82 AC.
      result.push_back(static_cast<char>(0xE0 | (c >> 12)));
      result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      result.push_back(static_cast<char>(0xF0 | (c >> 18)));
      result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return result;
}

}  // namespace platform::ui

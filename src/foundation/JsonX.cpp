/*
 * Turns JSON text into a tree of values and back. Reading is a recursive descent: a classifier
 * names the next token, a dispatcher picks the reader for that kind of value, and arrays and
 * objects call back into the dispatcher for their contents. The readers share one position, which
 * only moves forward, and one failure flag, which the container readers check after each key or
 * value so that a failure unwinds to the top. Writing walks the tree with std::visit and appends
 * to one string. Both directions share the UTF-8 decoder, so they agree on which bytes are
 * malformed.
 */
#include "foundation/JsonX.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <type_traits>
#include <unordered_map>

#include "platform/Log.h"

namespace tessel::common {
namespace {

// NULL is the C macro, hence NULL_VALUE.
enum class TOKEN {
  // Stands for both the end of the input and an unrecognised word; FailIfCutOff separates the two
  // by position.
  NONE,
  CURLY_OPEN,
  CURLY_CLOSE,
  SQUARED_OPEN,
  SQUARED_CLOSE,
  COLON,
  COMMA,
  STRING,
  NUMBER,
  TRUE,
  FALSE,
  NULL_VALUE
};

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr uint32_t kReplacementCharacter = 0xFFFD;

bool IsWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Letters and signs do not break a word, so "12abc" stays one word and fails as a number instead
// of splitting into 12 and "abc".
bool IsWordBreak(char c) {
  switch (c) {
    case '{':
    case '}':
    case '[':
    case ']':
    case ',':
    case ':':
    case '"':
      return true;
    default:
      return IsWhiteSpace(c);
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The length follows from the size of the code point: U+00E9 gives C3 A9, and U+20AC gives E2 82
// AC. Surrogates are not filtered here; ReadUnicodeEscape replaces lone ones before calling.
void AppendUtf8(std::string& text, uint32_t codePoint) {
  if (codePoint < 0x80) {
    text += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    text += static_cast<char>(0xC0 | (codePoint >> 6));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    text += static_cast<char>(0xE0 | (codePoint >> 12));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (codePoint >> 18));
    text += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// Decodes the UTF-8 sequence at text[at]. Overlong forms, encoded surrogates and anything past U+10FFFF
// are not UTF-8: they give U+FFFD for their first byte.
uint32_t DecodeUtf8(std::string_view text, size_t at, size_t& length) {
  // Reads past the end as 0, which lies in no continuation range, so a sequence cut off by the end
  // of the text is rejected without separate length checks.
  const auto byte = [&](size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
  };
  // Callers handle ASCII themselves: a lead byte below 0x80 matches no branch and would come back
  // as U+FFFD.
  const unsigned lead = byte(0);
  const auto continuation = [&](size_t i, unsigned low, unsigned high) {
    const unsigned b = byte(i);
    return b >= low && b <= high;
  };
  length = 1;
  // Leads C0 and C1 could only encode values below 0x80, which are overlong, so the range starts
  // at C2.
  if (lead >= 0xC2 && lead <= 0xDF && continuation(1, 0x80, 0xBF)) {
    length = 2;
    return ((lead & 0x1F) << 6) | (byte(1) & 0x3F);
  }
  if (lead >= 0xE0 && lead <= 0xEF) {
    // After E0 a second byte below A0 would be overlong, and after ED one above 9F would encode a
    // surrogate. E2 82 AC passes and gives 0x2000 + 0x80 + 0x2C = U+20AC.
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;
    if (continuation(1, low, high) && continuation(2, 0x80, 0xBF)) {
      length = 3;
      return ((lead & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    }
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
    // U+10FFFF.
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
    if (continuation(1, low, high) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF)) {
      length = 4;
      return ((lead & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    }
  }
  return kReplacementCharacter;
}

// Writes the low 16 bits only, so a code point above U+FFFF must be split into surrogates first.
void AppendUnicodeEscape(std::string& out, uint32_t unit) {
  const char escape[6] = {'\\',
                          'u',
                          kHexDigits[(unit >> 12) & 0xF],
                          kHexDigits[(unit >> 8) & 0xF],
                          kHexDigits[(unit >> 4) & 0xF],
                          kHexDigits[unit & 0xF]};
  // The array has no terminating zero, so its size is passed explicitly.
  out.append(escape, sizeof escape);
}

// What the problem text shows of a word: enough to find it, not a whole document.
std::string Excerpt(std::string_view word) {
  constexpr size_t kMaxExcerpt = 24;
  return word.size() <= kMaxExcerpt ? std::string(word) : std::string(word.substr(0, kMaxExcerpt)) + "...";
}

}  // namespace

// Reads one text: position, depth and problem are not reset between calls. It holds a view, so the
// text must outlive it.
class JsonX::Parser {
 public:
  explicit Parser(std::string_view json) : _json(json) {}

  Value Parse() {
    Value value = ParseByToken(NextToken());
    // The flag must be tested here because a failed top-level ParseString still hands back an
    // ordinary empty string value.
    if (_failed) return Value();
    return value;
  }

  // The first problem found; empty when there was none.
  const std::string& Problem() const { return _problem; }

 private:
  // Objects with more members than this find repeated keys through a hash index instead of a scan.
  static constexpr size_t kIndexedMembers = 16;

  // The position never passes the size, because each advance is checked first; this equality test
  // and the substr calls rely on that.
  bool AtEnd() const { return _pos == _json.size(); }

  // A problem the reader tolerates; its leniency decides what the value becomes.
  void Note(std::string_view what, size_t offset) {
    // Only the first note is kept, since later ones are often consequences of it.
    if (_problem.empty()) _problem = std::string(what) + " at offset " + std::to_string(offset);
  }

  // A problem that makes the whole text read as nothing; it replaces any earlier note, which no longer
  // explains the result.
  void Fail(std::string_view what, size_t offset) {
    _problem = std::string(what) + " at offset " + std::to_string(offset);
    _failed = true;
  }

  void SkipWhiteSpace() {
    while (_pos < _json.size() && IsWhiteSpace(_json[_pos])) ++_pos;
  }

  std::string_view NextWord() {
    const size_t start = _pos;
    while (_pos < _json.size() && !IsWordBreak(_json[_pos])) ++_pos;
    return _json.substr(start, _pos - start);
  }

  // Classifies what comes next. Commas, closing brackets and words are consumed; everything else is left
  // for the reader of that value.
  TOKEN NextToken() {
    SkipWhiteSpace();
    // Remembered because commas, brackets and words move the position on; problem texts need the
    // offset where the token began.
    _tokenAt = _pos;
    if (AtEnd()) return TOKEN::NONE;
    switch (_json[_pos]) {
      case '"':
        return TOKEN::STRING;
      case ',':
        ++_pos;
        return TOKEN::COMMA;
      case '-':
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
      case '5':
      case '6':
      case '7':
      case '8':
      case '9':
        return TOKEN::NUMBER;
      case ':':
        return TOKEN::COLON;
      case '[':
        return TOKEN::SQUARED_OPEN;
      case ']':
        ++_pos;
        return TOKEN::SQUARED_CLOSE;
      case '{':
        return TOKEN::CURLY_OPEN;
      case '}':
        ++_pos;
        return TOKEN::CURLY_CLOSE;
      default: {
        // Never empty, since white space was skipped and the cases above take every other word
        // break. The reader therefore always moves past an unknown word.
        const std::string_view word = NextWord();
        if (word == "false") return TOKEN::FALSE;
        if (word == "true") return TOKEN::TRUE;
        if (word == "null") return TOKEN::NULL_VALUE;
        Note("Unrecognised word '" + Excerpt(word) + "'", _tokenAt);
        return TOKEN::NONE;
      }
    }
  }

  // Expects the token NextToken has just returned. Strings, numbers and opening brackets are still
  // unread at the position, while the words true, false and null are already behind it.
  Value ParseByToken(TOKEN token) {
    switch (token) {
      case TOKEN::STRING:
        return Value(ParseString());
      case TOKEN::NUMBER:
        return ParseNumber();
      case TOKEN::CURLY_OPEN:
        return ParseNested(&Parser::ParseObject);
      case TOKEN::SQUARED_OPEN:
        return ParseNested(&Parser::ParseArray);
      case TOKEN::TRUE:
        return Value(true);
      case TOKEN::FALSE:
        return Value(false);
      case TOKEN::NULL_VALUE:
      case TOKEN::NONE:
        return Value();
      // Reached by commas, colons and closing brackets: in {"a":,"b":1} the comma stands where a
      // value belongs, so "a" holds nothing and reading goes on with "b".
      default:
        Note("Expected a value", _tokenAt);
        return Value();
    }
  }

  // The reader recurses once per level, so the depth is capped before hostile input can exhaust the stack.
  Value ParseNested(Value (Parser::*parse)()) {
    // The depth counts the containers already open, so 256 nested levels are read and the 257th
    // fails.
    if (_depth == kMaxDepth) {
      Fail("Nesting deeper than " + std::to_string(kMaxDepth) + " levels", _pos);
      return Value();
    }
    ++_depth;
    Value value = (this->*parse)();
    --_depth;
    return value;
  }

  // After a token that says more must follow: the end of the input there means the text was cut off.
  bool FailIfCutOff(TOKEN token) {
    // An unknown word also gives NONE, but normally leaves text after it. One that runs to the
    // very end, as in "[tru", counts as cut off.
    if (token != TOKEN::NONE || !AtEnd()) return false;
    Fail("Unexpected end of input", _pos);
    return true;
  }

  Value ParseObject() {
    ++_pos;  // {
    Object members;
    // Stays empty until the object holds kIndexedMembers members, so small objects pay for no
    // hashing.
    std::unordered_map<std::string, size_t> index;
    while (true) {
      const TOKEN token = NextToken();
      switch (token) {
        case TOKEN::NONE:
          // When this does not fail, an unknown word stood where a key belongs. The object then
          // reads as nothing, and the enclosing reader goes on right after that word.
          FailIfCutOff(token);
          return Value();
        case TOKEN::COMMA:
          // Restarts the loop without requiring a member on either side, so leading, doubled and
          // trailing commas are all accepted.
          continue;
        case TOKEN::CURLY_CLOSE:
          return Value(std::move(members));
        case TOKEN::STRING: {
          std::string key = ParseString();
          if (_failed) return Value();
          const TOKEN separator = NextToken();
          if (separator != TOKEN::COLON) {
            // If the separator was an unknown word, NextToken has already noted it, and this note
            // changes nothing.
            if (!FailIfCutOff(separator)) Note("Expected ':' after the key '" + Excerpt(key) + "'", _tokenAt);
            return Value();
          }
          ++_pos;  // :
          const TOKEN valueToken = NextToken();
          // Checked before the dispatcher, which would turn the missing value into an ordinary
          // nothing. An unknown word with text after it passes and is stored as nothing.
          if (FailIfCutOff(valueToken)) return Value();
          Value value = ParseByToken(valueToken);
          if (_failed) return Value();
          Store(members, index, std::move(key), std::move(value));
          break;
        }
        default:
          Note("Expected a key", _tokenAt);
          return Value();
      }
    }
  }

  // A repeated key keeps its first place and its last value.
  static void Store(Object& members, std::unordered_map<std::string, size_t>& index, std::string key,
                    Value value) {
    if (members.size() < kIndexedMembers) {
      for (auto& member : members) {
        if (member.first == key) {
          member.second = std::move(value);
          return;
        }
      }
    } else {
      // Runs once, for the first key to arrive when 16 members are stored. Members are never
      // removed, so the index stays complete from then on.
      if (index.empty()) {
        for (size_t i = 0; i < members.size(); ++i) index.emplace(members[i].first, i);
      }
      // The key is copied into the index because it is moved into the member list below. The
      // recorded position is the one emplace_back will fill, and positions stay valid when the
      // vector grows.
      const auto [found, added] = index.try_emplace(key, members.size());
      if (!added) {
        members[found->second].second = std::move(value);
        return;
      }
    }
    members.emplace_back(std::move(key), std::move(value));
  }

  Value ParseArray() {
    ++_pos;  // [
    Array items;
    while (true) {
      const TOKEN token = NextToken();
      switch (token) {
        case TOKEN::NONE:
          // An unknown word inside an array discards the whole array, while the same word as an
          // object's value only empties that member.
          FailIfCutOff(token);
          return Value();
        case TOKEN::COMMA:
          continue;
        case TOKEN::SQUARED_CLOSE:
          return Value(std::move(items));
        case TOKEN::COLON:
        case TOKEN::CURLY_CLOSE:
          Note(token == TOKEN::COLON ? "Unexpected ':' in an array" : "Unexpected '}' in an array", _tokenAt);
          return Value();
        default:
          // Any token that starts a value lands here, with or without a comma before it. After a
          // failure the pushed item does not matter, because the array is dropped.
          items.push_back(ParseByToken(token));
          if (_failed) return Value();
      }
    }
  }

  // Starts on the opening quote and ends just past the closing one. Failures return an empty
  // string, so callers must look at _failed to tell them from "".
  std::string ParseString() {
    const size_t start = _pos;
    ++_pos;  // "
    std::string text;
    while (true) {
      size_t runEnd = _pos;
      // Plain ASCII is copied in runs; a quote, a backslash or a non-ASCII byte ends the run. Raw
      // control characters are taken as they are.
      while (runEnd < _json.size() && _json[runEnd] != '"' && _json[runEnd] != '\\' &&
             static_cast<unsigned char>(_json[runEnd]) < 0x80) {
        ++runEnd;
      }
      text.append(_json.data() + _pos, runEnd - _pos);
      _pos = runEnd;
      if (AtEnd()) {
        Fail("Unterminated string", start);
        return {};
      }
      if (static_cast<unsigned char>(_json[_pos]) >= 0x80) {
        AppendUtf8Sequence(text);
        continue;
      }
      // Only a quote or a backslash can stand here. Either is consumed, and a backslash falls
      // through to the escape handling.
      if (_json[_pos++] == '"') return text;
      if (AtEnd()) {  // a backslash that ends the input
        Fail("Unterminated string", start);
        return {};
      }
      const char escaped = _json[_pos++];
      switch (escaped) {
        case '"':
        case '/':
        case '\\':
          text += escaped;
          break;
        case 'b':
          text += '\b';
          break;
        case 'f':
          text += '\f';
          break;
        case 'n':
          text += '\n';
          break;
        case 'r':
          text += '\r';
          break;
        case 't':
          text += '\t';
          break;
        case 'u':
          if (!ReadUnicodeEscape(text)) return {};
          break;
        default:
          break;  // an unknown escape is dropped together with its backslash
      }
    }
  }

  // Strings hold UTF-8 only, whatever the text held: a byte that does not start a UTF-8 sequence becomes
  // U+FFFD.
  void AppendUtf8Sequence(std::string& text) {
    size_t length = 1;
    // The length separates the two cases: a genuine U+FFFD in the text is a valid three-byte
    // sequence, while a malformed byte reports length 1.
    if (DecodeUtf8(_json, _pos, length) == kReplacementCharacter && length == 1) {
      Note("Invalid UTF-8, read as U+FFFD", _pos);
      AppendUtf8(text, kReplacementCharacter);
    } else {
      text.append(_json.data() + _pos, length);
    }
    // A bad byte advances by one, so the bytes after it are judged afresh: E2 82 41 becomes two
    // U+FFFD and "A".
    _pos += length;
  }

  // Four hexadecimal digits at `at` as one UTF-16 code unit, or -1.
  int32_t ReadCodeUnit(size_t at) const {
    if (at + 4 > _json.size()) return -1;
    int32_t unit = 0;
    for (size_t i = at; i < at + 4; ++i) {
      const int digit = HexValue(_json[i]);
      if (digit < 0) return -1;
      unit = unit * 16 + digit;
    }
    return unit;
  }

  // Reads the digits after "\u"; a pair of escaped surrogates becomes one character, a lone one U+FFFD.
  bool ReadUnicodeEscape(std::string& text) {
    const int32_t unit = ReadCodeUnit(_pos);
    if (unit < 0) {
      // The position is at the first digit, so two back is the backslash.
      Fail("Malformed \\u escape (four hexadecimal digits expected)", _pos - 2);
      return false;
    }
    _pos += 4;
    uint32_t codePoint = static_cast<uint32_t>(unit);
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
      const bool high = codePoint <= 0xDBFF;
      // The second escape is only looked at here. If it is no low surrogate it stays unread, and
      // the string loop handles it as a character or a failure of its own.
      const int32_t low = high && _json.substr(_pos, 2) == "\\u" ? ReadCodeUnit(_pos + 2) : -1;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Each surrogate carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
        // U+1F600.
        codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00);
        _pos += 6;
      } else {
        codePoint = kReplacementCharacter;
      }
    }
    AppendUtf8(text, codePoint);
    return true;
  }

  // A word without "." is a 64-bit integer, one with "." a double; one that does not parse is 0 of its type.
  Value ParseNumber() {
    const size_t start = _pos;
    const std::string_view word = NextWord();
    const char* first = word.data();
    const char* last = first + word.size();
    if (word.find('.') == std::string_view::npos) {
      int64_t integer = 0;
      const auto [end, status] = std::from_chars(first, last, integer);
      // Requiring the whole word to be used rejects "1e5" and "12abc". A number outside the
      // int64_t range has an error status and also reads as 0.
      if (status == std::errc() && end == last) return Value(integer);
      Note("Not a number '" + Excerpt(word) + "', read as 0", start);
      return Value(int64_t{0});
    }
    double number = 0.0;
    const auto [end, status] = std::from_chars(first, last, number);
    if (status == std::errc() && end == last) return Value(number);
    Note("Not a number '" + Excerpt(word) + "', read as 0", start);
    return Value(0.0);
  }

  std::string_view _json;
  size_t _pos = 0;
  size_t _tokenAt = 0;
  int _depth = 0;
  bool _failed = false;
  std::string _problem;
};

class JsonX::Serializer {
 public:
  // Moves the text out, so it must be the last call on the serializer.
  std::string Take() { return std::move(_builder); }

  void SerializeValue(const Value& value) {
    // The lambda passes each alternative with its exact type, so overload resolution picks the
    // matching SerializeHeld; arrays and objects recurse through here.
    std::visit([this](const auto& held) { SerializeHeld(held); }, value.GetData());
  }

 private:
  void SerializeHeld(std::monostate) { _builder += "null"; }
  void SerializeHeld(bool value) { _builder += value ? "true" : "false"; }
  void SerializeHeld(int64_t value) { AppendInteger(value); }
  void SerializeHeld(uint64_t value) { AppendInteger(value); }
  // .NET-style round-trip layout: plain digits from 1e-4 to below 10^7 (float) or 10^15 (double), else
  // "d.ddE+XX".
  void SerializeHeld(float value) { AppendFloating(value, 7); }
  void SerializeHeld(double value) { AppendFloating(value, 15); }
  void SerializeHeld(const std::string& value) { AppendString(value); }

  void SerializeHeld(const Array& items) {
    _builder += '[';
    bool first = true;
    for (const Value& item : items) {
      if (!first) _builder += ',';
      first = false;
      SerializeValue(item);
    }
    _builder += ']';
  }

  void SerializeHeld(const Object& members) {
    _builder += '{';
    bool first = true;
    for (const auto& [key, value] : members) {
      if (!first) _builder += ',';
      first = false;
      AppendString(key);
      _builder += ':';
      SerializeValue(value);
    }
    _builder += '}';
  }

  template <typename T>
  void AppendInteger(T value) {
    // Enough for the longest 64-bit integers, which take 20 characters with any sign, so the
    // result needs no error check.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    _builder.append(digits, result.ptr);
  }

  // Always with a ".", so that the reader, which takes a number without one as an integer, reads a double
  // back: 5 is written "5.0" and 1e20 "1.0E+20".
  template <typename T>
  void AppendFloating(T value, int scientificFromExponent) {
    // Must come first: the digit loop below runs until an 'e', which the text of an infinity or
    // NaN lacks.
    if (!std::isfinite(value)) {
      _builder += "null";  // JSON has no NaN or infinity
      return;
    }
    // The shortest digits that read back to the same value, as "d.ddde+XX".
    char shortest[40];
    // Formatted in its own type: 0.1f gives "1e-01", where a float widened to double would show
    // extra digits.
    const auto result =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
    const char* p = shortest;
    if (*p == '-') _builder += *p++;
    char digits[24];
    size_t count = 0;
    // Gathers the digits without the point: 1234.5 is "1.2345e+03", which leaves "12345" and
    // exponent 3.
    for (; *p != 'e'; ++p) {
      if (*p != '.') digits[count++] = *p;
    }
    ++p;  // e
    // std::from_chars accepts a minus sign but not a plus.
    if (*p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, result.ptr, exponent);

    if (exponent < -4 || exponent >= scientificFromExponent) {
      _builder += digits[0];
      _builder += '.';
      if (count > 1) {
        _builder.append(digits + 1, count - 1);
      } else {
        _builder += '0';
      }
      _builder += exponent < 0 ? "E-" : "E+";
      const int magnitude = std::abs(exponent);
      // Pads the exponent to at least two digits: 0.00001 becomes "1.0E-05".
      if (magnitude < 10) _builder += '0';
      AppendInteger(magnitude);
    } else if (exponent < 0) {
      _builder += "0.";
      // The zeros between the point and the first digit: 0.00015 has exponent -4, so three zeros
      // precede "15".
      _builder.append(static_cast<size_t>(-exponent - 1), '0');
      _builder.append(digits, count);
    } else {
      // The number of digits before the point. 1234.5 has four and splits into "1234" and "5"; 500
      // has the single digit "5" and is filled up with two zeros before ".0".
      const auto whole = static_cast<size_t>(exponent) + 1;
      if (count <= whole) {
        _builder.append(digits, count);
        _builder.append(whole - count, '0');
        _builder += ".0";
      } else {
        _builder.append(digits, whole);
        _builder += '.';
        _builder.append(digits + whole, count - whole);
      }
    }
  }

  void AppendString(std::string_view text) {
    _builder += '"';
    size_t runStart = 0;
    size_t i = 0;
    while (i < text.size()) {
      const auto c = static_cast<unsigned char>(text[i]);
      // Characters that need no escape stay in the pending run, which is copied in one piece when
      // an escape or the end is reached.
      if (c >= 32 && c <= 126 && c != '"' && c != '\\') {
        ++i;
        continue;
      }
      _builder.append(text.data() + runStart, i - runStart);
      size_t length = 1;
      switch (c) {
        case '"':
          _builder += "\\\"";
          break;
        case '\\':
          _builder += "\\\\";
          break;
        case '\b':
          _builder += "\\b";
          break;
        case '\t':
          _builder += "\\t";
          break;
        case '\n':
          _builder += "\\n";
          break;
        case '\f':
          _builder += "\\f";
          break;
        case '\r':
          _builder += "\\r";
          break;
        default: {
          // DecodeUtf8 sets the length to skip, 1 for a malformed byte. Control characters and 127
          // bypass it, because it takes no ASCII.
          const uint32_t codePoint = c < 0x80 ? c : DecodeUtf8(text, i, length);
          if (codePoint >= 0x10000) {
            const uint32_t offset = codePoint - 0x10000;
            // The reverse of the reader's pairing: U+1F600 has offset 0xF600, giving D83D and
            // DE00.
            AppendUnicodeEscape(_builder, 0xD800 + (offset >> 10));
            AppendUnicodeEscape(_builder, 0xDC00 + (offset & 0x3FF));
          } else {
            AppendUnicodeEscape(_builder, codePoint);
          }
        }
      }
      i += length;
      runStart = i;
    }
    _builder.append(text.data() + runStart, text.size() - runStart);
    _builder += '"';
  }

  std::string _builder;
};

// Scans in order and returns the first match. The pointer refers into this object, so changing its
// members can invalidate it. A key stored with null gives a pointer to a nothing value, not
// nullptr.
const JsonX::Value* JsonX::Value::Find(std::string_view key) const {
  const Object* members = Get<Object>();
  if (members == nullptr) return nullptr;
  for (const auto& member : *members) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

JsonX::Value JsonX::Deserialize(std::string_view json, std::string* error) {
  Parser parser(json);
  Value value = parser.Parse();
  if (!parser.Problem().empty()) platform::Log::Line("[JsonX] " + parser.Problem());
  // Copied even when empty, which clears a message left from an earlier call.
  if (error != nullptr) *error = parser.Problem();
  return value;
}

std::string JsonX::Serialize(const Value& value) {
  Serializer serializer;
  serializer.SerializeValue(value);
  return serializer.Take();
}

}  // namespace tessel::common

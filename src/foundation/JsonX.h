#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace tessel::common {

// The in-house JSON reader and writer, for the records exchanged with the native store.
//
// The reader is lenient where JSON is strict and keeps that leniency on purpose: separators are optional
// ("[1 2]" is [1, 2]) and an empty slot between commas is skipped; a number without a "." is a 64-bit
// integer and one with a "." a double, so "1e5" does not parse and reads as 0; a number that does not
// parse reads as 0 of its type; "null", an unknown word and a broken nested object or array read as
// nothing; an object with a key that lacks its colon, or an array holding a colon, reads as nothing; a
// backslash before an unknown character drops both; a repeated key keeps its last value; anything after
// the first value is ignored.
//
// Input that ends inside a value, a "\u" escape without four hexadecimal digits and nesting deeper than
// kMaxDepth make the whole text read as nothing. Every problem is reported, the first one as a log line
// naming what was wrong and at which byte offset.
class JsonX {
 public:
  class Value;
  using Array = std::vector<Value>;
  // Members in the order they were read or added. Keys are unique in what the reader returns; the writer
  // writes a built object's members as they stand.
  using Object = std::vector<std::pair<std::string, Value>>;

  // Arrays and objects nested deeper than this read as nothing instead of exhausting the stack.
  static constexpr int kMaxDepth = 256;

  // A JSON value. The reader produces nothing, bool, int64_t, double, std::string, Array and Object; the
  // writer also takes float (written in its own shortest form) and uint64_t (for values above the int64_t
  // range). Strings are UTF-8: the reader reads bytes that are not UTF-8 as U+FFFD.
  class Value {
   public:
    using Data =
        std::variant<std::monostate, bool, int64_t, uint64_t, float, double, std::string, Array, Object>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : _data(value) {}
    // Integers of every width; unsigned ones that fit int64_t are kept as int64_t, as the reader gives them.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T value) {
      if constexpr (std::unsigned_integral<T>) {
        if (static_cast<uint64_t>(value) > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
          _data = static_cast<uint64_t>(value);
          return;
        }
      }
      _data = static_cast<int64_t>(value);
    }
    // A single character is a one-character string.
    Value(char value) : _data(std::string(1, value)) {}
    Value(float value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(std::string_view value) : _data(std::string(value)) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(Array value) : _data(std::move(value)) {}
    Value(Object value) : _data(std::move(value)) {}

    bool IsNothing() const { return std::holds_alternative<std::monostate>(_data); }
    template <typename T>
    bool Is() const {
      return std::holds_alternative<T>(_data);
    }
    // The held T, or nullptr when the value holds something else.
    template <typename T>
    const T* Get() const {
      return std::get_if<T>(&_data);
    }
    template <typename T>
    T* Get() {
      return std::get_if<T>(&_data);
    }
    const Data& GetData() const { return _data; }
    // The member of an object by key; nullptr when this is no object or has no such member.
    const Value* Find(std::string_view key) const;

    bool operator==(const Value&) const = default;

   private:
    Data _data;
  };

  // Reads one value from `json`. Empty input gives nothing. When `error` is given it receives the first
  // problem found ("unexpected end of input at offset 7"), or is cleared when there was none.
  static Value Deserialize(std::string_view json, std::string* error = nullptr);
  // Writes `value` as JSON without white space. Doubles and floats always carry a "." ("5.0", "1.0E+20")
  // so that they read back as doubles; non-finite ones are written as null. Characters outside 32-126 are
  // written as "\u" escapes with lower-case hexadecimal digits (UTF-16 pairs above U+FFFF); bytes that
  // are not UTF-8 are written as U+FFFD.
  static std::string Serialize(const Value& value);

 private:
  class Parser;
  class Serializer;
};

}  // namespace tessel::common

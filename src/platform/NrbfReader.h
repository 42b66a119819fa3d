#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/NrbfValue.h"

namespace platform {

// Reads one MS-NRBF message into a value graph. The bytes are treated as hostile: a player can
// edit the save. Only the record kinds a save of this or another version uses are accepted (class
// records with member types, ClassWithId, strings, single-dimensional arrays, references, nulls,
// typed primitives, libraries), with every primitive type of the format: those the save does not
// write (Int64, Single, Decimal, Char, TimeSpan...) read as NrbfOtherPrimitive. A class record that
// stood in place (a struct or an enumeration, as .NET writes them) reads with valueType set, a
// plain array as a list with plainArray set. Every length and count is checked
// against the bytes that remain, nesting is limited to kMaxDepth, reference cycles are refused,
// and shared references may not expand the graph beyond a small multiple of the input's size.
//
// A System.Collections.Generic.List`1 record (_items, _size, _version) reads as a list of its first
// _size items; a plain array reads as a list too. Class records keep the class name the stream
// carries, whatever its library.
class NrbfReader {
 public:
  static constexpr int kMaxDepth = 32;

  struct Result {
    NrbfValue value;
    std::string error;  // empty on success; otherwise what was wrong and at which byte offset
    bool Ok() const { return error.empty(); }
  };

  static Result Read(std::span<const uint8_t> bytes);
};

}  // namespace platform

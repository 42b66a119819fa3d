#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NrbfValue.h"

namespace platform {

// Writes a value graph as one MS-NRBF message laid out as .NET's BinaryFormatter lays out the same
// objects (see NrbfEncoder): lists as System.Collections.Generic.List<T> (a class record with
// _items, _size and _version, _items an array of T), plain arrays as arrays, class records after the
// object that refers to them unless they are value types, repeated class layouts as ClassWithId,
// repeated strings as references.
class NrbfWriter {
 public:
  // The assembly name .NET gives the game's records.
  static constexpr std::string_view kDefaultLibraryName =
      "Brickvale, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  struct Result {
    std::vector<uint8_t> bytes;
    std::string error;  // empty on success
    bool Ok() const { return error.empty(); }
  };

  // `root` must be a class record or a list. Class records and element types without a library
  // name are placed in `libraryName`. Fails, writing nothing, on a value the format cannot carry:
  // an empty class name, or a list item that does not match the list's element type.
  static Result Write(const NrbfValue& root, std::string_view libraryName = kDefaultLibraryName);
};

}  // namespace platform

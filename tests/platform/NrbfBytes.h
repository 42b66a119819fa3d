#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace platform {

// Assembles NRBF bytes by hand, field by field, so tests can state a layout the way the format's
// documentation draws it and build streams our writer would never produce.
class NrbfBytes {
 public:
  NrbfBytes& U8(uint8_t value) {
    bytes.push_back(value);
    return *this;
  }
  NrbfBytes& U8s(std::initializer_list<uint8_t> values) {
    bytes.insert(bytes.end(), values);
    return *this;
  }
  NrbfBytes& I32(int32_t value) { return Uint(static_cast<uint32_t>(value), 4); }
  NrbfBytes& U64(uint64_t value) { return Uint(value, 8); }
  NrbfBytes& F64(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return U64(bits);
  }
  // LengthPrefixedString: the length in 7-bit groups, then the bytes.
  NrbfBytes& Str(std::string_view text) {
    size_t length = text.size();
    while (length >= 0x80) {
      bytes.push_back(static_cast<uint8_t>(length | 0x80));
      length >>= 7;
    }
    bytes.push_back(static_cast<uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }

  // SerializationHeaderRecord with the ids .NET writes: root 1, no headers, version 1.0.
  NrbfBytes& Header(int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
  NrbfBytes& Library(int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
  NrbfBytes& String(int32_t id, std::string_view text) { return U8(6).I32(id).Str(text); }
  NrbfBytes& Reference(int32_t id) { return U8(9).I32(id); }
  NrbfBytes& End() { return U8(11); }

  size_t Size() const { return bytes.size(); }

  std::vector<uint8_t> bytes;

 private:
  NrbfBytes& Uint(uint64_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return *this;
  }
};

}  // namespace platform

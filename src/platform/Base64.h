#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Base64 with the standard alphabet and "=" padding. Decoding accepts only the canonical text that
// Encode produces: no whitespace, no line breaks, no missing padding, no stray bits in the last
// character. A save blob is outside input, and a text that decodes one way here must not be read
// differently by anyone else.
class Base64 {
 public:
  struct DecodeResult {
    std::vector<uint8_t> bytes;
    std::string error;  // empty on success; otherwise says what was wrong and at which character
    bool Ok() const { return error.empty(); }
  };

  static std::string Encode(std::span<const uint8_t> bytes);
  static DecodeResult Decode(std::string_view text);
};

}  // namespace platform

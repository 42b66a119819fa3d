#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// CRC-32 (the polynomial of zlib, PNG and Ethernet). It tells a stored text that changed on disk or
// by hand from the one written; it is no protection against someone who means to forge it.
class Crc32 {
 public:
  static uint32_t Of(std::string_view bytes);
  // Eight lowercase hexadecimal digits.
  static std::string Hex(uint32_t crc);
};

}  // namespace platform

// libFuzzer target: Base64 decoding of arbitrary text. Only canonical text decodes, so whatever
// decodes encodes back to the very same text; and any bytes encode to text that decodes to them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using platform::Base64;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Base64::DecodeResult decoded = Base64::Decode(text);
  if (decoded.Ok()) {
    if (Base64::Encode(decoded.bytes) != text) __builtin_trap();
  } else if (decoded.error.empty() || !decoded.bytes.empty()) {
    __builtin_trap();
  }
  const Base64::DecodeResult back = Base64::Decode(Base64::Encode(std::span(data, size)));
  if (!back.Ok() || back.bytes.size() != size || !std::equal(back.bytes.begin(), back.bytes.end(), data)) {
    __builtin_trap();
  }
  return 0;
}

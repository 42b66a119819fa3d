// libFuzzer target: the in-house JSON reader and writer on arbitrary text. Besides crashes, leaks
// and hangs it checks that what the writer makes of any value read reads back without a problem,
// and to a value the writer writes the same way again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/JsonX.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using tessel::common::JsonX;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const JsonX::Value value = JsonX::Deserialize(text, &error);
  const std::string written = JsonX::Serialize(value);
  std::string again;
  const JsonX::Value reread = JsonX::Deserialize(written, &again);
  if (!again.empty()) __builtin_trap();
  if (JsonX::Serialize(reread) != written) __builtin_trap();
  return 0;
}

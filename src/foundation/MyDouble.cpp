/*
 * Formats the double through a stack buffer that holds any shortest form std::to_chars produces.
 */
#include "foundation/MyDouble.h"

#include <charconv>

namespace brickvale {

std::string MyDouble::ToString() const {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
  return std::string(buffer, result.ptr);
}

}  // namespace brickvale

#pragma once

#include <string_view>

namespace tessel {

// Diagnostics lines with the product's prefix. Thread-safe: each line is one platform log line.
class DebugUtil {
 public:
  static constexpr std::string_view kProductName = "Brickvale";
  // Stack dumps carry the installer's tag rather than the product's, so they can be filtered apart
  // from ordinary lines.
  static constexpr std::string_view kInstallerName = "BrickvaleInstaller";

  // Writes "[Brickvale]" + text.
  static void print(std::string_view text);
  // Writes "[BrickvaleInstaller]" + text, then the caller's call stack between start and end marker
  // lines, one line per frame, innermost (the caller of printStack) first. Method names come from
  // the dynamic symbol table: a frame in an executable linked without exported symbols, or in a
  // static function, reads "?"; source file and line are not known at run time and read "?".
  static void printStack(std::string_view text);
};

}  // namespace tessel

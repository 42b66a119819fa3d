#pragma once

#include <string>

#include "platform/render/Image.h"

namespace platform {

// Writes pictures as PNG files (8-bit RGBA). The file appears whole or not at all: it is written
// beside its final name and renamed into place.
class PngWriter {
 public:
  // False, with `error` naming the file and what went wrong, when it cannot be written.
  static bool Write(const Image& image, const std::string& path, std::string& error);
};

}  // namespace platform

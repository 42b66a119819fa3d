/*
 * Keeps the surface size in two file-local values that start at the reference size.
 */
#include "platform/Screen.h"

namespace platform {
namespace {
int s_width = Screen::kReferenceWidth;
int s_height = Screen::kReferenceHeight;
}  // namespace

int Screen::width() {
  return s_width;
}
int Screen::height() {
  return s_height;
}

void Screen::SetSize(int width, int height) {
  // One bad value rejects both: 0 x 1920 changes nothing.
  if (width > 0 && height > 0) {
    s_width = width;
    s_height = height;
  }
}

}  // namespace platform

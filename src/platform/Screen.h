#pragma once

namespace platform {

// The size of the surface the game draws on, in pixels; the backend keeps it current. Headless runs
// use the interface's 1080 x 1920 reference.
class Screen {
 public:
  static constexpr int kReferenceWidth = 1080;
  static constexpr int kReferenceHeight = 1920;

  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace platform

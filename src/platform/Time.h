#pragma once

#include <cstdint>

namespace platform {

// Frame time as the game reads it, for the running engine. All values are seconds and come from
// the engine's one clock source, read once per frame so every reader in a frame sees the same "now".
//  - time / deltaTime: game time, scaled by timeScale; a frame's step is capped at maximumDeltaTime
//    so one long stall cannot fast-forward the game.
//  - unscaledTime / unscaledDeltaTime: the same steps without the scale.
//  - realtimeSinceStartup: clock seconds since the engine started, pauses included.
// Main thread only.
class Time {
 public:
  static double time();
  static double deltaTime();
  static double unscaledTime();
  static double unscaledDeltaTime();
  static double realtimeSinceStartup();
  static double fixedTime();
  static double fixedDeltaTime();
  static int64_t frameCount();
  static double timeScale();
  static double maximumDeltaTime();
  static int targetFrameRate();

  // Negative scales count as 0.
  static void SetTimeScale(double scale);
  static void SetFixedDeltaTime(double seconds);
  // Frames per second the frame loop keeps to; 0 or less runs unpaced.
  static void SetTargetFrameRate(int framesPerSecond);
};

// The numbers behind Time, owned by the engine.
struct TimeState {
  double time = 0.0;
  double deltaTime = 0.0;
  double unscaledTime = 0.0;
  double unscaledDeltaTime = 0.0;
  double realtimeSinceStartup = 0.0;
  double fixedTime = 0.0;
  double fixedDeltaTime = 0.02;
  double fixedAccumulator = 0.0;
  double timeScale = 1.0;
  double maximumDeltaTime = 1.0 / 3.0;
  int maxFixedStepsPerFrame = 8;
  int64_t frameCount = 0;
  int targetFrameRate = 60;
};

}  // namespace platform

/*
 * Answers each Time call from the TimeState of the current engine, fetched anew every time, so no
 * value is kept here. The setters write to that same struct and a getter sees the change at once.
 */
#include "platform/Time.h"

#include <algorithm>

#include "platform/Engine.h"

namespace platform {
namespace {
TimeState& State() {
  return Engine::Current().TimeData();
}
}  // namespace

double Time::time() {
  return State().time;
}
double Time::deltaTime() {
  return State().deltaTime;
}
double Time::unscaledTime() {
  return State().unscaledTime;
}
double Time::unscaledDeltaTime() {
  return State().unscaledDeltaTime;
}
double Time::realtimeSinceStartup() {
  return State().realtimeSinceStartup;
}
double Time::fixedTime() {
  return State().fixedTime;
}
double Time::fixedDeltaTime() {
  return State().fixedDeltaTime;
}
int64_t Time::frameCount() {
  return State().frameCount;
}
double Time::timeScale() {
  return State().timeScale;
}
double Time::maximumDeltaTime() {
  return State().maximumDeltaTime;
}
int Time::targetFrameRate() {
  return State().targetFrameRate;
}

void Time::SetTimeScale(double scale) {
  // Zero comes first on purpose: std::max returns its first argument when the comparison fails, so
  // a NaN scale also becomes 0.
  State().timeScale = std::max(0.0, scale);
}
void Time::SetFixedDeltaTime(double seconds) {
  // Zero, negative and NaN steps fail this test and leave the previous step in force.
  if (seconds > 0.0) State().fixedDeltaTime = seconds;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
  State().targetFrameRate = framesPerSecond;
}

}  // namespace platform

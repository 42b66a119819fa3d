#include "platform/FrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration FramePeriod(double framesPerSecondOfRealTime) {
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / framesPerSecondOfRealTime));
}

// Sleeps to the next frame boundary; after falling more than a frame behind it starts afresh
// instead of running a burst of frames to catch up.
void Pace(Clock::time_point& next, Clock::duration period) {
  next += period;
  Clock::time_point now = Clock::now();
  if (next > now) {
    std::this_thread::sleep_until(next);
  } else if (now - next > period) {
    next = now;
  }
}

int FrameRate() {
  int rate = Time::targetFrameRate();
  return rate > 0 ? rate : 60;
}

}  // namespace

void FrameLoop::Run(const Stop& stop) {
  Clock::time_point next = Clock::now();
  while (!_engine.QuitRequested() && !stop()) {
    _engine.Step();
    if (Time::targetFrameRate() > 0) Pace(next, FramePeriod(Time::targetFrameRate()));
  }
}

void FrameLoop::RunStepped(const AdvanceClock& advance, double speed, const Stop& stop) {
  Clock::time_point next = Clock::now();
  while (!_engine.QuitRequested() && !stop()) {
    advance(1.0 / FrameRate());
    _engine.Step();
    if (speed > 0.0) Pace(next, FramePeriod(FrameRate() * speed));
  }
}

}  // namespace platform

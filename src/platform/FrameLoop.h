#pragma once

#include <functional>

namespace platform {

class Engine;

// Drives the engine's frames until it quits or `stop` says so, keeping to Time::targetFrameRate.
class FrameLoop {
 public:
  using Stop = std::function<bool()>;
  using AdvanceClock = std::function<void(double seconds)>;

  explicit FrameLoop(Engine& engine) : _engine(engine) {}

  // Frames on the engine's own (real) clock, paced to the target frame rate.
  void Run(const Stop& stop);
  // Frames of exactly 1/targetFrameRate on a clock this loop advances itself, paced so that game time
  // runs `speed` times faster than real time; where the machine cannot keep up it runs flat out.
  void RunStepped(const AdvanceClock& advance, double speed, const Stop& stop);

 private:
  Engine& _engine;
};

}  // namespace platform

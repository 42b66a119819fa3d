#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/ScenarioCommands.h"
#include "platform/ScenarioScript.h"
#include "platform/headless/VirtualClock.h"

namespace platform::headless {

// Plays a scenario script against the engine on a virtual clock, so a run is exactly repeatable.
// Registers the engine's own commands: advance SECONDS, frames N, pause, resume, print NAME, quit;
// and the values time, unscaledTime, realtimeSinceStartup, frameCount, timeScale, seed.
class ScenarioRunner final : public ScenarioContext {
 public:
  using PrintLine = std::function<void(const std::string&)>;

  ScenarioRunner(Engine& engine, VirtualClock& clock, ScenarioCommands& commands, PrintLine print);

  // Runs every line in order; stops at `quit` or at the first failing line and returns
  // "FILE:LINE: reason" for it.
  std::optional<std::string> Run(const ScenarioScript& script);

  void AdvanceSeconds(double seconds) override;
  void StepFrames(int frames) override;
  void Pause() override;
  void Resume() override;
  void Quit() override;
  void Print(const std::string& line) override { _print(line); }

 private:
  double FrameSeconds() const;

  Engine& _engine;
  VirtualClock& _clock;
  ScenarioCommands& _commands;
  PrintLine _print;
};

}  // namespace platform::headless

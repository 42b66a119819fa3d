/*
 * Runs a script's lines one after another against the engine, with time that moves only as the
 * script asks. The constructor fills the command table, Run looks each line up there with the
 * runner itself as context, and the commands call back into the stepping and pausing methods. A
 * frame is a clock advance followed by an engine step, in that order, so the new time is set when
 * the step begins. Engine, clock and command table are held by reference and must outlive the
 * runner.
 */
#include "platform/headless/ScenarioRunner.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"

namespace platform::headless {
namespace {

// Longest single advance a script may ask for: thirty days, far beyond any test, and small enough
// that a typo cannot run for hours.
constexpr double kMaxAdvanceSeconds = 30.0 * 24 * 3600;
// Fits in an int, so the cast in the frames command loses nothing.
constexpr long long kMaxFrames = 10'000'000;

}  // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, VirtualClock& clock, ScenarioCommands& commands,
                               PrintLine print)
    : _engine(engine), _clock(clock), _commands(commands), _print(std::move(print)) {
  using Args = ScenarioCommands::Args;
  _commands.Register(
      "advance", "advance SECONDS", 1, 1,
      [](const Args& args, ScenarioContext& context) -> std::optional<std::string> {
        auto seconds = ScenarioCommands::ParseNumber(args[0]);
        // NaN makes both range comparisons false, so isfinite has to reject it.
        if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > kMaxAdvanceSeconds) {
          return "SECONDS must be a number from 0 to 2592000, not \"" + args[0] + "\"";
        }
        context.AdvanceSeconds(*seconds);
        return std::nullopt;
      });
  _commands.Register("frames", "frames N", 1, 1,
                     [](const Args& args, ScenarioContext& context) -> std::optional<std::string> {
                       auto frames = ScenarioCommands::ParseInteger(args[0]);
                       if (!frames || *frames < 0 || *frames > kMaxFrames) {
                         return "N must be a whole number from 0 to 10000000, not \"" + args[0] + "\"";
                       }
                       context.StepFrames(static_cast<int>(*frames));
                       return std::nullopt;
                     });
  _commands.Register("pause", "pause", 0, 0, [](const Args&, ScenarioContext& context) {
    context.Pause();
    return std::optional<std::string>();
  });
  _commands.Register("resume", "resume", 0, 0, [](const Args&, ScenarioContext& context) {
    context.Resume();
    return std::optional<std::string>();
  });
  _commands.Register("quit", "quit", 0, 0, [](const Args&, ScenarioContext& context) {
    context.Quit();
    return std::optional<std::string>();
  });
  // This command captures the runner, so the command table must not run it after the runner is
  // gone.
  _commands.Register("print", "print NAME", 1, 1,
                     [this](const Args& args, ScenarioContext& context) -> std::optional<std::string> {
                       auto value = _commands.ValueOf(args[0]);
                       if (!value) {
                         std::string known;
                         for (const auto& name : _commands.ValueNames())
                           known += (known.empty() ? "" : ", ") + name;
                         return "unknown value \"" + args[0] + "\" (known: " + known + ")";
                       }
                       context.Print(args[0] + " " + *value);
                       return std::nullopt;
                     });
  auto number = [](double value) { return ScenarioCommands::FormatNumber(value); };
  _commands.RegisterValue("time", [number] { return number(Time::time()); });
  _commands.RegisterValue("unscaledTime", [number] { return number(Time::unscaledTime()); });
  _commands.RegisterValue("realtimeSinceStartup", [number] { return number(Time::realtimeSinceStartup()); });
  _commands.RegisterValue("frameCount", [] { return std::to_string(Time::frameCount()); });
  _commands.RegisterValue("timeScale", [number] { return number(Time::timeScale()); });
  _commands.RegisterValue("seed", [] { return std::to_string(Random::Seed()); });
}

std::optional<std::string> ScenarioRunner::Run(const ScenarioScript& script) {
  for (const auto& line : script.lines()) {
    // A failing line ends the run at once; the lines before it have already had their effect.
    if (auto error = _commands.Run(line.command, line.args, *this)) {
      return script.path() + ":" + std::to_string(line.number) + ": " + *error;
    }
    // Asked after each line, since a frame stepped by another command may request the quit too.
    // Stopping this way counts as success.
    if (_engine.QuitRequested()) break;
  }
  return std::nullopt;
}

// Falls back to 60 frames a second when the target rate is 0 or negative.
double ScenarioRunner::FrameSeconds() const {
  int rate = Time::targetFrameRate();
  return rate > 0 ? 1.0 / rate : 1.0 / 60.0;
}

void ScenarioRunner::AdvanceSeconds(double seconds) {
  if (_engine.IsPaused()) {
    // In the background no frame runs; only the clock moves on.
    _clock.Advance(seconds);
    return;
  }
  // Read once, so a target rate changed during a step takes effect from the next command.
  const double frame = FrameSeconds();
  // Whole frames, and a last shorter one so the clock lands exactly on the asked time.
  double left = seconds;
  // Repeated subtraction can leave rounding dust; the 1e-12 bound keeps it from running an extra,
  // near-empty frame. At 60 frames a second, 0.04 s becomes two steps of 1/60 and one of about
  // 0.0067.
  while (left > 1e-12 && !_engine.QuitRequested()) {
    double step = std::min(frame, left);
    _clock.Advance(step);
    _engine.Step();
    left -= step;
  }
}

void ScenarioRunner::StepFrames(int frames) {
  const double frame = FrameSeconds();
  for (int i = 0; i < frames && !_engine.QuitRequested(); ++i) {
    _clock.Advance(frame);
    _engine.Step();
  }
}

void ScenarioRunner::Pause() {
  _engine.SetPaused(true);
}

void ScenarioRunner::Resume() {
  _engine.SetPaused(false);
}

void ScenarioRunner::Quit() {
  _engine.Quit();
}

}  // namespace platform::headless

// libFuzzer target: scenario files on arbitrary text. The lines keep their order and numbers and hold
// words without blanks or comments; every word goes through the commands' number parsers, whose
// finite numbers print back to the same value, and through the command table's argument checks.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ScenarioCommands.h"
#include "platform/ScenarioScript.h"

namespace {

// Ignores each request, so commands can run with no engine or game behind them.
class NoGame final : public platform::ScenarioContext {
 public:
  void AdvanceSeconds(double) override {}
  void StepFrames(int) override {}
  void Pause() override {}
  void Resume() override {}
  void Quit() override {}
  void Print(const std::string&) override {}
};

// What the parser may hand out as a command or argument: not empty, and without blanks, line ends
// or '#', which begins a comment.
bool IsWord(std::string_view word) {
  if (word.empty()) return false;
  for (const char c : word) {
    if (c == '#' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') return false;
  }
  return true;
}

// Built once on the first call and shared by all inputs of the run, so registration costs nothing
// per input.
const platform::ScenarioCommands& Commands() {
  static const platform::ScenarioCommands commands = [] {
    platform::ScenarioCommands made;
    made.Register("advance", "advance SECONDS", 1, 1,
                  [](const platform::ScenarioCommands::Args& args,
                     platform::ScenarioContext&) -> std::optional<std::string> {
                    // Reading args[0] relies on the table refusing a wrong number of arguments
                    // before it calls the handler; an empty list would be read out of bounds.
                    if (!platform::ScenarioCommands::ParseNumber(args[0])) return "SECONDS must be a number";
                    return std::nullopt;
                  });
    made.Register("tap", "tap X Y", 2, 2,
                  [](const platform::ScenarioCommands::Args& args,
                     platform::ScenarioContext&) -> std::optional<std::string> {
                    if (!platform::ScenarioCommands::ParseInteger(args[0])) return "X must be a whole number";
                    return std::nullopt;
                  });
    made.RegisterValue("frameCount", [] { return std::string("0"); });
    return made;
  }();
  return commands;
}

void CheckNumber(std::string_view word) {
  const std::optional<double> number = platform::ScenarioCommands::ParseNumber(word);
  // Infinities are left out, and so is not-a-number, which is unequal even to itself and would
  // trap without a fault in the printing.
  if (number && std::isfinite(*number)) {
    const std::optional<double> back =
        platform::ScenarioCommands::ParseNumber(platform::ScenarioCommands::FormatNumber(*number));
    if (!back || *back != *number) __builtin_trap();
  }
  // The result does not matter; the call is there so that a crash in the parser shows up.
  static_cast<void>(platform::ScenarioCommands::ParseInteger(word));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const platform::ScenarioScript script = platform::ScenarioScript::Parse("fuzzed.scenario", text);
  NoGame game;
  // Starting at 0 makes the first valid line number 1, and the test below demands that numbers
  // strictly rise.
  int previous = 0;
  for (const platform::ScenarioScript::Line& line : script.lines()) {
    if (line.number <= previous || !IsWord(line.command)) __builtin_trap();
    previous = line.number;
    CheckNumber(line.command);
    for (const std::string& arg : line.args) {
      if (!IsWord(arg)) __builtin_trap();
      CheckNumber(arg);
    }
    // Arbitrary words seldom name a registered command, so a failure is an ordinary result. It
    // only has to carry a message.
    const std::optional<std::string> failure = Commands().Run(line.command, line.args, game);
    if (failure && failure->empty()) __builtin_trap();
  }
  return 0;
}

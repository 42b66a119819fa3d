#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a scenario command may do to the running game. The headless runner implements it.
class ScenarioContext {
 public:
  virtual ~ScenarioContext() = default;
  // Runs frames of 1/targetFrameRate until `seconds` of game time have passed.
  virtual void AdvanceSeconds(double seconds) = 0;
  virtual void StepFrames(int frames) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Quit() = 0;
  // One output line of the run (stdout).
  virtual void Print(const std::string& line) = 0;
};

// The commands and printable values a scenario can use. The engine registers its own; each game
// feature adds its commands (buy, tap, restart...) and the values `print` can show.
class ScenarioCommands {
 public:
  using Args = std::vector<std::string>;
  // Returns an error text, or nullopt on success.
  using Handler = std::function<std::optional<std::string>(const Args& args, ScenarioContext& context)>;
  using Value = std::function<std::string()>;

  // `usage` is shown in errors, e.g. "advance SECONDS"; argument counts are checked before the handler runs.
  void Register(std::string name, std::string usage, size_t minArgs, size_t maxArgs, Handler handler);
  void RegisterValue(std::string name, Value value);

  // Runs one command; returns the reason when the command is unknown, has the wrong number of
  // arguments, or fails.
  std::optional<std::string> Run(const std::string& name, const Args& args, ScenarioContext& context) const;
  std::optional<std::string> ValueOf(std::string_view name) const;
  std::vector<std::string> ValueNames() const;

  // Whole-string parses for handlers; nullopt on anything else.
  static std::optional<double> ParseNumber(std::string_view text);
  static std::optional<long long> ParseInteger(std::string_view text);
  // Full precision, so a printed double reads back to the same value.
  static std::string FormatNumber(double value);

 private:
  struct Command {
    std::string usage;
    size_t minArgs;
    size_t maxArgs;
    Handler handler;
  };
  std::map<std::string, Command, std::less<>> _commands;
  std::map<std::string, Value, std::less<>> _values;
};

}  // namespace platform

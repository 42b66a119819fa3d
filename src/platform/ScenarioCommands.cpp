/*
 * Keeps commands and printable values in two name-keyed maps and dispatches to their handlers. Run
 * looks a name up, checks the argument count and passes the handler's result straight back, so
 * nullopt means success there. In ValueOf, nullopt means the name is unknown. The number helpers
 * do not depend on the locale.
 */
#include "platform/ScenarioCommands.h"

#include <charconv>
#include <cstdio>

namespace platform {

void ScenarioCommands::Register(std::string name, std::string usage, size_t minArgs, size_t maxArgs,
                                Handler handler) {
  // Registering a name again replaces its earlier entry.
  _commands[std::move(name)] = Command{std::move(usage), minArgs, maxArgs, std::move(handler)};
}

void ScenarioCommands::RegisterValue(std::string name, Value value) {
  _values[std::move(name)] = std::move(value);
}

std::optional<std::string> ScenarioCommands::Run(const std::string& name, const Args& args,
                                                 ScenarioContext& context) const {
  auto it = _commands.find(name);
  if (it == _commands.end()) {
    std::string known;
    for (const auto& [commandName, command] : _commands) known += (known.empty() ? "" : ", ") + commandName;
    return "unknown command \"" + name + "\" (known: " + known + ")";
  }
  const Command& command = it->second;
  if (args.size() < command.minArgs || args.size() > command.maxArgs) {
    return "wrong number of arguments; usage: " + command.usage;
  }
  return command.handler(args, context);
}

std::optional<std::string> ScenarioCommands::ValueOf(std::string_view name) const {
  auto it = _values.find(name);
  if (it == _values.end()) return std::nullopt;
  // The value is computed on each call, so it shows the state of that moment.
  return it->second();
}

std::vector<std::string> ScenarioCommands::ValueNames() const {
  std::vector<std::string> names;
  for (const auto& [name, value] : _values) names.push_back(name);
  return names;
}

std::optional<double> ScenarioCommands::ParseNumber(std::string_view text) {
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" parses 12 but leaves end
  // before the x and is refused. Empty text, a leading blank or a leading plus sign is refused as
  // well.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<long long> ScenarioCommands::ParseInteger(std::string_view text) {
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ScenarioCommands::FormatNumber(double value) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back to the same double, at
  // most 24 characters, so the buffer suffices.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string("nan");
}

}  // namespace platform

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/CityFixture.h"
#include "platform/ScenarioCommands.h"
#include "platform/ScenarioScript.h"
#include "platform/headless/ScenarioRunner.h"

namespace brickvale::testing {

// A running city with a scenario runner over it: `Register` puts a layer's commands in, `Run` plays
// lines of a script, and what the commands print collects in `printed`.
class ScenarioCityFixture : public CityFixture {
 protected:
  // Registers the commands, then starts the game.
  void SetUpWith(const std::function<void(platform::ScenarioCommands&)>& registerCommands) {
    CityFixture::SetUp();
    registerCommands(commands);
    StartGame();
  }
  // Runs the lines; returns the error, or "" when every line ran.
  std::string Run(const std::string& text) {
    auto failure = runner.Run(platform::ScenarioScript::Parse("test.scenario", text));
    return failure.value_or("");
  }

  platform::ScenarioCommands commands;
  std::vector<std::string> printed;
  platform::headless::ScenarioRunner runner{engine, clock, commands,
                                            [this](const std::string& line) { printed.push_back(line); }};
};

}  // namespace brickvale::testing

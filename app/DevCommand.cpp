/*
 * Runs the development build's command-line options, above all a headless playthrough of every
 * city by a bot. The constructor binds the options to the object's fields, so they hold values
 * only after the app has parsed. RunBot then checks its inputs, builds an engine on a virtual
 * clock with an in-memory store, and steps it until the bot is done or the frame limit is hit.
 * Results go to one stream as a table, progress and errors to the other, and the exit status tells
 * the outcomes apart.
 */
#include "DevCommand.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>
#include <memory>

#include "devtools/BalancingMinutes.h"
#include "devtools/DevTools.h"
#include "devtools/EconomyTester.h"
#include "devtools/EconomyTesterUI.h"
#include "economy/AssetReader.h"
#include "economy/AssetRegistry.h"
#include "economy/CitiesData.h"
#include "foundation/SceneIndex.h"
#include "game/GameScenes.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/headless/VirtualClock.h"

namespace brickvale {
namespace {

// Frames of 1/60 s; a city takes a few hundred of them whatever its minutes.
constexpr double kBotFrame = 1.0 / 60.0;
// More than every city of the game needs, loading included: a bound, should the bot never end.
constexpr int kBotMaxFrames = 200000;
// Fixed, like the frame length, so that runs start from the same random state.
constexpr uint64_t kBotSeed = 1;

}  // namespace

// The parser keeps references to these fields, so this object must stay where it is until parsing
// ends. The needs() calls form a chain: --setup asks for --bot, which asks for --dev, so --setup
// alone is refused.
DevCommand::DevCommand(CLI::App& app) {
  auto* dev = app.add_flag("--dev", _dev, "Development build: open the developer tools");
  auto* bot =
      app.add_flag("--bot", _bot, "With --dev: play every city with the balancing bot, headless")->needs(dev);
  app.add_flag("--setup", _setup, "With --bot: rebuild the building data and write it into the design data")
      ->needs(bot);
  app.add_flag("--fill-city", _fillCities, "With --dev: buy out every city as it starts")->needs(dev);
  app.add_option(
         "--minutes-per-city", _minutesFile,
         "With --bot: the target minutes of each city (default assets/data/Tools/BalancingMinutes.json)")
      ->needs(bot);
}

// For example, /home/me/share/brickvale gives /home/me/share/brickvale-bot.
std::filesystem::path DevCommand::BotDataDir(const std::filesystem::path& gameDataDir) {
  return gameDataDir.parent_path() / (gameDataDir.filename().string() + "-bot");
}

void DevCommand::EnableTools(bool fillCities) {
  DevTools::SetEnabled(true);
  DevTools::SetCityFill(fillCities);
}

int DevCommand::RunBot(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) const {
  std::error_code code;
  // The error code is not examined here: if the folder is missing, opening the log in it fails
  // just below and ends the run.
  std::filesystem::create_directories(dataDir, code);
  std::string logError;
  auto log = platform::LogFile::Open((dataDir / "balancing-bot.log").string(), logError);
  if (!log) {
    err << "brickvale: cannot write the bot's log in " << dataDir.string() << ": " << logError << "\n";
    return EXIT_FAILURE;
  }
  platform::Log::SetStderrEnabled(false);
  BalancingMinutes minutes;
  std::size_t cities = 0;
  try {
    minutes = _minutesFile.empty() ? AssetRegistry::Load<BalancingMinutes>(BalancingMinutes::kResourceName)
                                   : BalancingMinutes::ReadFile(_minutesFile);
    cities = AssetRegistry::Load<CitiesData>(CitiesData::kResourceName).citiesData.size();
  } catch (const AssetError& error) {
    err << "brickvale: " << error.what() << "\n";
    return 2;
  }
  // The list must hold one target per city: 9 entries for 10 cities end the run here, before a
  // store or engine is set up.
  if (minutes.minutes.size() != cities) {
    err << "brickvale: " << (_minutesFile.empty() ? std::string("Tools/BalancingMinutes.json") : _minutesFile)
        << ": lists " << minutes.minutes.size() << " cities, the game has " << cities << "\n";
    return 2;
  }

  // A new game on a store of its own: the player's save is never opened.
  platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
  // Seeded before the engine and scenes exist, so draws made while they start already come from
  // this seed.
  platform::Random::InitState(kBotSeed);
  platform::headless::VirtualClock clock;
  auto engine = std::make_unique<platform::Engine>(clock);
  GameScenes::Register(engine->Scenes());
  // These references are used until the table is printed, so the object must outlive the city
  // scenes that come and go.
  platform::GameObject& botObject = engine->Scenes().PersistentScene().CreateObject("EconomyTester");
  EconomyTester& bot = botObject.AddComponent<EconomyTester>();
  const EconomyTesterUI& progress = botObject.AddComponent<EconomyTesterUI>();
  // The progress on the terminal, redrawn in place a few times a second of the run.
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
  bot.SetupData = _setup;
  bot.citiesPrestigeMinutes = minutes.minutes;
  engine->Scenes().LoadScene(SceneIndex::kStartUp, platform::LoadSceneMode::Additive);
  int frames = 0;
  // Done() is asked before each step. The limit of 200000 frames equals about 3333 seconds on the
  // virtual clock.
  for (; frames < kBotMaxFrames && !bot.Done(); ++frames) {
    clock.Advance(kBotFrame);
    engine->Step();
    // Every 20th frame, a third of a virtual second, the cursor returns to the line's start and
    // the old text is erased. Output sent to a file gets none of these control codes.
    if (terminal && frames % 20 == 0) err << "\r\033[K" << progress.Line() << std::flush;
  }
  if (terminal) err << "\r\033[K" << std::flush;

  // The table is printed before the outcome is judged, so an unfinished run still shows the cities
  // it has results for.
  out << "| City | Minutes | Ended by | Common researches | Citizens |\n| --- | --- | --- | --- | --- |\n";
  for (const EconomyTester::CityResult& result : bot.Results()) {
    const char* ending = "not done within its cap";
    switch (result.ending) {
      case EconomyTester::Ending::kMovedOn:
        ending = "moving on";
        break;
      case EconomyTester::Ending::kPrestiged:
        ending = "a prestige";
        break;
      case EconomyTester::Ending::kLastCityPlayed:
        ending = "its target (the last city)";
        break;
      case EconomyTester::Ending::kNotDone:
        break;
    }
    char line[256];
    std::snprintf(line, sizeof line, "| %s | %.1f | %s | %d | %.0f |\n", result.name.c_str(), result.minutes,
                  ending, result.researches, result.citizens);
    out << line;
  }
  int status = EXIT_SUCCESS;
  // The order matters: design data is written only after a run that finished without being
  // stopped, so a partial run never replaces it. The stopped case names the last result, which
  // must therefore exist.
  if (!bot.Done()) {
    err << "brickvale: the bot did not finish within " << kBotMaxFrames << " frames\n";
    status = EXIT_FAILURE;
  } else if (bot.Stopped()) {
    err << "brickvale: " << bot.Results().back().name << " was not done within " << EconomyTester::kCapFactor
        << " times its target minutes\n";
    status = EXIT_FAILURE;
  } else if (_setup) {
    try {
      bot.WriteDesignData(AssetRegistry::Root().string());
      out << "design data written to " << AssetRegistry::Root().string() << "\n";
    } catch (const AssetError& error) {
      err << "brickvale: the design data was not written: " << error.what() << "\n";
      status = EXIT_FAILURE;
    }
  }
  // The engine owns the bot, so everything read from it has to come before this point.
  engine->Quit();
  engine.reset();
  platform::Log::SetStderrEnabled(true);
  return status;
}

}  // namespace brickvale

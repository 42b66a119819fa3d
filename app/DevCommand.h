#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}  // namespace CLI

namespace brickvale {

// The command line of a development build: --dev opens the developer tools (the cheat panel in the
// menu), and --dev --bot runs the balancing bot headless over every city and prints the minutes each
// took; --setup rebuilds the building data and the cities' thresholds as it plays and writes them into
// the design-data folder. Compiled only into a development build.
class DevCommand {
 public:
  explicit DevCommand(CLI::App& app);

  bool Dev() const { return _dev; }
  bool FillCities() const { return _dev && _fillCities; }
  bool BotChosen() const { return _dev && _bot; }

  // Plays every city with the bot. Its log goes to `dataDir`/balancing-bot.log (the bot's own folder, never
  // the player's); the store it plays on lives in memory. Exit 0 when every city was done, 1 when one was not
  // done within its cap or the data could not be written, 2 for an unusable minutes file.
  int RunBot(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) const;

  // The bot's folder beside the game's own data folder.
  static std::filesystem::path BotDataDir(const std::filesystem::path& gameDataDir);
  // Turns the developer tools on for this run: the interface scene gets the cheat panel, and with
  // `fillCities` every city scene is bought out as it starts.
  static void EnableTools(bool fillCities);

 private:
  bool _dev = false;
  bool _bot = false;
  bool _setup = false;
  bool _fillCities = false;
  std::string _minutesFile;
};

}  // namespace brickvale

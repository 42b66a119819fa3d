// The game executable: reads the command line, picks the backend and runs the frame loop.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "DevCommand.h"
#include "SaveCommand.h"
#include "economy/BusinessesManager.h"
#include "economy/EconomyCommands.h"
#include "economy/HousesManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/QualityManager.h"
#include "foundation/SceneIndex.h"
#include "game/GameScenes.h"
#include "platform/BuildInfo.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/LogFile.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/ScenarioCommands.h"
#include "platform/ScenarioScript.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/SteadyClock.h"
#include "platform/audio/Mixer.h"
#include "platform/headless/ObjectTaps.h"
#include "platform/headless/ScenarioRunner.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/headless/VirtualClock.h"
#include "platform/input/SessionRecorder.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/DesktopNotifier.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowFrameLoop.h"
#include "platform/sdl/audio/SdlAudioDevice.h"
#include "platform/ui/TextCommands.h"
#include "platform/ui/UiCommands.h"
#include "progression/BoostsManager.h"
#include "progression/MissionsParcelsCommands.h"
#include "progression/ProgressionCommands.h"
#include "progression/ResearchCommands.h"
#include "progression/RewardsCommands.h"
#include "services/ads/AdCommands.h"
#include "services/ads/AdSettings.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/audio/SoundLibrary.h"
#include "services/notifications/LocalNotificationService.h"
#include "services/notifications/NotificationCommands.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialCommands.h"
#include "ui/panels/PanelCommands.h"
#include "world/city/CityView.h"
#include "world/commands/PlaneCommands.h"
#include "world/commands/WorldCommands.h"

namespace {

constexpr int kExitBadScript = 2;
// Far beyond any use, and short to print: a run of a year of game time, at a million times real time.
constexpr double kMaxSpeed = 1e6;
constexpr double kMaxSeconds = 365.0 * 24 * 3600;

std::atomic<bool> g_stopRequested{false};

extern "C" void RequestStop(int) {
  g_stopRequested = true;
}

struct Options {
  bool headless = false;
  double speed = 0.0;  // 0: the real clock
  std::optional<double> seconds;
  std::string dataDir;
  std::string script;
  std::optional<uint64_t> seed;
  std::string screenshot;
  bool allBuilt = false;
  std::string quality;
  bool dev = false;  // the developer tools (a development build only)
  bool fillCities = false;
  std::string record;
};

std::filesystem::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "brickvale";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "brickvale";
}

// A number option's check, run on the text before CLI11 converts it: CLI11's own range checks let
// "nan" through and print the bounds of a double in full. `low` is excluded when `lowOpen`.
CLI::Validator NumberIn(double low, bool lowOpen, double high, const std::string& range) {
  return CLI::Validator(
      [=](const std::string& text) -> std::string {
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        const bool number = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
        if (number && (lowOpen ? value > low : value >= low) && value <= high) return {};
        return "must be " + range + ", not \"" + text + "\"";
      },
      range);
}

// A seed is any 64-bit pattern, written as a whole number: no sign, no fraction, no exponent, for
// CLI11 would take "-1" round to the top of the range and a seed must replay exactly.
CLI::Validator SeedText() {
  const std::string range = "a whole number from 0 to " + std::to_string(UINT64_MAX);
  return CLI::Validator(
      [range](const std::string& text) -> std::string {
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return {};
        return "must be " + range + ", not \"" + text + "\"";
      },
      range);
}

// Creates the data directory when missing and proves it writable by opening the log in it.
std::unique_ptr<platform::LogFile> PrepareDataDir(const std::filesystem::path& dir, std::string& error) {
  std::error_code code;
  std::filesystem::create_directories(dir, code);
  if (code) {
    error = "cannot create the data directory " + dir.string() + ": " + code.message();
    if (code == std::errc::no_space_on_device)
      error += "; free some space on that disk and start the game again";
    return nullptr;
  }
  if (::access(dir.c_str(), W_OK) != 0) {
    error = "the data directory " + dir.string() + " is not writable";
    return nullptr;
  }
  std::string logError;
  auto log = platform::LogFile::Open((dir / "brickvale.log").string(), logError);
  if (!log) error = "cannot write the log in the data directory: " + logError;
  return log;
}

bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// Steps the game until the city scene shows, at most `frames` frames; false when it never came.
bool StepUntilCityShows(platform::Engine& engine, platform::headless::VirtualClock& clock, int frames) {
  for (int frame = 0; frame < frames && !brickvale::CityView::Instance; ++frame) {
    clock.Advance(1.0 / 60.0);
    engine.Step();
  }
  return brickvale::CityView::Instance != nullptr;
}

// Every house, business and car of the city stands on the plot of its own id, paid or not: a look
// at the finished city. From here on the game keeps its writes in memory, so the player's own save
// never learns of these free buildings.
void BuildEveryPlot() {
  platform::PlayerPrefs::Install(std::make_unique<platform::MemoryKeyValueStore>());
  auto build = [](auto& records) {
    int32_t plot = 1;
    for (auto& record : records) record.Build(plot++);
  };
  if (brickvale::HousesManager::Instance) build(brickvale::HousesManager::Instance->Houses);
  if (brickvale::BusinessesManager::Instance) build(brickvale::BusinessesManager::Instance->Businesses);
  if (brickvale::VehiclesManager::Instance) build(brickvale::VehiclesManager::Instance->Vehicles);
  // The bank stands on its own plot once the double offline earnings are owned.
  if (brickvale::BoostsManager::Instance) brickvale::BoostsManager::Instance->SetX2Offline(true);
}

// Draws the current city off-screen into a PNG; the reason when it cannot. The renderer is made on
// first use and kept for the next pictures of the run.
std::optional<std::string> WriteScreenshot(std::unique_ptr<platform::sdl::OffscreenRenderer>& offscreen,
                                           const std::string& path) {
  std::string error;
  if (!offscreen) {
    offscreen =
        platform::sdl::OffscreenRenderer::Create(720, 1280, platform::Renderer::quality().samples, error);
  }
  if (!offscreen) return "cannot take a screenshot: " + error;
  if (!brickvale::CityView::Instance) return "cannot take a screenshot: no city is shown";
  offscreen->RenderFrame(brickvale::CityView::Instance->Camera());
  if (!offscreen->WritePng(path, error)) return error;
  platform::Log::Line("[Brickvale] screenshot written to " + path);
  return std::nullopt;
}

int TakeScreenshot(platform::Engine& engine, platform::headless::VirtualClock& clock, const std::string& path,
                   bool allBuilt) {
  if (!StepUntilCityShows(engine, clock, 600)) {
    std::cerr << "brickvale: cannot take a screenshot: the city did not load\n";
    return EXIT_FAILURE;
  }
  if (allBuilt) {
    // The picture is of the finished city: the first play's cards would stand over it.
    brickvale::Tutorial::Skipped = true;
    BuildEveryPlot();
  }
  // A second of game time: every component has started and shows the records.
  for (int frame = 0; frame < 60; ++frame) {
    clock.Advance(1.0 / 60.0);
    engine.Step();
  }
  std::unique_ptr<platform::sdl::OffscreenRenderer> offscreen;
  if (auto failure = WriteScreenshot(offscreen, path)) {
    std::cerr << "brickvale: " << *failure << "\n";
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

// False when no window can be had: the caller runs headless instead.
bool RunWindow(platform::Engine& engine, const std::function<bool()>& stop) {
  std::string error;
  auto window = platform::sdl::SdlWindow::Open({}, error);
  auto renderer = window ? platform::sdl::GlRenderer::Create(error) : nullptr;
  if (!renderer) {
    platform::Log::Line("[Brickvale] " + error + ": running headless");
    return false;
  }
  // Without a sound card the game plays on in silence.
  platform::sdl::SdlAudioDevice audio;
  if (audio.Open(platform::Mixer::Main())) {
    // Made on a worker while the loading screen plays; a silent run never makes them.
    brickvale::SoundLibrary::StartMaking();
  } else {
    platform::Log::Line("[Brickvale] no audio device: playing silently");
  }
  // Reminders that fall due while the window is open reach the desktop too, where it has a
  // notification service; the window's own banner shows them either way.
  std::string notifierError;
  std::unique_ptr<platform::sdl::DesktopNotifier> notifier =
      platform::sdl::DesktopNotifier::Open("Brickvale", notifierError);
  if (!notifier) platform::Log::Line("[Brickvale] no desktop notifications (" + notifierError + ")");
  bool notifierFailed = false;
  platform::Subscription delivered = brickvale::LocalNotificationService::OnDelivered.Subscribe(
      [&](const brickvale::LocalNotificationService::Reminder& reminder) {
        std::string failure;
        if (!notifier || notifier->Show(reminder.title, reminder.body, failure) || notifierFailed) return;
        notifierFailed = true;
        platform::Log::Line("[Brickvale] the desktop did not show a reminder (" + failure + ")");
      });
  platform::sdl::WindowFrameLoop(engine, *window, *renderer).Run(stop);
  audio.Close();
  return true;
}

int Run(const Options& options) {
  std::filesystem::path dataDir =
      options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
  std::string error;
  // Checked before the data directory is made: a run refused on its arguments leaves nothing behind.
  std::optional<platform::ScenarioScript> script;
  if (!options.script.empty()) {
    script = platform::ScenarioScript::Load(options.script, error);
    if (!script) {
      std::cerr << "brickvale: " << error << "\n";
      return kExitBadScript;
    }
  }

  auto logFile = PrepareDataDir(dataDir, error);
  if (!logFile) {
    std::cerr << "brickvale: " << error << "\n";
    return EXIT_FAILURE;
  }
  // The game's one key-value store. A damaged file is moved aside by the store itself; one that
  // cannot be opened at all stops the game before anything could be lost.
  platform::SqliteKeyValueStore::OpenResult preferences =
      platform::SqliteKeyValueStore::Open(dataDir / std::string(platform::SqliteKeyValueStore::kFileName));
  if (!preferences.store) {
    std::cerr << "brickvale: " << preferences.error << "\n";
    if (preferences.storageFull) {
      // The store was only read, so what the game saved before stays on the disk as it was.
      std::cerr << "brickvale: the game cannot start without room for its save: free some space on the disk "
                   "that holds "
                << dataDir.string() << " and start it again; nothing saved before is lost\n";
    }
    return EXIT_FAILURE;
  }
  platform::PlayerPrefs::Install(std::move(preferences.store));
  // What the local analytics services send lands beside the log; the game plays on without it.
  brickvale::AnalyticsJournal::Open(dataDir / brickvale::AnalyticsJournal::kFileName);

  // The ad settings of the deployment. A scenario's ads only fail when it says so (`ad fail`), unless
  // the settings set a rate of their own.
  brickvale::AdSettings adDefaults;
  if (script) adDefaults.failRate = 0.0;
  std::optional<brickvale::AdSettings> adSettings =
      brickvale::AdSettings::Load(dataDir / brickvale::AdSettings::kFileName, adDefaults, error);
  if (!adSettings) {
    std::cerr << "brickvale: " << error << "\n";
    return EXIT_FAILURE;
  }
  brickvale::AdSettings::Use(std::move(*adSettings));

  // A recorded session names its seed on its first line, so it replays the same draws.
  std::optional<uint64_t> scriptSeed;
  if (script && !script->lines().empty() && script->lines().front().command == "seed" &&
      script->lines().front().args.size() == 1) {
    const std::string& text = script->lines().front().args[0];
    uint64_t parsed = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (fault == std::errc() && end == text.data() + text.size()) scriptSeed = parsed;
  }
  uint64_t seed = options.seed ? *options.seed : scriptSeed ? *scriptSeed : platform::Random::FreshSeed();
  platform::Random::InitState(seed);
  platform::Log::Line(std::string("[Brickvale] version ") + platform::build::kVersion + ", seed " +
                      std::to_string(seed) + ", data directory " + dataDir.string());
  if (!options.headless && options.screenshot.empty() && !HasDisplay()) {
    platform::Log::Line("[Brickvale] no display: running headless");
  }

  if constexpr (platform::build::kDevelopmentBuild) {
    if (options.dev) brickvale::DevCommand::EnableTools(options.fillCities);
  }

  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  // A script or a speed-up runs on a clock we step ourselves, so its frames are exact.
  const bool stepped = script || options.speed > 0.0 || !options.screenshot.empty();
  platform::SteadyClock realClock;
  platform::headless::VirtualClock virtualClock;
  platform::Engine engine(stepped ? static_cast<const platform::ClockSource&>(virtualClock) : realClock);
  std::unique_ptr<platform::SessionRecorder> recorder;
  if (!options.record.empty()) {
    recorder = platform::SessionRecorder::Start(options.record, seed, error);
    if (!recorder) {
      std::cerr << "brickvale: " << error << "\n";
      return EXIT_FAILURE;
    }
  }
  // The game itself: the start-up scene loads the rest.
  brickvale::GameScenes::Register(engine.Scenes());
  engine.Scenes().LoadScene(brickvale::SceneIndex::kStartUp, platform::LoadSceneMode::Additive);

  auto stop = [&] {
    return g_stopRequested.load() ||
           (options.seconds && platform::Time::unscaledTime() + 1e-9 >= *options.seconds);
  };
  int status = EXIT_SUCCESS;
  if (script) {
    platform::ScenarioCommands commands;
    brickvale::EconomyCommands::Register(commands);
    brickvale::ProgressionCommands::Register(commands);
    brickvale::ResearchCommands::Register(commands);
    brickvale::RewardsCommands::Register(commands);
    brickvale::MissionsParcelsCommands::Register(commands);
    brickvale::NotificationCommands::Register(commands);
    brickvale::AdCommands::Register(commands);
    platform::headless::ScriptedInput::RegisterInputCommands(commands);
    platform::headless::ObjectTaps::Register(commands);
    brickvale::WorldCommands::Register(commands);
    brickvale::PlaneCommands::Register(commands);
    brickvale::TutorialCommands::Register(commands, [&recorder] {
      if (recorder) recorder->Note("skip-tutorial");
    });
    platform::ui::TextCommands::Register(commands);
    platform::ui::UiCommands::Register(commands);
    brickvale::PanelCommands::Register(commands);
    std::unique_ptr<platform::sdl::OffscreenRenderer> offscreen;
    commands.Register("screenshot", "screenshot FILE", 1, 1,
                      [&offscreen](const platform::ScenarioCommands::Args& args, platform::ScenarioContext&) {
                        return WriteScreenshot(offscreen, args[0]);
                      });
    commands.Register("seed", "seed N", 1, 1,
                      [](const platform::ScenarioCommands::Args& args,
                         platform::ScenarioContext&) -> std::optional<std::string> {
                        const uint64_t running = platform::Random::Seed();
                        if (args[0] == std::to_string(running)) return std::nullopt;
                        return "the script was recorded with seed " + args[0] + ", and this run's is " +
                               std::to_string(running) + ": run it without --seed, or with --seed " + args[0];
                      });
    platform::headless::ScenarioRunner runner(
        engine, virtualClock, commands, [](const std::string& line) { std::cout << line << std::endl; });
    if (auto failure = runner.Run(*script)) {
      std::cerr << "brickvale: " << *failure << "\n";
      platform::Log::Line("[Brickvale] scenario failed: " + *failure);
      status = kExitBadScript;
    }
  } else if (!options.screenshot.empty()) {
    status = TakeScreenshot(engine, virtualClock, options.screenshot, options.allBuilt);
  } else if (stepped) {
    platform::FrameLoop(engine).RunStepped([&](double s) { virtualClock.Advance(s); }, options.speed, stop);
  } else if (options.headless || !HasDisplay() || !RunWindow(engine, stop)) {
    platform::FrameLoop(engine).Run(stop);
  }

  if (recorder) recorder->Finish();
  engine.Quit();
  brickvale::AnalyticsJournal::Close();
  platform::Log::Line("[Brickvale] stopped after " +
                      platform::ScenarioCommands::FormatNumber(platform::Time::unscaledTime()) +
                      " s of game time, " + std::to_string(platform::Time::frameCount()) + " frames");
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Brickvale: an idle city-building game."};
  app.set_version_flag("--version", std::string("brickvale ") + platform::build::kVersion);
  Options options;
  app.add_flag("--headless", options.headless,
               "Run without a window (the default where there is no display)");
  app.add_option("--speed", options.speed, "Run game time X times faster than real time, in exact frames")
      ->check(NumberIn(0.0, true, kMaxSpeed, "a number above 0 and at most 1000000"));
  app.add_option("--seconds", options.seconds, "Stop after N seconds of game time")
      ->check(NumberIn(0.0, false, kMaxSeconds, "a number from 0 to 31536000 (a year)"));
  app.add_option("--data-dir", options.dataDir,
                 "Where the save and the log live (default $XDG_DATA_HOME/brickvale)");
  auto* scriptOption =
      app.add_option("--script", options.script, "Play a scenario file: one command a line, # comments");
  app.add_option("--seed", options.seed, "Seed of the random source, to replay a run")->check(SeedText());
  auto* screenshotOption = app.add_option("--screenshot", options.screenshot,
                                          "Render a frame off-screen to this PNG file (no display needed)")
                               ->excludes(scriptOption);
  app.add_flag("--all-built", options.allBuilt, "With --screenshot: show every plot of the city built")
      ->needs(screenshotOption);
  app.add_option("--record", options.record,
                 "Write what is played (fingers, trips to the background, the time between) and the seed "
                 "as a scenario file that --script plays back: attach it to a bug report")
      ->excludes(screenshotOption);
  app.add_option("--quality", options.quality,
                 "Draw at this quality level for the whole run: Low, Medium, High, Ultra or 0 to 3 "
                 "(default: the level the device kept last time)");
  brickvale::SaveCommand saveCommand(app);
  const auto dataDir = [&options] {
    return options.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(options.dataDir);
  };
  // The developer tools exist only in a development build: a normal one knows no --dev.
  if constexpr (platform::build::kDevelopmentBuild) {
    brickvale::DevCommand devCommand(app);
    CLI11_PARSE(app, argc, argv);
    if (devCommand.BotChosen()) {
      // The bot keeps to a folder of its own unless one is named.
      const auto botDir =
          options.dataDir.empty() ? brickvale::DevCommand::BotDataDir(DefaultDataDir()) : dataDir();
      return devCommand.RunBot(botDir, std::cout, std::cerr);
    }
    options.dev = devCommand.Dev();
    options.fillCities = devCommand.FillCities();
  } else {
    CLI11_PARSE(app, argc, argv);
  }
  if (!options.quality.empty()) {
    std::optional<int> level = brickvale::QualityManager::FindLevel(options.quality);
    if (!level) {
      std::cerr << "brickvale: --quality " << options.quality
                << ": no such level (Low, Medium, High, Ultra or 0 to 3)\n";
      return EXIT_FAILURE;
    }
    brickvale::QualityManager::Pin(level);
  } else if (!options.script.empty() || !options.screenshot.empty()) {
    // Pictures are taken at the best level unless a level was asked for.
    brickvale::QualityManager::Pin(static_cast<int>(brickvale::QualityManager::kLevelCount) - 1);
  }
  if (saveCommand.Chosen()) return saveCommand.Run(dataDir(), std::cout, std::cerr);
  return Run(options);
}

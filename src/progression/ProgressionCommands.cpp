#include "progression/ProgressionCommands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "economy/GameManager.h"
#include "platform/ScenarioCommands.h"
#include "platform/SettableSystemClocks.h"
#include "platform/Subscription.h"
#include "platform/TimeSpan.h"
#include "progression/BoostsManager.h"
#include "progression/MultipliersManager.h"
#include "progression/OfflineManager.h"

namespace brickvale {
namespace {

using Args = platform::ScenarioCommands::Args;
using Result = std::optional<std::string>;

bool Running() {
  return GameManager::instance && MultipliersManager::Instance && BoostsManager::Instance &&
         OfflineManager::Instance;
}

Result Boost(const Args& args, bool buy) {
  if (!Running()) return "no city is loaded";
  auto id = platform::ScenarioCommands::ParseInteger(args[0]);
  MultiplierBoost* boost = id ? MultipliersManager::Instance->BoostById(static_cast<int32_t>(*id)) : nullptr;
  if (!boost) return "ID must name a boost of the catalogue, not \"" + args[0] + "\"";
  if (buy) {
    if (MultipliersManager::Instance->BuyMultiplier(*boost)) return std::nullopt;
    return "boost " + args[0] + " costs " + std::to_string(boost->Price) + " gold";
  }
  if (MultipliersManager::Instance->UseMultiplier(*boost)) return std::nullopt;
  return "none of boost " + args[0] + " is owned";
}

// The device clocks a staged absence moves: the installed settable ones, or settable ones put in
// place of the real ones, reading what they read now.
platform::SettableSystemClocks& Clocks() {
  platform::SystemClocks& current = platform::SystemClocks::Current();
  if (auto* settable = dynamic_cast<platform::SettableSystemClocks*>(&current)) return *settable;
  auto clocks = std::make_unique<platform::SettableSystemClocks>(
      current.UtcNow(), current.BootTimeMilliseconds(), current.BootId());
  platform::SettableSystemClocks& installed = *clocks;
  platform::SystemClocks::Install(std::move(clocks));
  return installed;
}

// The application goes to the background for that long and comes back, by the path of a real
// absence. The run stands in for the offline panel, which listens while the game returns.
// Ten years: past every cap on offline time, and far inside what the device clocks can hold.
constexpr double kMaxAwaySeconds = 10.0 * 365 * 24 * 3600;

Result Away(const Args& args, platform::ScenarioContext& context) {
  auto seconds = platform::ScenarioCommands::ParseNumber(args[0]);
  if (!seconds || !std::isfinite(*seconds) || *seconds < 0 || *seconds > kMaxAwaySeconds) {
    return "SECONDS must be a number from 0 to 315360000 (ten years), not \"" + args[0] + "\"";
  }
  if (!Running()) return "no city is loaded";
  platform::SettableSystemClocks& clocks = Clocks();
  bool shown = false;
  platform::Subscription panel = OfflineManager::OnOfflineIncome.Subscribe([&] { shown = true; });
  context.Pause();
  clocks.Advance(*seconds);
  context.Resume();
  // The earnings are computed the frame after the return.
  context.StepFrames(2);
  if (shown) context.Print("offline reward waiting");
  return std::nullopt;
}

// The player sets the device's date: only the wall clock moves, by SECONDS (negative: back).
Result MoveWallClock(const Args& args) {
  auto seconds = platform::ScenarioCommands::ParseNumber(args[0]);
  constexpr double kMostSeconds = 100.0 * 365 * 86400;
  if (!seconds || !std::isfinite(*seconds) || std::abs(*seconds) > kMostSeconds)
    return "SECONDS must be a number from -3153600000 to 3153600000, not \"" + args[0] + "\"";
  platform::SettableSystemClocks& clocks = Clocks();
  clocks.SetUtcNow(clocks.UtcNow() + platform::TimeSpan::FromSeconds(*seconds));
  return std::nullopt;
}

// The device restarts: a new boot whose counter starts again from a minute. The game goes with it,
// so a restart of the game follows in the script.
Result Reboot() {
  static int boots = 0;
  platform::SettableSystemClocks& clocks = Clocks();
  clocks.Restart("scenario-boot-" + std::to_string(++boots), 60'000.0);
  return std::nullopt;
}

Result CollectOffline() {
  if (!Running()) return "no city is loaded";
  if (!OfflineManager::Instance->WaitindToCollect) return "no offline reward is waiting";
  OfflineManager::Instance->Collect();
  return std::nullopt;
}

Result DoubleOffline() {
  if (!Running()) return "no city is loaded";
  OfflineManager& offline = *OfflineManager::Instance;
  if (!offline.WaitindToCollect) return "no offline reward is waiting";
  if (!offline.CanDouble) return "the offline reward was doubled already";
  offline.Double();
  return std::nullopt;
}

void Value(platform::ScenarioCommands& commands, std::string name, std::function<double()> read) {
  commands.RegisterValue(std::move(name), [read = std::move(read)] {
    return Running() ? platform::ScenarioCommands::FormatNumber(read()) : "none";
  });
}

}  // namespace

void ProgressionCommands::Register(platform::ScenarioCommands& commands) {
  commands.Register("boost", "boost ID", 1, 1,
                    [](const Args& args, platform::ScenarioContext&) { return Boost(args, false); });
  commands.Register("buy-boost", "buy-boost ID", 1, 1,
                    [](const Args& args, platform::ScenarioContext&) { return Boost(args, true); });
  commands.Register("ad-doubler", "ad-doubler", 0, 0, [](const Args&, platform::ScenarioContext&) -> Result {
    if (!Running()) return "no city is loaded";
    MultipliersManager::Instance->AddAdBonus();
    return std::nullopt;
  });
  commands.Register("away", "away SECONDS", 1, 1,
                    [](const Args& args, platform::ScenarioContext& context) { return Away(args, context); });
  commands.Register("wall-clock", "wall-clock SECONDS", 1, 1,
                    [](const Args& args, platform::ScenarioContext&) { return MoveWallClock(args); });
  commands.Register("reboot", "reboot", 0, 0,
                    [](const Args&, platform::ScenarioContext&) { return Reboot(); });
  commands.Register("collect-offline", "collect-offline", 0, 0,
                    [](const Args&, platform::ScenarioContext&) { return CollectOffline(); });
  commands.Register("double-offline", "double-offline", 0, 0,
                    [](const Args&, platform::ScenarioContext&) { return DoubleOffline(); });

  Value(commands, "BoostValue", [] { return BoostsManager::Instance->BoostValue(); });
  Value(commands, "AdsCount", [] { return MultipliersManager::Instance->AdsCount(); });
  Value(commands, "AdEndsIn",
        [] { return std::max(0.0, MultipliersManager::Instance->TvAdBoost.TimeLeft().TotalSeconds()); });
  Value(commands, "BoostEndsIn", [] { return MultipliersManager::Instance->FirstEndIn().TotalSeconds(); });
  Value(commands, "TVAdsWatched", [] { return MultipliersManager::Instance->TVAdsWatched; });
  Value(commands, "MultipliersUsed", [] { return MultipliersManager::Instance->MultipliersUsed; });
  Value(commands, "OfflineMoney", [] { return OfflineManager::Instance->Money; });
  Value(commands, "OfflinePeople", [] { return OfflineManager::Instance->People; });
  Value(commands, "OfflineSeconds", [] { return OfflineManager::Instance->OfflineTimeSpan.TotalSeconds(); });
  Value(commands, "OfflineWaiting", [] { return OfflineManager::Instance->WaitindToCollect ? 1 : 0; });
}

}  // namespace brickvale

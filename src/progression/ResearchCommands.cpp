/*
 * Lets a script buy common research and print the state of research. A purchase goes through
 * UpgradesManager, and its outcome is read back from the level, after which a refusal is explained
 * by testing the possible causes in turn. The printed values are registered once as readers that
 * look the manager up each time they run.
 */
#include "progression/ResearchCommands.h"

#include <functional>
#include <optional>
#include <string>

#include "economy/EconomyCommands.h"
#include "economy/GameManager.h"
#include "platform/ScenarioCommands.h"
#include "progression/UpgradesManager.h"

namespace brickvale {
namespace {

using Args = platform::ScenarioCommands::Args;
using Result = std::optional<std::string>;

Result Research(const Args& args) {
  if (!EconomyCommands::CityRunning()) return "no city is loaded";
  // Relies on CityRunning() to cover the research manager too, as no null test follows.
  UpgradesManager& upgrades = *UpgradesManager::instance;
  auto id = platform::ScenarioCommands::ParseInteger(args[0]);
  Upgrade* upgrade = id ? upgrades.CommonUpgradeById(static_cast<int32_t>(*id)) : nullptr;
  if (!upgrade) return "ID must name a common research, not \"" + args[0] + "\"";
  if (upgrade->Level >= upgrade->MaxLevel) return upgrade->Name + " is at its maximum level";
  // The level before the call is the yardstick: only a rise counts as bought.
  const int32_t level = upgrade->Level;
  upgrades.UpgradeCommon(*upgrade);
  if (upgrade->Level > level) return std::nullopt;
  // The tier is tested before the price, so a research that is both locked and too expensive is
  // reported as locked.
  const int32_t needed = upgrades.ResearchesNeededToUnlockTier(upgrade->Tier);
  if (upgrades.CommonUpgradesDone < needed) {
    return upgrade->Name + " is in tier " + std::to_string(upgrade->Tier) + ", which opens after " +
           std::to_string(needed) + " researches; " + std::to_string(upgrades.CommonUpgradesDone) +
           " are done";
  }
  // With the maximum level and the tier ruled out, the price is the cause reported, using the
  // reduced cost.
  return upgrade->Name + " costs " + platform::ScenarioCommands::FormatNumber(upgrade->UpgradeCostReduced()) +
         " and there is " + platform::ScenarioCommands::FormatNumber(GameManager::instance->Money);
}

}  // namespace

void ResearchCommands::Register(platform::ScenarioCommands& commands) {
  commands.Register("research", "research ID", 1, 1,
                    [](const Args& args, platform::ScenarioContext&) { return Research(args); });

  // Fetches the instance on each read rather than capturing the pointer, which would go stale when
  // another city brings a new manager.
  auto upgrades = [] { return UpgradesManager::instance; };
  EconomyCommands::RegisterCityValue(commands, "CommonUpgradesDone",
                                     [upgrades] { return upgrades()->CommonUpgradesDone; });
  EconomyCommands::RegisterCityValue(commands, "LifetimeCommonUpgrades",
                                     [upgrades] { return upgrades()->LifetimeCommonUpgrades; });
  EconomyCommands::RegisterCityValue(commands, "EpicUpgradesDone",
                                     [upgrades] { return upgrades()->EpicUpgradesDone(); });
  EconomyCommands::RegisterCityValue(commands, "AllUpgradesDone",
                                     [upgrades] { return upgrades()->AllUpgradesDone(); });
  // Walks the codes 0 to 31, so a variable added to the table gets its printed value without a
  // change here. The code is captured by value because the readers run after the loop has ended.
  for (int code = 0; code < ReferenceValues::kCount; ++code) {
    const auto variable = static_cast<ReferenceValue>(code);
    EconomyCommands::RegisterCityValue(commands, std::string(ReferenceValues::Name(variable)),
                                       [upgrades, variable] { return upgrades()->Variable(variable).Value; });
  }

  commands.RegisterValue("researches", [upgrades] {
    if (!EconomyCommands::CityRunning()) return std::string("none");
    std::string text;
    for (const Upgrade* upgrade : upgrades()->UpgradesAvailable()) {
      // Appended piece by piece: GCC 12 at -O3 misreads `"x" + std::string` as an overlapping copy.
      if (!text.empty()) text.append(" ");
      // Each entry reads ID:Level/MaxLevel@cost, so research 4 at level 2 of 10 costing 500 gives
      // "4:2/10@500". No available research gives an empty text, unlike "none" for no city.
      text.append(std::to_string(upgrade->ID)).append(":").append(std::to_string(upgrade->Level)).append("/");
      text.append(std::to_string(upgrade->MaxLevel))
          .append("@")
          .append(platform::ScenarioCommands::FormatNumber(upgrade->UpgradeCostReduced()));
    }
    return text;
  });
}

}  // namespace brickvale

#include "economy/EconomyCommands.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/AssetRegistry.h"
#include "economy/BuildingsManager.h"
#include "economy/BusinessesManager.h"
#include "economy/CityManager.h"
#include "economy/GameManager.h"
#include "economy/GoldManager.h"
#include "economy/HousesManager.h"
#include "economy/PeopleManager.h"
#include "economy/VehiclesManager.h"
#include "foundation/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/ScenarioCommands.h"
#include "platform/SceneManager.h"

namespace brickvale {
namespace {

using Args = platform::ScenarioCommands::Args;
using Result = std::optional<std::string>;

// Frames a change of city or a restart may take before the new city runs.
constexpr int kMaxLoadFrames = 600;

std::string Number(double value) {
  return platform::ScenarioCommands::FormatNumber(value);
}

// Steps frames until a city scene that was loaded after this call has started its managers, as a
// player waits behind the loading screen.
Result WaitForNextCity(platform::ScenarioContext& context) {
  bool loaded = false;
  platform::Subscription onLoaded = CityManager::CityLoaded.Subscribe([&] { loaded = true; });
  for (int frame = 0; frame < kMaxLoadFrames && !loaded; ++frame) context.StepFrames(1);
  if (!loaded) return "the city scene did not load";
  // The ledger starts its clock one frame after it starts.
  context.StepFrames(1);
  return std::nullopt;
}

std::string Plots(const std::vector<int32_t>& ids) {
  std::string text;
  for (int32_t id : ids) text.append(" ").append(std::to_string(id));
  return text;
}

// One kind of building, for `buy`.
struct Kind {
  const char* name;
  std::function<const std::vector<int32_t>&()> plots;
  std::function<bool(int32_t plot)> occupied;
  std::function<std::optional<double>()> nextPrice;
  std::function<bool(int32_t plot)> build;
};

std::vector<Kind> Kinds() {
  return {
      {"house", []() -> const std::vector<int32_t>& { return BuildingsManager::Instance->HouseBuildings; },
       [](int32_t plot) {
         const HouseData* house = HousesManager::Instance->HouseByBuildingId(plot);
         return house && house->Built && house->BuildingId == plot;
       },
       []() -> std::optional<double> {
         const HouseData* next = HousesManager::Instance->NextHouse();
         return next ? std::optional<double>(next->BuildCostReduced()) : std::nullopt;
       },
       [](int32_t plot) { return HousesManager::Instance->BuildHouse(plot); }},
      {"business",
       []() -> const std::vector<int32_t>& { return BuildingsManager::Instance->BusinessBuildings; },
       [](int32_t plot) {
         const BusinessData* business = BusinessesManager::Instance->BusinessByBuildingId(plot);
         return business && business->Built && business->BuildingId == plot;
       },
       []() -> std::optional<double> {
         const BusinessData* next = BusinessesManager::Instance->NextBusiness();
         return next ? std::optional<double>(next->BuildCostReduced()) : std::nullopt;
       },
       [](int32_t plot) { return BusinessesManager::Instance->BuildBusiness(plot); }},
      {"vehicle", []() -> const std::vector<int32_t>& { return BuildingsManager::Instance->VehiclesObjects; },
       [](int32_t plot) {
         const VehicleData* vehicle = VehiclesManager::Instance->VehicleByBuildingId(plot);
         return vehicle && vehicle->Built && vehicle->BuildingId == plot;
       },
       []() -> std::optional<double> {
         const VehicleData* next = VehiclesManager::Instance->NextVehicle();
         return next ? std::optional<double>(next->BuildCostReduced()) : std::nullopt;
       },
       [](int32_t plot) { return VehiclesManager::Instance->BuildVehicle(plot); }},
  };
}

Result Buy(const Args& args) {
  if (!EconomyCommands::CityRunning()) return "no city is loaded";
  for (const Kind& kind : Kinds()) {
    if (args[0] != kind.name) continue;
    auto plot = platform::ScenarioCommands::ParseInteger(args[1]);
    const std::vector<int32_t>& plots = kind.plots();
    if (!plot || std::find(plots.begin(), plots.end(), *plot) == plots.end()) {
      return std::string("PLOT must be one of the ") + kind.name + " plots of " +
             CityManager::instance->CurrentCity->Name + ":" + Plots(plots) + ", not \"" + args[1] + "\"";
    }
    const auto id = static_cast<int32_t>(*plot);
    if (kind.occupied(id)) return std::string("a ") + kind.name + " already stands on plot " + args[1];
    const std::optional<double> price = kind.nextPrice();
    if (!price)
      return std::string("every ") + kind.name + " of " + CityManager::instance->CurrentCity->Name +
             " is built";
    if (!kind.build(id)) {
      return std::string("the next ") + kind.name + " costs " + Number(*price) + " and there is " +
             Number(GameManager::instance->Money);
    }
    return std::nullopt;
  }
  return "KIND must be house, business or vehicle, not \"" + args[0] + "\"";
}

Result Promote(const Args& args) {
  if (!EconomyCommands::CityRunning()) return "no city is loaded";
  long long taps = 1;
  if (!args.empty()) {
    auto parsed = platform::ScenarioCommands::ParseInteger(args[0]);
    if (!parsed || *parsed < 1 || *parsed > 100000)
      return "N must be a whole number from 1 to 100000, not \"" + args[0] + "\"";
    taps = *parsed;
  }
  for (long long i = 0; i < taps; ++i) {
    PeopleManager::Instance->PromoteTown();
    PeopleManager::Instance->PromoteRelease();
  }
  return std::nullopt;
}

Result NextCity(platform::ScenarioContext& context) {
  if (!EconomyCommands::CityRunning()) return "no city is loaded";
  CityManager& cities = *CityManager::instance;
  if (!cities.HasNextCity()) return cities.CurrentCity->Name + " is the last city";
  if (!cities.PrestigeAble) {
    return "the city value " + Number(cities.CityValue()) + " has not reached the " +
           Number(cities.PrestidgeCityValue()) + " needed to move on";
  }
  cities.CityPrestideUp();
  return WaitForNextCity(context);
}

Result Restart(platform::ScenarioContext& context) {
  platform::Engine& engine = platform::Engine::Current();
  // What the application does when it leaves: the save store writes on the way to the background.
  context.Pause();
  engine.Scenes().UnloadEverything();
  AssetRegistry::Clear();
  // A game that stops keeps only what reached the disk.
  if (auto failure = platform::PlayerPrefs::Store().Reopen())
    return "cannot open the store again: " + *failure;
  context.Resume();
  engine.Scenes().LoadScene(SceneIndex::kStartUp);
  return WaitForNextCity(context);
}

void Value(platform::ScenarioCommands& commands, std::string name, std::function<double()> read) {
  commands.RegisterValue(std::move(name), [read = std::move(read)] {
    return EconomyCommands::CityRunning() ? Number(read()) : "none";
  });
}

}  // namespace

bool EconomyCommands::CityRunning() {
  return GameManager::instance && CityManager::instance && CityManager::instance->CurrentCity;
}

void EconomyCommands::Register(platform::ScenarioCommands& commands) {
  commands.Register("buy", "buy house|business|vehicle PLOT", 2, 2,
                    [](const Args& args, platform::ScenarioContext&) { return Buy(args); });
  commands.Register("promote", "promote [N]", 0, 1,
                    [](const Args& args, platform::ScenarioContext&) { return Promote(args); });
  commands.Register("next-city", "next-city", 0, 0,
                    [](const Args&, platform::ScenarioContext& context) { return NextCity(context); });
  commands.Register("restart", "restart", 0, 0,
                    [](const Args&, platform::ScenarioContext& context) { return Restart(context); });

  auto game = [] { return GameManager::instance; };
  Value(commands, "Money", [game] { return game()->Money; });
  Value(commands, "MoneyPerSec", [game] { return game()->MoneyPerSec(); });
  Value(commands, "CityEarnings", [game] { return game()->CityEarnings; });
  Value(commands, "PrestigeEarnings", [game] { return game()->PrestigeEarnings; });
  Value(commands, "LifetimeEarnigns", [game] { return game()->LifetimeEarnigns; });
  Value(commands, "CityPurchasesMade", [game] { return game()->CityPurchasesMade; });
  Value(commands, "BestCityValue", [game] { return game()->BestCityValue; });

  auto houses = [] { return HousesManager::Instance; };
  Value(commands, "BirthsPerHousePerMinute", [houses] { return houses()->BirthsPerHousePerMinute(); });
  Value(commands, "HousesCapacity", [houses] { return houses()->HousesCapacity(); });
  Value(commands, "HousesUtilization", [houses] { return houses()->HousesUtilization(); });
  Value(commands, "HousesCount", [houses] { return houses()->HousesCount(); });
  Value(commands, "HousesBuilt", [houses] { return houses()->HousesBuilt(); });
  Value(commands, "FreePlaces", [houses] { return houses()->FreePlaces(); });

  auto people = [] { return PeopleManager::Instance; };
  Value(commands, "People", [people] { return people()->People(); });
  Value(commands, "PurchasesPerSec", [people] { return people()->PurchasesPerSec(); });
  Value(commands, "PurchasesPerMin", [people] { return people()->PurchasesPerMin(); });
  Value(commands, "TotalPurchasesPerSec", [people] { return people()->TotalPurchasesPerSec(); });
  Value(commands, "MaxPromotion", [people] { return people()->MaxPromotion(); });
  Value(commands, "PromotionCapacity", [people] { return people()->PromotionCapacity(); });
  Value(commands, "RefillPerSec", [people] { return people()->RefillPerSec(); });
  Value(commands, "HeldPerSec", [people] { return people()->HeldPerSec(); });
  Value(commands, "CanPromote", [people] { return people()->CanPromote() ? 1 : 0; });
  Value(commands, "LockCam", [people] { return people()->LockCam() ? 1 : 0; });
  Value(commands, "CurrentPromotion", [people] { return people()->CurrentPromotion; });
  Value(commands, "RunningPeople", [people] { return people()->RunningPeople; });
  Value(commands, "LifetimePeoplePromotion", [people] { return people()->LifetimePeoplePromotion; });
  Value(commands, "PeopleTaps", [people] { return people()->PeopleTaps; });

  auto businesses = [] { return BusinessesManager::Instance; };
  Value(commands, "BusinessesCapacity", [businesses] { return businesses()->BusinessesCapacity(); });
  Value(commands, "BusinessesUtilization", [businesses] { return businesses()->BusinessesUtilization(); });
  Value(commands, "BasePurchaseValue", [businesses] { return businesses()->BasePurchaseValue(); });
  Value(commands, "PurchaseValue", [businesses] { return businesses()->PurchaseValue(); });
  Value(commands, "CurrentBonusPerRunning", [businesses] { return businesses()->CurrentBonusPerRunning(); });
  Value(commands, "IsMaxBonusPerRunning",
        [businesses] { return businesses()->IsMaxBonusPerRunning() ? 1 : 0; });
  Value(commands, "BusinessesCount", [businesses] { return businesses()->BusinessesCount(); });
  Value(commands, "BusinessesBuilt", [businesses] { return businesses()->BusinessesBuilt(); });

  auto vehicles = [] { return VehiclesManager::Instance; };
  Value(commands, "VehiclesCapacity", [vehicles] { return vehicles()->VehiclesCapacity(); });
  Value(commands, "VehiclesUtilization", [vehicles] { return vehicles()->VehiclesUtilization(); });
  Value(commands, "VehiclesCount", [vehicles] { return vehicles()->VehiclesCount(); });
  Value(commands, "VehiclesBuilt", [vehicles] { return vehicles()->VehiclesBuilt(); });
  Value(commands, "CarTaps", [vehicles] { return vehicles()->CarTaps; });

  auto cities = [] { return CityManager::instance; };
  Value(commands, "CurrentCityID", [cities] { return cities()->CurrentCityID(); });
  Value(commands, "CurrentCitySceneIndex", [cities] { return cities()->CurrentCitySceneIndex(); });
  Value(commands, "CityValue", [cities] { return cities()->CityValue(); });
  Value(commands, "PrestidgeCityValue", [cities] { return cities()->PrestidgeCityValue(); });
  Value(commands, "PrestigeAble", [cities] { return cities()->PrestigeAble ? 1 : 0; });
  Value(commands, "CanPrestige", [cities] { return cities()->CanPrestige() ? 1 : 0; });
  Value(commands, "HasNextCity", [cities] { return cities()->HasNextCity() ? 1 : 0; });
  commands.RegisterValue("CurrentCity", [cities] {
    return EconomyCommands::CityRunning() ? cities()->CurrentCity->Name : "none";
  });

  Value(commands, "Gold", [] { return GoldManager::instance->Gold; });

  commands.RegisterValue("plots", [] {
    if (!EconomyCommands::CityRunning() || !BuildingsManager::Instance) return std::string("none");
    const BuildingsManager& plots = *BuildingsManager::Instance;
    return "house" + Plots(plots.HouseBuildings) + " business" + Plots(plots.BusinessBuildings) + " vehicle" +
           Plots(plots.VehiclesObjects);
  });
}

}  // namespace brickvale

/*
 * Lets a script play the economy: four commands act through the managers, and named values read
 * their figures. A command returns nullopt when it succeeded and otherwise the text of what
 * stopped it. Managers are looked up at the moment of use, because they come and go with the city
 * scene, and CityRunning guards the commands that need them. The two commands that change the
 * scene then step frames until CityManager raises CityLoaded.
 */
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
  // The handler writes to loaded by reference, so the subscription is declared after it and is
  // destroyed first. Subscribing here means that a city which started earlier does not count.
  platform::Subscription onLoaded = CityManager::CityLoaded.Subscribe([&] { loaded = true; });
  // Ends at the first frame that brings the event. A city that starts in the very last of the 600
  // frames still counts, because the flag decides below and not the frame number.
  for (int frame = 0; frame < kMaxLoadFrames && !loaded; ++frame) context.StepFrames(1);
  if (!loaded) return "the city scene did not load";
  // The ledger starts its clock one frame after it starts.
  context.StepFrames(1);
  return std::nullopt;
}

// Each id brings its own leading space, so {3, 7} gives " 3 7" and an empty list gives nothing;
// callers append the result straight after a label or a colon.
std::string Plots(const std::vector<int32_t>& ids) {
  std::string text;
  for (int32_t id : ids) text.append(" ").append(std::to_string(id));
  return text;
}

// One kind of building, for `buy`.
struct Kind {
  const char* name;
  // Returns a reference to the manager's own list. The lambdas below must spell out that return
  // type: by default they would return a copy, and the reference handed on would dangle.
  std::function<const std::vector<int32_t>&()> plots;
  std::function<bool(int32_t plot)> occupied;
  // Empty when no building of this kind is left to build.
  std::function<std::optional<double>()> nextPrice;
  // Buy takes false to mean that the money did not suffice.
  std::function<bool(int32_t plot)> build;
};

// The lambdas capture nothing and fetch Instance when called, so an entry holds no pointer to a
// manager. Adding a kind takes one more entry here; Buy's loop needs no change, only its closing
// message and the usage text name the kinds.
std::vector<Kind> Kinds() {
  return {
      {"house", []() -> const std::vector<int32_t>& { return BuildingsManager::Instance->HouseBuildings; },
       [](int32_t plot) {
         const HouseData* house = HousesManager::Instance->HouseByBuildingId(plot);
         // A record counts as standing here only if it is built and carries this very plot id;
         // being found by the lookup is not enough.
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

// Checks run from the request to the purse: known kind, listed plot, free plot, something left to
// build, and last the attempt itself. For "buy house 7", 7 must be in HouseBuildings and have no
// built house before the price of the next house is asked for. The plot says only where to build;
// which house comes is up to the manager.
Result Buy(const Args& args) {
  if (!EconomyCommands::CityRunning()) return "no city is loaded";
  for (const Kind& kind : Kinds()) {
    if (args[0] != kind.name) continue;
    auto plot = platform::ScenarioCommands::ParseInteger(args[1]);
    const std::vector<int32_t>& plots = kind.plots();
    // Text that is no number gets the same answer as an unlisted plot. The empty case is tested
    // first, so *plot is read only when there is a value.
    if (!plot || std::find(plots.begin(), plots.end(), *plot) == plots.end()) {
      return std::string("PLOT must be one of the ") + kind.name + " plots of " +
             CityManager::instance->CurrentCity->Name + ":" + Plots(plots) + ", not \"" + args[1] + "\"";
    }
    // Narrowed only after the search: a number beyond the int32 range has matched no id, so the
    // cast keeps the value.
    const auto id = static_cast<int32_t>(*plot);
    if (kind.occupied(id)) return std::string("a ") + kind.name + " already stands on plot " + args[1];
    // Fetched ahead of the attempt, because it both tells whether anything is left and supplies
    // the figure for the message if building fails.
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
    // The upper limit bounds the loop below, which runs to its end without stepping a frame.
    if (!parsed || *parsed < 1 || *parsed > 100000)
      return "N must be a whole number from 1 to 100000, not \"" + args[0] + "\"";
    taps = *parsed;
  }
  for (long long i = 0; i < taps; ++i) {
    // One tap is a press and its release. "promote 3" makes three such pairs, all within the same
    // frame, so no income tick falls between them.
    PeopleManager::Instance->PromoteTown();
    PeopleManager::Instance->PromoteRelease();
  }
  return std::nullopt;
}

Result NextCity(platform::ScenarioContext& context) {
  if (!EconomyCommands::CityRunning()) return "no city is loaded";
  CityManager& cities = *CityManager::instance;
  // Tested before the value, because in the last city PrestidgeCityValue is infinite and the
  // message below would name a target nobody can reach.
  if (!cities.HasNextCity()) return cities.CurrentCity->Name + " is the last city";
  // The same flag CityPrestideUp tests. CityManager sets it in its check once a second, so a
  // script that has just earned enough may have to let frames pass first.
  if (!cities.PrestigeAble) {
    return "the city value " + Number(cities.CityValue()) + " has not reached the " +
           Number(cities.PrestidgeCityValue()) + " needed to move on";
  }
  // The event reaches GameManager, which asks for the new scene. The wait subscribes only after
  // this call returns, so it relies on the new city starting in a later frame. The cities
  // reference must not be used past this point, as the old scene goes.
  cities.CityPrestideUp();
  return WaitForNextCity(context);
}

// Needs no running city, unlike the other commands. The order matters: save, take the scenes down,
// drop the assets, reopen the store, and only then start again.
Result Restart(platform::ScenarioContext& context) {
  platform::Engine& engine = platform::Engine::Current();
  // What the application does when it leaves: the save store writes on the way to the background.
  context.Pause();
  engine.Scenes().UnloadEverything();
  // Must follow the unloading, because GameManager keeps a raw pointer to the Emojis that the
  // registry handed out.
  AssetRegistry::Clear();
  // A game that stops keeps only what reached the disk.
  if (auto failure = platform::PlayerPrefs::Store().Reopen())
    return "cannot open the store again: " + *failure;
  context.Resume();
  // Enters through the start-up scene and not a city, so the saved city is chosen as in a normal
  // launch; the wait then covers both loads.
  engine.Scenes().LoadScene(SceneIndex::kStartUp);
  return WaitForNextCity(context);
}

}  // namespace

void EconomyCommands::RegisterCityValue(platform::ScenarioCommands& commands, std::string name,
                                        std::function<double()> read) {
  // The check runs at each print, before read, so the readers registered below may dereference
  // their manager without a test of their own.
  commands.RegisterValue(std::move(name),
                         [read = std::move(read)] { return CityRunning() ? Number(read()) : "none"; });
}

bool EconomyCommands::CityRunning() {
  // CurrentCity is tested too: the instance is set in Awake, but the city stays null until the
  // list has been loaded.
  return GameManager::instance && CityManager::instance && CityManager::instance->CurrentCity;
}

void EconomyCommands::Register(platform::ScenarioCommands& commands) {
  // The two numbers bound the argument count, which is why Buy can index args[1] without a size
  // test.
  commands.Register("buy", "buy house|business|vehicle PLOT", 2, 2,
                    [](const Args& args, platform::ScenarioContext&) { return Buy(args); });
  commands.Register("promote", "promote [N]", 0, 1,
                    [](const Args& args, platform::ScenarioContext&) { return Promote(args); });
  commands.Register("next-city", "next-city", 0, 0,
                    [](const Args&, platform::ScenarioContext& context) { return NextCity(context); });
  commands.Register("restart", "restart", 0, 0,
                    [](const Args&, platform::ScenarioContext& context) { return Restart(context); });

  // Returns the instance of the moment. Capturing the pointer itself would leave every value below
  // tied to the first city's manager.
  auto game = [] { return GameManager::instance; };
  RegisterCityValue(commands, "Money", [game] { return game()->Money; });
  RegisterCityValue(commands, "MoneyPerSec", [game] { return game()->MoneyPerSec(); });
  RegisterCityValue(commands, "CityEarnings", [game] { return game()->CityEarnings; });
  RegisterCityValue(commands, "PrestigeEarnings", [game] { return game()->PrestigeEarnings; });
  RegisterCityValue(commands, "LifetimeEarnigns", [game] { return game()->LifetimeEarnigns; });
  RegisterCityValue(commands, "CityPurchasesMade", [game] { return game()->CityPurchasesMade; });
  RegisterCityValue(commands, "BestCityValue", [game] { return game()->BestCityValue; });

  auto houses = [] { return HousesManager::Instance; };
  RegisterCityValue(commands, "BirthsPerHousePerMinute",
                    [houses] { return houses()->BirthsPerHousePerMinute(); });
  RegisterCityValue(commands, "HousesCapacity", [houses] { return houses()->HousesCapacity(); });
  RegisterCityValue(commands, "HousesUtilization", [houses] { return houses()->HousesUtilization(); });
  RegisterCityValue(commands, "HousesCount", [houses] { return houses()->HousesCount(); });
  RegisterCityValue(commands, "HousesBuilt", [houses] { return houses()->HousesBuilt(); });
  RegisterCityValue(commands, "FreePlaces", [houses] { return houses()->FreePlaces(); });

  auto people = [] { return PeopleManager::Instance; };
  RegisterCityValue(commands, "People", [people] { return people()->People(); });
  RegisterCityValue(commands, "PurchasesPerSec", [people] { return people()->PurchasesPerSec(); });
  RegisterCityValue(commands, "PurchasesPerMin", [people] { return people()->PurchasesPerMin(); });
  // The whole city's rate, which AddPurchases multiplies by time; PurchasesPerSec is the rate that
  // CalculateMoneyPerSec multiplies by People().
  RegisterCityValue(commands, "TotalPurchasesPerSec", [people] { return people()->TotalPurchasesPerSec(); });
  RegisterCityValue(commands, "MaxPromotion", [people] { return people()->MaxPromotion(); });
  RegisterCityValue(commands, "PromotionCapacity", [people] { return people()->PromotionCapacity(); });
  RegisterCityValue(commands, "RefillPerSec", [people] { return people()->RefillPerSec(); });
  RegisterCityValue(commands, "HeldPerSec", [people] { return people()->HeldPerSec(); });
  // Readers return double, so a yes or no prints as 1 or 0.
  RegisterCityValue(commands, "CanPromote", [people] { return people()->CanPromote() ? 1 : 0; });
  RegisterCityValue(commands, "LockCam", [people] { return people()->LockCam() ? 1 : 0; });
  RegisterCityValue(commands, "CurrentPromotion", [people] { return people()->CurrentPromotion; });
  RegisterCityValue(commands, "RunningPeople", [people] { return people()->RunningPeople; });
  RegisterCityValue(commands, "LifetimePeoplePromotion",
                    [people] { return people()->LifetimePeoplePromotion; });
  RegisterCityValue(commands, "PeopleTaps", [people] { return people()->PeopleTaps; });

  auto businesses = [] { return BusinessesManager::Instance; };
  RegisterCityValue(commands, "BusinessesCapacity",
                    [businesses] { return businesses()->BusinessesCapacity(); });
  RegisterCityValue(commands, "BusinessesUtilization",
                    [businesses] { return businesses()->BusinessesUtilization(); });
  RegisterCityValue(commands, "BasePurchaseValue",
                    [businesses] { return businesses()->BasePurchaseValue(); });
  RegisterCityValue(commands, "PurchaseValue", [businesses] { return businesses()->PurchaseValue(); });
  // Multiplies each credit of the income tick but is no part of MoneyPerSec, so the two must be
  // read together to explain a change in Money.
  RegisterCityValue(commands, "CurrentBonusPerRunning",
                    [businesses] { return businesses()->CurrentBonusPerRunning(); });
  RegisterCityValue(commands, "IsMaxBonusPerRunning",
                    [businesses] { return businesses()->IsMaxBonusPerRunning() ? 1 : 0; });
  RegisterCityValue(commands, "BusinessesCount", [businesses] { return businesses()->BusinessesCount(); });
  RegisterCityValue(commands, "BusinessesBuilt", [businesses] { return businesses()->BusinessesBuilt(); });

  auto vehicles = [] { return VehiclesManager::Instance; };
  // The smaller of this and BusinessesCapacity caps the income: with 50 here and 80 there,
  // MoneyPerSec counts at most 50 purchases a second.
  RegisterCityValue(commands, "VehiclesCapacity", [vehicles] { return vehicles()->VehiclesCapacity(); });
  RegisterCityValue(commands, "VehiclesUtilization",
                    [vehicles] { return vehicles()->VehiclesUtilization(); });
  RegisterCityValue(commands, "VehiclesCount", [vehicles] { return vehicles()->VehiclesCount(); });
  RegisterCityValue(commands, "VehiclesBuilt", [vehicles] { return vehicles()->VehiclesBuilt(); });
  RegisterCityValue(commands, "CarTaps", [vehicles] { return vehicles()->CarTaps; });

  auto cities = [] { return CityManager::instance; };
  RegisterCityValue(commands, "CurrentCityID", [cities] { return cities()->CurrentCityID(); });
  RegisterCityValue(commands, "CurrentCitySceneIndex",
                    [cities] { return cities()->CurrentCitySceneIndex(); });
  RegisterCityValue(commands, "CityValue", [cities] { return cities()->CityValue(); });
  RegisterCityValue(commands, "PrestidgeCityValue", [cities] { return cities()->PrestidgeCityValue(); });
  // The latched flag, while CanPrestige is worked out at each print. They can differ: 0 and 1 just
  // after the threshold is reached, 1 and 0 if the city value later falls.
  RegisterCityValue(commands, "PrestigeAble", [cities] { return cities()->PrestigeAble ? 1 : 0; });
  RegisterCityValue(commands, "CanPrestige", [cities] { return cities()->CanPrestige() ? 1 : 0; });
  RegisterCityValue(commands, "HasNextCity", [cities] { return cities()->HasNextCity() ? 1 : 0; });
  // Registered directly because it is text and not a number, so it has to repeat the CityRunning
  // check.
  commands.RegisterValue("CurrentCity", [cities] {
    return EconomyCommands::CityRunning() ? cities()->CurrentCity->Name : "none";
  });

  RegisterCityValue(commands, "Gold", [] { return GoldManager::instance->Gold; });

  commands.RegisterValue("plots", [] {
    // CityRunning does not cover BuildingsManager, hence the second test. The explicit std::string
    // gives both returns one type, as the lambda's deduced result requires.
    if (!EconomyCommands::CityRunning() || !BuildingsManager::Instance) return std::string("none");
    const BuildingsManager& plots = *BuildingsManager::Instance;
    // Houses {1, 2}, businesses {3} and no vehicles print as "house 1 2 business 3 vehicle".
    return "house" + Plots(plots.HouseBuildings) + " business" + Plots(plots.BusinessBuildings) + " vehicle" +
           Plots(plots.VehiclesObjects);
  });
}

}  // namespace brickvale

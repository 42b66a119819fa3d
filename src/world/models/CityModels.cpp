/*
 * Turns a model id into a shared mesh, building it the first time it is asked for. Get looks in a
 * table with one slot per id and, when the slot is empty, calls Make, which passes the work to the
 * builder class for that kind of thing. The shapes live in those builders; here there is only the
 * mapping and the table. The slots are filled without a lock, hence the rule of staying on the
 * main thread.
 */
#include "world/models/CityModels.h"

#include <array>

#include "world/models/CitizenModels.h"
#include "world/models/HouseModels.h"
#include "world/models/LandmarkModels.h"
#include "world/models/NatureModels.h"
#include "world/models/PlotModels.h"
#include "world/models/RoadModels.h"
#include "world/models/SkyModels.h"
#include "world/models/StoreModels.h"
#include "world/models/VehicleModels.h"

namespace brickvale {
namespace {

// Keeps nothing itself, so callers go through Get. The switch has no default, which lets a
// compiler warn when a new id has no case.
std::shared_ptr<const platform::Mesh> Make(CityModels::Id id) {
  using Id = CityModels::Id;
  switch (id) {
    case Id::Cottage:
      return HouseModels::Build(HouseModels::Style::Cottage);
    case Id::Townhouse:
      return HouseModels::Build(HouseModels::Style::Townhouse);
    case Id::Bungalow:
      return HouseModels::Build(HouseModels::Style::Bungalow);
    case Id::Villa:
      return HouseModels::Build(HouseModels::Style::Villa);
    case Id::Apartments:
      return HouseModels::Build(HouseModels::Style::Apartments);
    case Id::Cafe:
      return StoreModels::Build(StoreModels::Style::Cafe);
    case Id::Grocery:
      return StoreModels::Build(StoreModels::Style::Grocery);
    case Id::Boutique:
      return StoreModels::Build(StoreModels::Style::Boutique);
    case Id::Hatchback:
      return VehicleModels::Build(VehicleModels::Kind::Hatchback);
    case Id::Sedan:
      return VehicleModels::Build(VehicleModels::Kind::Sedan);
    case Id::Van:
      return VehicleModels::Build(VehicleModels::Kind::Van);
    case Id::Pickup:
      return VehicleModels::Build(VehicleModels::Kind::Pickup);
    case Id::Tram:
      return VehicleModels::BuildTram();
    case Id::Man:
      return CitizenModels::Build(CitizenModels::Kind::Man);
    case Id::Woman:
      return CitizenModels::Build(CitizenModels::Kind::Woman);
    case Id::Child:
      return CitizenModels::Build(CitizenModels::Kind::Child);
    case Id::Plane:
      return SkyModels::BuildPlane();
    case Id::Propeller:
      return SkyModels::BuildPropeller();
    case Id::Package:
      return SkyModels::BuildPackage();
    case Id::RoundTree:
      return NatureModels::Build(NatureModels::Kind::RoundTree);
    case Id::Pine:
      return NatureModels::Build(NatureModels::Kind::Pine);
    case Id::Bush:
      return NatureModels::Build(NatureModels::Kind::Bush);
    case Id::FlowerBed:
      return NatureModels::Build(NatureModels::Kind::FlowerBed);
    case Id::Bank:
      return LandmarkModels::BuildBank();
    case Id::Flag:
      return LandmarkModels::BuildFlag();
    case Id::TramStation:
      return LandmarkModels::BuildTramStation();
    case Id::Crossroad:
      return RoadModels::BuildCrossroad();
    case Id::StreetLamp:
      return RoadModels::BuildStreetLamp();
    case Id::EmptyPlot:
      return PlotModels::BuildEmptyPlot();
    case Id::CoinSign:
      return PlotModels::BuildCoinSign();
    case Id::WarningCone:
      return PlotModels::BuildWarningCone();
  }
  // Reached only by a value that is not one of the enumerators, since every case returns.
  return nullptr;
}

}  // namespace

const std::shared_ptr<const platform::Mesh>& CityModels::Get(Id id) {
  // Lives from the first call until the program ends, so the returned reference stays valid
  // between calls.
  static std::array<std::shared_ptr<const platform::Mesh>, kCount> cache;
  // The id is the index: enumerators must run from zero without gaps and WarningCone must stay
  // last, as kCount comes from it (ids 0 to 30, 31 slots).
  auto& slot = cache[static_cast<size_t>(id)];
  if (!slot) slot = Make(id);
  return slot;
}

}  // namespace brickvale

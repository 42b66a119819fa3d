#include "economy/VehicleData.h"

#include "economy/AssetReader.h"
#include "economy/ResearchVariables.h"

namespace brickvale {

double VehicleData::Capacity() const {
  return BaseCapacity * ResearchVariables::instance->C_VehiclesCapacityIncreased.Value;
}

double VehicleData::BuildCostReduced() const {
  return BuildCost * ResearchVariables::instance->E_VehicleCostReduced.Value;
}

VehicleData VehicleData::Read(AssetReader& record) {
  VehicleData vehicle;
  vehicle.ID = record.Int("ID");
  record.Identify("ID " + std::to_string(vehicle.ID));
  vehicle.CityId = record.Int("CityId");
  vehicle.BuildingId = record.Int("BuildingId");
  vehicle.BuildCost = record.NonNegative("BuildCost");
  vehicle.BaseCapacity = record.NonNegative("BaseCapacity");
  return vehicle;
}

}  // namespace brickvale

#include "economy/HouseData.h"

#include "economy/AssetReader.h"
#include "economy/ResearchVariables.h"

namespace brickvale {

double HouseData::Capacity() const {
  return BaseCapacity * ResearchVariables::instance->C_HousesCapacityIncreased.Value;
}

double HouseData::BuildCostReduced() const {
  return BuildCost * ResearchVariables::instance->E_HouseCostReduced.Value;
}

void HouseData::AddPeople(double amount) {
  PeopleCount += amount;
  const double capacity = Capacity();
  if (PeopleCount > capacity) PeopleCount = capacity;
}

HouseData HouseData::Read(AssetReader& record) {
  HouseData house;
  house.ID = record.Int("ID");
  record.Identify("ID " + std::to_string(house.ID));
  house.CityId = record.Int("CityId");
  house.BuildingId = record.Int("BuildingId");
  house.BuildCost = record.NonNegative("BuildCost");
  house.BaseCapacity = record.NonNegative("BaseCapacity");
  return house;
}

}  // namespace brickvale

#include "economy/BusinessData.h"

#include "economy/AssetReader.h"
#include "economy/ResearchVariables.h"

namespace brickvale {

double BusinessData::Capacity() const {
  return BaseCapacity * ResearchVariables::instance->C_BusinessesCapacityIncreased.Value;
}

double BusinessData::BuildCostReduced() const {
  return BuildCost * ResearchVariables::instance->E_BusinessCostReduced.Value;
}

BusinessData BusinessData::Read(AssetReader& record) {
  BusinessData business;
  business.ID = record.Int("ID");
  record.Identify("ID " + std::to_string(business.ID));
  business.CityId = record.Int("CityId");
  business.BuildingId = record.Int("BuildingId");
  business.BuildCost = record.NonNegative("BuildCost");
  business.BaseCapacity = record.NonNegative("BaseCapacity");
  return business;
}

}  // namespace brickvale

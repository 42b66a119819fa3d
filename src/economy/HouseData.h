#pragma once

#include <cstdint>

namespace brickvale {

class AssetReader;

// One house of a city: authored in the houses asset, copied into HousesManager for the current city.
struct HouseData {
  int32_t CityId = 0;
  int32_t ID = 0;
  int32_t BuildingId = -1;  // the map plot showing the house; -1 until it is tied to one
  double BuildCost = 0.0;
  double BaseCapacity = 0.0;
  bool Built = false;
  double PeopleCount = 0.0;  // fractional: births arrive in fractions

  // BaseCapacity × C_HousesCapacityIncreased.
  double Capacity() const;
  double Occupancy() const { return PeopleCount / Capacity(); }
  double PlacesLeft() const { return Capacity() - PeopleCount; }
  bool CanAddPerson() const { return PlacesLeft() >= 1.0 && Built; }
  // The price actually paid: BuildCost × E_HouseCostReduced.
  double BuildCostReduced() const;

  void SetPeople(double amount) { PeopleCount = amount; }
  // Adds, then clamps to Capacity when above it.
  void AddPeople(double amount);
  void AddPerson() { AddPeople(1.0); }
  // A citizen walking to the house was sent back; no clamp.
  void RemoveWhenReturning() { PeopleCount -= 1.0; }
  void Build(int32_t buildingId) {
    Built = true;
    BuildingId = buildingId;
  }

  // The authored fields of one record: CityId, ID, BuildingId, BuildCost, BaseCapacity.
  static HouseData Read(AssetReader& record);
};

}  // namespace brickvale

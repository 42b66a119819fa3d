#pragma once

#include "economy/BuildingRecord.h"

namespace brickvale {

// One house of a city, and the citizens living in it.
struct HouseData : BuildingRecord {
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
};

}  // namespace brickvale

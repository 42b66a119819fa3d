/*
 * Reads one city from its record and decides whether the player has discovered it.
 */
#include "economy/City.h"

#include "economy/AssetReader.h"
#include "economy/GameManager.h"

namespace brickvale {

// A threshold of 1000 needs a best value of 200.
bool City::Discovered() const {
  return GameManager::instance->BestCityValue >= MinPreviousCityValue * 0.2;
}

City City::Read(AssetReader& record) {
  City city;
  city.ID = record.Int("ID");
  record.Identify("ID " + std::to_string(city.ID));
  city.Name = record.String("Name");
  city.Country = record.String("Country");
  city.PurchaseValue = record.NonNegative("PurchaseValue");
  city.MinPreviousCityValue = record.NonNegative("MinPreviousCityValue");
  city.Flag = record.String("Flag");
  city.QuadFlag = record.String("QuadFlag");
  city.Buildings = record.Int("Buildings");
  // BuildingKindManager casts this count to size_t, where a negative number would become huge and
  // lift the plot limit.
  if (city.Buildings < 0) record.Fail("Buildings", "must not be negative");
  return city;
}

}  // namespace brickvale

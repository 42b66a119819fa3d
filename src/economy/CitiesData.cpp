/*
 * Reads the city list and enforces that each city's ID equals its index, so an ID can serve as a
 * position.
 */
#include "economy/CitiesData.h"

#include "economy/AssetReader.h"

namespace brickvale {

CitiesData CitiesData::Read(const AssetReader& file) {
  CitiesData data;
  for (AssetReader& record : file.Records("citiesData")) {
    City city = City::Read(record);
    // The size before the push is the next index: after two cities the third must have ID 2, so
    // gaps and repeats both fail.
    const auto expected = static_cast<int32_t>(data.citiesData.size());
    if (city.ID != expected) {
      record.Fail("ID", "must be " + std::to_string(expected) + ": city ids run 0, 1, 2, ... in list order");
    }
    data.citiesData.push_back(std::move(city));
  }
  if (data.citiesData.empty()) AssetReader::FailFile(file.file(), "citiesData must list at least one city");
  return data;
}

}  // namespace brickvale

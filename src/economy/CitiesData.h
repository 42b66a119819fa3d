#pragma once

#include <string_view>
#include <vector>

#include "economy/City.h"

namespace brickvale {

class AssetReader;

// The cities of the game, in sequence ("4 CitiesData").
struct CitiesData {
  static constexpr std::string_view kResourceName = "4 CitiesData";

  std::vector<City> citiesData;

  // At least one city, and the ids run 0, 1, 2, ... in list order: neighbours are found by id ± 1.
  static CitiesData Read(const AssetReader& file);
};

}  // namespace brickvale

// Writes the map of every city into assets/scenes/ from a base seed and the plot counts of the
// design data: one house plot per house, one business plot per business, one parking slot per vehicle.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "economy/AssetReader.h"
#include "economy/AssetRegistry.h"
#include "economy/BusinessesData.h"
#include "economy/CitiesData.h"
#include "economy/HousesData.h"
#include "economy/VehiclesData.h"
#include "world/maps/CityMap.h"
#include "world/maps/CityMapGenerator.h"

namespace {

// Tallies records by their CityId: ids 1, 1, 3 give {1: 2, 3: 1}. A city without records gets no
// entry, so callers have to treat a missing key as zero.
template <typename Records>
std::map<int32_t, int32_t> CountByCity(const Records& records) {
  std::map<int32_t, int32_t> counts;
  for (const auto& record : records) ++counts[record.CityId];
  return counts;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Generates the city maps of assets/scenes/."};
  uint64_t seed = 8;
  // The 0 is only there to obtain a path; its file name is dropped and the folder kept.
  std::string out = brickvale::CityMap::DefaultFile(0).parent_path().string();
  app.add_option("--seed", seed, "Base seed; city N uses the base seed plus N");
  app.add_option("--out", out, "Folder the maps are written to");
  // The macro returns from main on a bad option and also after --help, so nothing is loaded or
  // written in those cases.
  CLI11_PARSE(app, argc, argv);
  using brickvale::AssetRegistry;
  try {
    const auto& cities =
        AssetRegistry::Load<brickvale::CitiesData>(brickvale::CitiesData::kResourceName).citiesData;
    // The tallies stay non-const because the lookups below use operator[], which inserts a 0 for a
    // city that has none.
    auto houses = CountByCity(
        AssetRegistry::Load<brickvale::HousesData>(brickvale::HousesData::kResourceName).housesData);
    auto businesses =
        CountByCity(AssetRegistry::Load<brickvale::BusinessesData>(brickvale::BusinessesData::kResourceName)
                        .businessesData);
    auto vehicles = CountByCity(
        AssetRegistry::Load<brickvale::VehiclesData>(brickvale::VehiclesData::kResourceName).vehiclesData);
    // Creates missing parent folders too, accepts an existing folder, and throws on failure, which
    // the handler below reports.
    std::filesystem::create_directories(out);
    for (const brickvale::City& city : cities) {
      // With the default base seed 8, city 3 gets seed 11, so a rerun with the same base gives
      // each city the same seed.
      brickvale::CityMapGenerator::Request request{
          city.ID,         city.Name,           seed + static_cast<uint64_t>(city.ID),
          houses[city.ID], businesses[city.ID], vehicles[city.ID]};
      brickvale::CityMap map = brickvale::CityMapGenerator::Generate(request);
      std::filesystem::path file =
          std::filesystem::path(out) / brickvale::CityMap::DefaultFile(city.ID).filename();
      // What we write must load: the game reads it back through the same checks.
      brickvale::CityMap::Read(file.filename().string(), map.ToJson());
      // Opening truncates an existing map, so it comes after the check: an exception there leaves
      // the old file untouched.
      std::ofstream stream(file);
      stream << map.ToJson() << "\n";
      // A failed open also leaves the stream in a failed state, so this one test covers it. Maps
      // written for earlier cities remain.
      if (!stream) {
        std::cerr << "brickvale_mapgen: cannot write " << file << "\n";
        return EXIT_FAILURE;
      }
      std::cout << file.string() << ": " << map.Houses.size() << " houses, " << map.Businesses.size()
                << " businesses, " << map.VehicleSlotCount() << " parking slots\n";
    }
  } catch (const std::exception& error) {
    std::cerr << "brickvale_mapgen: " << error.what() << "\n";
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

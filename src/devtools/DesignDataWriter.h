#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brickvale {

struct BusinessesData;
struct CitiesData;
struct HousesData;
struct VehiclesData;

// Writes design data back into the files the game loads it from, in the layout of the shipped files
// (one record a line). Each text is read back by the asset's own loader before anything is written, so
// a file that would stop the next start (a negative price, a repeated id) is never written: the
// AssetError of that check names the file, the record and the field. A file is replaced whole, through
// a temporary file beside it, so an interrupted write leaves the old one.
class DesignDataWriter {
 public:
  // The amounts the bot chooses (prices, capacities, thresholds) keep three significant digits: the
  // files stay readable, and the rounding is far below what a player could tell apart. Authored values
  // it leaves alone (a city's purchase value) are written back exactly.
  static constexpr int kSignificantDigits = 3;

  static std::string Text(const HousesData& data);
  static std::string Text(const BusinessesData& data);
  static std::string Text(const VehiclesData& data);
  static std::string Text(const CitiesData& data);

  // Checks every text with its loader, then writes them all into `root` ("<resource name>.json").
  static void WriteAll(const std::filesystem::path& root, const CitiesData& cities, const HousesData& houses,
                       const BusinessesData& businesses, const VehiclesData& vehicles);

  // A number as the files hold it: rounded to kSignificantDigits, whole numbers without a fraction.
  static std::string Number(double value);

 private:
  static void WriteFile(const std::filesystem::path& root, std::string_view resourceName,
                        const std::string& text);
};

}  // namespace brickvale

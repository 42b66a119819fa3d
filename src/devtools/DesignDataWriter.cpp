/*
 * Turns the design tables into JSON text and replaces their files on disk. Each Text overload lays
 * out one table, with the three building tables sharing one template. WriteAll builds all four
 * texts, reads them back through the game's own loaders, and only then hands them to WriteFile.
 * Numbers take one of two routes: Number rounds to a fixed count of significant digits, while
 * Exact keeps the value as it is.
 */
#include "devtools/DesignDataWriter.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "economy/AssetReader.h"
#include "economy/BusinessesData.h"
#include "economy/CitiesData.h"
#include "economy/HousesData.h"
#include "economy/VehiclesData.h"

namespace brickvale {
namespace {

// Works for a record type that has these five fields. Each record goes on its own line, with a
// comma after all but the last, as JSON allows no trailing comma; an empty list still gives a
// valid empty array.
template <typename Record>
std::string BuildingListText(std::string_view listName, const std::vector<Record>& records) {
  std::string text = "{\n  \"" + std::string(listName) + "\": [\n";
  for (size_t i = 0; i < records.size(); ++i) {
    const Record& record = records[i];
    text += "    {\"CityId\": " + std::to_string(record.CityId) + ", \"ID\": " + std::to_string(record.ID) +
            ", \"BuildingId\": " + std::to_string(record.BuildingId) +
            ", \"BuildCost\": " + DesignDataWriter::Number(record.BuildCost) +
            ", \"BaseCapacity\": " + DesignDataWriter::Number(record.BaseCapacity) + "}";
    text += i + 1 < records.size() ? ",\n" : "\n";
  }
  return text + "  ]\n}\n";
}

std::string Quoted(const std::string& text) {
  // Dumping a JSON string value adds the surrounding quotes and escapes quotes, backslashes and
  // control characters inside. Text that is not valid UTF-8 makes dump throw.
  return nlohmann::json(text).dump();
}

// An authored value the bot does not choose, written back unchanged: the shortest text that reads back
// as the same double.
std::string Exact(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end comes from the returned pointer.
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string DesignDataWriter::Number(double value) {
  if (!std::isfinite(value)) return "null";  // refused by the loader's check, so never written
  // Also catches negative zero, which would otherwise be printed as -0.
  if (value == 0.0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", kSignificantDigits, value);
  // The rounded text is read back so that the test for a whole number sees the value after
  // rounding. A text of 1.5e+06 reads back as 1500000 and is written out as 1500000, while 0.25 is
  // not whole and stays as it is.
  const double rounded = std::strtod(buffer, nullptr);
  // Whole numbers up to 10^15 are written out, as the designers did; larger ones keep the exponent.
  if (std::fabs(rounded) < 1e15 && rounded == std::floor(rounded)) {
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
  }
  return buffer;
}

std::string DesignDataWriter::Text(const HousesData& data) {
  return BuildingListText("housesData", data.housesData);
}

std::string DesignDataWriter::Text(const BusinessesData& data) {
  return BuildingListText("businessesData", data.businessesData);
}

std::string DesignDataWriter::Text(const VehiclesData& data) {
  return BuildingListText("vehiclesData", data.vehiclesData);
}

std::string DesignDataWriter::Text(const CitiesData& data) {
  std::string text = "{\n  \"citiesData\": [\n";
  for (size_t i = 0; i < data.citiesData.size(); ++i) {
    const City& city = data.citiesData[i];
    // PurchaseValue goes through Exact and survives a rewrite unchanged; MinPreviousCityValue goes
    // through Number and is rounded.
    text += "    {\"ID\": " + std::to_string(city.ID) + ", \"Name\": " + Quoted(city.Name) +
            ", \"Country\": " + Quoted(city.Country) + ", \"PurchaseValue\": " + Exact(city.PurchaseValue) +
            ", \"MinPreviousCityValue\": " + Number(city.MinPreviousCityValue) +
            ", \"Flag\": " + Quoted(city.Flag) + ", \"QuadFlag\": " + Quoted(city.QuadFlag) +
            ", \"Buildings\": " + std::to_string(city.Buildings) + "}";
    text += i + 1 < data.citiesData.size() ? ",\n" : "\n";
  }
  return text + "  ]\n}\n";
}

void DesignDataWriter::WriteAll(const std::filesystem::path& root, const CitiesData& cities,
                                const HousesData& houses, const BusinessesData& businesses,
                                const VehiclesData& vehicles) {
  const std::string citiesText = Text(cities);
  const std::string housesText = Text(houses);
  const std::string businessesText = Text(businesses);
  const std::string vehiclesText = Text(vehicles);
  // Every file is checked before the first is written: the set is written whole or not at all.
  const auto file = [](std::string_view resourceName) { return std::string(resourceName) + ".json"; };
  // The results are thrown away, as only a failure matters here. Reading the finished text rather
  // than checking the structs also covers what rounding and quoting did to the values.
  CitiesData::Read(AssetReader::Parse(file(CitiesData::kResourceName), citiesText));
  HousesData::Read(AssetReader::Parse(file(HousesData::kResourceName), housesText));
  BusinessesData::Read(AssetReader::Parse(file(BusinessesData::kResourceName), businessesText));
  VehiclesData::Read(AssetReader::Parse(file(VehiclesData::kResourceName), vehiclesText));
  WriteFile(root, CitiesData::kResourceName, citiesText);
  WriteFile(root, HousesData::kResourceName, housesText);
  WriteFile(root, BusinessesData::kResourceName, businessesText);
  WriteFile(root, VehiclesData::kResourceName, vehiclesText);
}

void DesignDataWriter::WriteFile(const std::filesystem::path& root, std::string_view resourceName,
                                 const std::string& text) {
  const std::filesystem::path target = root / (std::string(resourceName) + ".json");
  std::filesystem::path temporary = target;
  // Adds to the file name rather than starting a new path element, so the temporary file sits
  // beside its target and the rename stays within one folder. That folder must already exist,
  // since none is created here.
  temporary += ".writing";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes buffered text out so that a write error shows in the check below. The enclosing block
    // then closes the file before the rename, which Windows may refuse for an open file.
    out.flush();
    if (!out) throw AssetError(target.string() + ": cannot be written");
  }
  std::error_code error;
  // Replaces an existing target in one step, so until here the old file is still complete.
  std::filesystem::rename(temporary, target, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw AssetError(target.string() + ": cannot be replaced: " + error.message());
  }
}

}  // namespace brickvale

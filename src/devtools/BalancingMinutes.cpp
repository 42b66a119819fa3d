/*
 * Loads the minutes per city from JSON, with ReadFile fetching the text and Read checking each
 * entry before storing it.
 */
#include "devtools/BalancingMinutes.h"

#include <fstream>
#include <sstream>

#include "economy/AssetReader.h"

namespace brickvale {

BalancingMinutes BalancingMinutes::Read(const AssetReader& file) {
  BalancingMinutes data;
  for (AssetReader& record : file.Records("cityMinutes")) {
    const int32_t id = record.Int("ID");
    record.Identify("ID " + std::to_string(id));
    const auto expected = static_cast<int32_t>(data.minutes.size());
    // The count read so far is the only id accepted, so a gap, a duplicate or a swapped pair is
    // refused. The third entry must have ID 2, which lets the vector's index serve as the city id.
    if (id != expected)
      record.Fail("ID", "must be " + std::to_string(expected) + ": one entry a city, in order");
    const double minutes = record.NonNegative("Minutes");
    // NonNegative still lets 0 through, so it is excluded here.
    if (minutes <= 0.0 || minutes > 1e6) record.Fail("Minutes", "must be above 0 and at most 1000000");
    data.minutes.push_back(static_cast<float>(minutes));
  }
  if (data.minutes.empty()) AssetReader::FailFile(file.file(), "cityMinutes must list at least one city");
  return data;
}

BalancingMinutes BalancingMinutes::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return Read(AssetReader::Parse(path, text.str()));
}

}  // namespace brickvale

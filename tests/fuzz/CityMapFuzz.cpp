// libFuzzer target: the city-map reader on arbitrary text. A map the game cannot use must end in an
// AssetError that names the file; a map it reads must write and read back to the same map.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "economy/AssetReader.h"
#include "world/maps/CityMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brickvale;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const std::string written = CityMap::Read("Fuzzed.json", text).ToJson();
    if (CityMap::Read("Written.json", written).ToJson() != written) __builtin_trap();
  } catch (const AssetError& error) {
    if (std::string_view(error.what()).find("Fuzzed.json") == std::string_view::npos) __builtin_trap();
  }
  return 0;
}

// libFuzzer target: the design-data loader on arbitrary text, through the readers of the data files
// that need nothing of the engine (the houses, businesses, vehicles, upgrades and emojis).
// A file the game cannot use must end in an AssetError that names the file: anything else thrown,
// a crash, a leak or a hang is a fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "economy/AssetReader.h"
#include "economy/BusinessesData.h"
#include "economy/Emojis.h"
#include "economy/HousesData.h"
#include "economy/VehiclesData.h"
#include "progression/EpicUpgradesData.h"
#include "progression/UpgradesData.h"

namespace {

constexpr const char* kFuzzedFile = "Fuzzed.json";

template <typename T>
void TryRead(const brickvale::AssetReader& file) {
  try {
    static_cast<void>(T::Read(file));
  } catch (const brickvale::AssetError& error) {
    if (std::string_view(error.what()).rfind(kFuzzedFile, 0) != 0) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace brickvale;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const AssetReader file = AssetReader::Parse(kFuzzedFile, text);
    TryRead<HousesData>(file);
    TryRead<BusinessesData>(file);
    TryRead<VehiclesData>(file);
    TryRead<UpgradesData>(file);
    TryRead<EpicUpgradesData>(file);
    TryRead<Emojis>(file);
  } catch (const AssetError& error) {
    if (std::string_view(error.what()).rfind(kFuzzedFile, 0) != 0) __builtin_trap();
  }
  return 0;
}

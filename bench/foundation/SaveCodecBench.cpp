#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/SaveManager.h"
#include "foundation/SaveableStubs.h"
#include "platform/Base64.h"

// The save codec on the records of a mid game (36 records: 5 houses, 3 businesses, 3 vehicles, 4
// parcels, 6 missions, 3 running boosts), the records tools/savefixtures times .NET's BinaryFormatter
// on (`mono Brickvale.exe time`): encoding straight from the saved fields, and decoding into them as a
// load does (read in place, no value tree), each with and without Base64.
namespace {

using brickvale::SavedProperties;
using brickvale::SaveManager;
using brickvale::SaveObject;
namespace stubs = brickvale::stubs;

std::string MidGameText() {
  std::ifstream file(std::string(BRICKVALE_DOTNET_FIXTURES) + "/mid-game.save");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The saved properties of every stand-in manager over one set of fields, as the store walks them.
struct Registry {
  explicit Registry(stubs::SavedFields& fields) : registries(std::size(stubs::kOwners)) {
    for (size_t i = 0; i < std::size(stubs::kOwners); ++i) {
      stubs::StubManager::Declare(stubs::kOwners[i], fields, registries[i]);
      for (const auto& property : registries[i].properties()) members.push_back({&property, nullptr});
    }
  }
  // As a load writes them: the first record of each name into its property.
  bool Load(const std::vector<SaveManager::StoredRecord>& records) const {
    bool all = true;
    for (const SaveManager::MemberObject& member : members) {
      const auto record =
          std::find_if(records.begin(), records.end(), [&](const SaveManager::StoredRecord& r) {
            const std::string& name = member.Member->name;
            return r.name.size() == name.size() && r.name.front() == name.front() && r.name == name;
          });
      all = record != records.end() && member.Member->set(record->data) && all;
    }
    return all;
  }
  std::vector<SavedProperties> registries;
  std::vector<SaveManager::MemberObject> members;
};

stubs::SavedFields MidGameFields() {
  stubs::SavedFields fields;
  const platform::Base64::DecodeResult bytes = platform::Base64::Decode(MidGameText());
  Registry(fields).Load(SaveManager::ReadStored(bytes.bytes).records);
  return fields;
}

void BM_SaveCodecEncodeMidGame(benchmark::State& state) {
  stubs::SavedFields fields = MidGameFields();
  const Registry registry(fields);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<uint8_t> encoded = SaveManager::EncodeMembers(registry.members);
    bytes = encoded.size();
    benchmark::DoNotOptimize(encoded.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveCodecEncodeMidGame)->Unit(benchmark::kMicrosecond);

void BM_SaveCodecEncodeMidGameToBase64(benchmark::State& state) {
  stubs::SavedFields fields = MidGameFields();
  const Registry registry(fields);
  for (auto _ : state) {
    const std::string text = platform::Base64::Encode(SaveManager::EncodeMembers(registry.members));
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_SaveCodecEncodeMidGameToBase64)->Unit(benchmark::kMicrosecond);

void BM_SaveCodecDecodeMidGame(benchmark::State& state) {
  const platform::Base64::DecodeResult bytes = platform::Base64::Decode(MidGameText());
  stubs::SavedFields fields;
  const Registry registry(fields);
  for (auto _ : state) {
    const SaveManager::StoredSave stored = SaveManager::ReadStored(bytes.bytes);
    if (!registry.Load(stored.records)) state.SkipWithError("a record did not load");
    benchmark::DoNotOptimize(fields.HousesSave.data());
  }
}
BENCHMARK(BM_SaveCodecDecodeMidGame)->Unit(benchmark::kMicrosecond);

void BM_SaveCodecDecodeMidGameFromBase64(benchmark::State& state) {
  const std::string text = MidGameText();
  stubs::SavedFields fields;
  const Registry registry(fields);
  for (auto _ : state) {
    const platform::Base64::DecodeResult bytes = platform::Base64::Decode(text);
    const SaveManager::StoredSave stored = SaveManager::ReadStored(bytes.bytes);
    if (!registry.Load(stored.records)) state.SkipWithError("a record did not load");
    benchmark::DoNotOptimize(fields.HousesSave.data());
  }
}
BENCHMARK(BM_SaveCodecDecodeMidGameFromBase64)->Unit(benchmark::kMicrosecond);

}  // namespace

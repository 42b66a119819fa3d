#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "economy/AssetReader.h"

namespace brickvale {

// The design-data assets, loaded by resource name ("1 HousesData", "Tools/Emojis") from
// "<root>/<resource name>.json" on first use and kept for the rest of the run. Each asset type T has
// `static T Read(const AssetReader& file)`, which validates as it reads. Main thread only.
class AssetRegistry {
 public:
  // The folder of the data files. The default is the game's own assets/data.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();
  static std::filesystem::path DefaultRoot();

  // The asset, read and validated on first use. Throws AssetError naming the file, the record and the
  // field when the file is missing or does not hold a valid asset, or when the same resource was
  // already loaded as another type.
  template <typename T>
  static const T& Load(std::string_view resourceName);
  // The same asset, to be changed in place: a developer tool that rewrites design data while the game
  // runs. Every later reader sees the change; records already copied out (a city's managers) do not.
  template <typename T>
  static T& Edit(std::string_view resourceName);

  // Forgets every loaded asset; the next Load reads its file again.
  static void Clear();

 private:
  struct Entry {
    std::type_index type;
    std::shared_ptr<void> asset;
  };
  // Parses the file of the resource ("<resource name>.json" in messages).
  static AssetReader ReadDocument(std::string_view resourceName);
  static std::map<std::string, Entry, std::less<>>& Cache();
};

template <typename T>
const T& AssetRegistry::Load(std::string_view resourceName) {
  return Edit<T>(resourceName);
}

template <typename T>
T& AssetRegistry::Edit(std::string_view resourceName) {
  auto& cache = Cache();
  if (auto it = cache.find(resourceName); it != cache.end()) {
    if (it->second.type != std::type_index(typeid(T))) {
      throw AssetError("resource \"" + std::string(resourceName) +
                       "\" was already loaded as another kind of asset");
    }
    return *static_cast<T*>(it->second.asset.get());
  }
  auto asset = std::make_shared<T>(T::Read(ReadDocument(resourceName)));
  T& loaded = *asset;
  cache.emplace(std::string(resourceName), Entry{std::type_index(typeid(T)), std::move(asset)});
  return loaded;
}

}  // namespace brickvale

/*
 * Maps a resource name to a parsed JSON document and holds the data folder and asset cache shared
 * by the whole process. The Load and Edit templates search the cache first and call ReadDocument
 * on a miss. Changing the folder empties the cache, which owns the assets, so a reference from
 * Load must not be kept across SetRoot or Clear.
 */
#include "economy/AssetRegistry.h"

#include <fstream>
#include <sstream>

#include "platform/BuildInfo.h"

namespace brickvale {
namespace {

std::filesystem::path& RootPath() {
  static std::filesystem::path root = AssetRegistry::DefaultRoot();
  return root;
}

}  // namespace

void AssetRegistry::SetRoot(std::filesystem::path root) {
  RootPath() = std::move(root);
  Clear();
}

std::filesystem::path AssetRegistry::Root() {
  return RootPath();
}

std::filesystem::path AssetRegistry::DefaultRoot() {
  return std::filesystem::path(platform::build::kAssetRoot) / "data";
}

void AssetRegistry::Clear() {
  Cache().clear();
}

std::map<std::string, AssetRegistry::Entry, std::less<>>& AssetRegistry::Cache() {
  static std::map<std::string, Entry, std::less<>> cache;
  return cache;
}

// A name may contain a folder: "Tools/Emojis" opens "<root>/Tools/Emojis.json".
AssetReader AssetRegistry::ReadDocument(std::string_view resourceName) {
  std::string label = std::string(resourceName) + ".json";
  const std::filesystem::path path = RootPath() / label;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw AssetError(label + ": cannot read the data file " + path.string() + " of the resource \"" +
                     std::string(resourceName) + "\"");
  }
  std::ostringstream text;
  text << in.rdbuf();
  return AssetReader::Parse(std::move(label), text.str());
}

}  // namespace brickvale

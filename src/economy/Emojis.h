#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brickvale {

class AssetReader;

// The emoji pictures of the speech bubbles, by mood ("Tools/Emojis").
struct Emojis {
  static constexpr std::string_view kResourceName = "Tools/Emojis";

  std::vector<std::string> worry;
  std::vector<std::string> angry;
  std::vector<std::string> laugh;
  std::vector<std::string> love;
  std::vector<std::string> smile;

  static Emojis Read(const AssetReader& file);
};

}  // namespace brickvale

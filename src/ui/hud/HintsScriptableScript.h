#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brickvale {

class AssetReader;

// The tips the loading screen shows on later launches ("Tools/LoadingHints").
struct HintsScriptableScript {
  static constexpr std::string_view kResourceName = "Tools/LoadingHints";
  // Shown instead of a tip when there is none.
  static constexpr std::string_view kTitle = "Brickvale";

  std::vector<std::string> _texts;

  // A tip drawn at random, never the last of the list unless it is the only one; the title when the
  // list is empty.
  std::string RandomText() const;

  static HintsScriptableScript Read(const AssetReader& file);
};

}  // namespace brickvale

#include "ui/hud/HintsScriptableScript.h"

#include "economy/AssetReader.h"
#include "platform/Random.h"

namespace brickvale {

std::string HintsScriptableScript::RandomText() const {
  if (_texts.empty()) return std::string(kTitle);
  if (_texts.size() == 1) return _texts.front();
  // The draw leaves the last tip out; the list is written with that in mind.
  const int index = platform::Random::Range(0, static_cast<int>(_texts.size()) - 1);
  return _texts[static_cast<size_t>(index)];
}

HintsScriptableScript HintsScriptableScript::Read(const AssetReader& file) {
  return HintsScriptableScript{file.Strings("_texts")};
}

}  // namespace brickvale

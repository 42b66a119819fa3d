/*
 * Checks that tips are drawn from all but the last, that a lone tip or an empty list still yields
 * a text, and that the shipped list loads with enough non-empty tips.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/AssetRegistry.h"
#include "platform/Random.h"
#include "ui/hud/HintsScriptableScript.h"

namespace brickvale::testing {
namespace {

TEST(Hints, TheLastTipIsNeverDrawnAndTheOthersAllAre) {
  platform::Random::InitState(11);
  const HintsScriptableScript hints{{"A", "B", "C"}};
  std::set<std::string> drawn;
  // With two candidates, 1000 draws miss one with a chance of about 2^-999, and the fixed seed
  // keeps the runs repeatable.
  for (int i = 0; i < 1000; ++i) drawn.insert(hints.RandomText());
  EXPECT_EQ(drawn, (std::set<std::string>{"A", "B"}));
}

TEST(Hints, ASingleTipIsAlwaysThatTipAndNoneShowsTheTitle) {
  EXPECT_EQ((HintsScriptableScript{{"Only"}}).RandomText(), "Only");
  EXPECT_EQ(HintsScriptableScript{}.RandomText(), "Brickvale");
}

TEST(Hints, TheShippedTipsLoad) {
  AssetRegistry::SetRoot(AssetRegistry::DefaultRoot());
  const auto& hints = AssetRegistry::Load<HintsScriptableScript>(HintsScriptableScript::kResourceName);
  // The last one is never drawn, so twelve are shown.
  EXPECT_GE(hints._texts.size(), 13u);
  for (const std::string& text : hints._texts) EXPECT_FALSE(text.empty());
}

}  // namespace
}  // namespace brickvale::testing

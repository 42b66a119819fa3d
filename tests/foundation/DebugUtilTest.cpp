#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DebugUtil.h"
#include "platform/Log.h"
#include "support/LogCapture.h"

namespace tessel {

// Named, out of line and outside any anonymous namespace, so that it has an exported symbol the
// stack list can name.
[[gnu::noinline]] void DebugUtilStackProbe(std::string_view text) {
  DebugUtil::printStack(text);
  // Keeps the call above from becoming a tail call, which would take this frame off the stack.
  platform::Log::Line("probe returned");
}

namespace {

TEST(DebugUtil, PrintPrefixesTheProductName) {
  testing_support::LogCapture log;
  DebugUtil::print("x");
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Brickvale]x"}));
}

TEST(DebugUtil, PrintStackListsTheCallersFramesBetweenMarkers) {
  testing_support::LogCapture log;
  DebugUtilStackProbe("ad closed twice");
  std::vector<std::string> lines = log.Lines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "[BrickvaleInstaller]ad closed twice");
  EXPECT_EQ(lines[1], "-------------------- stack list start ------------------");
  EXPECT_EQ(lines[lines.size() - 2], "-------------------- stack list end  ------------------");
  EXPECT_EQ(lines.back(), "probe returned");

  const std::regex frame(R"(   \[(\d+)\] <(.+)> File:\? \(line:\?\))");
  for (std::size_t i = 2; i + 2 < lines.size(); ++i) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[i], match, frame)) << lines[i];
    EXPECT_EQ(match[1].str(), std::to_string(i - 2));
  }
  EXPECT_TRUE(lines[2].starts_with("   [0] <tessel::DebugUtilStackProbe(std::basic_string_view<char"))
      << "the list starts at printStack's caller, demangled: " << lines[2];
}

}  // namespace
}  // namespace tessel

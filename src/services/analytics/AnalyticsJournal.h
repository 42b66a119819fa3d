#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "foundation/JsonX.h"

namespace brickvale {

// Where the local analytics, social and attribution services write what they are asked to send: one
// JSON object a line, appended to a file of the data directory. When a line would take the file past
// its size cap, the file becomes "<name>.1" (replacing an older one) and a fresh file begins. Without
// a file (tests) the lines are only kept among the recent ones. Main thread only.
class AnalyticsJournal {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr uintmax_t kDefaultMaxBytes = 1024 * 1024;
  static constexpr size_t kRecentLines = 256;

  // Appends to `path` from now on; false, with a log line, when it cannot be opened.
  static bool Open(const std::filesystem::path& path, uintmax_t maxBytes = kDefaultMaxBytes);
  static void Close();

  // One line: the UTC time, the service, what it was asked to do, a name and its parameters.
  static void Append(std::string_view sdk, std::string_view call, std::string_view name,
                     const tessel::common::JsonX::Object& params);

  // The last lines written, oldest first.
  static const std::deque<std::string>& Recent();
  static void ClearRecent();
};

}  // namespace brickvale

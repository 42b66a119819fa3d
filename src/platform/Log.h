#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The platform log: plain lines, no levels. Components tag their own lines ("[SaveManager] ...").
// Every line goes to each registered sink and, unless switched off, to stderr. Thread-safe.
class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  static void Line(std::string_view text);

  // Returns an id for RemoveSink. Sinks are called under the log's lock: they must not log.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // The executable keeps stderr on; tests may turn it off to keep their output readable.
  static void SetStderrEnabled(bool enabled);
};

}  // namespace platform

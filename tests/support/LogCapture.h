#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"

namespace testing_support {

// Collects the log lines written while it lives, so a test can assert that an error was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  // True when some captured line contains `fragment`.
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  int _sinkId = 0;
};

}  // namespace testing_support

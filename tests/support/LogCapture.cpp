/*
 * Registers a sink that copies every log line into a list; reading, searching and clearing take
 * the same mutex, so other threads may log meanwhile.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
  _sinkId = platform::Log::AddSink([this](std::string_view line) {
    std::lock_guard lock(_mutex);
    _lines.emplace_back(line);
  });
}

LogCapture::~LogCapture() {
  // The sink captures `this`, so it is removed before the members go.
  platform::Log::RemoveSink(_sinkId);
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(_mutex);
  return _lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(_mutex);
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _lines.clear();
}

}  // namespace testing_support

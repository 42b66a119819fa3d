#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Copies every log line into a file, appended, for as long as it lives.
class LogFile {
 public:
  // nullptr with `error` set ("PATH: reason") when the file cannot be opened for writing.
  static std::unique_ptr<LogFile> Open(const std::string& path, std::string& error);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

 private:
  explicit LogFile(std::FILE* file);

  std::FILE* _file;
  int _sinkId;
};

}  // namespace platform

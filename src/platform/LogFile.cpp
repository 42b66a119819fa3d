#include "platform/LogFile.h"

#include <cerrno>
#include <cstring>

#include "platform/Log.h"

namespace platform {

std::unique_ptr<LogFile> LogFile::Open(const std::string& path, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "a");
  if (!file) {
    error = path + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<LogFile>(new LogFile(file));
}

LogFile::LogFile(std::FILE* file) : _file(file) {
  _sinkId = Log::AddSink([file](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fputc('\n', file);
    // Flushed per line: the log is what is left to read after a crash.
    std::fflush(file);
  });
}

LogFile::~LogFile() {
  Log::RemoveSink(_sinkId);
  std::fclose(_file);
}

}  // namespace platform

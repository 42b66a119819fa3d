#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace platform {

// A fresh, empty directory for one test, removed with everything in it when the test ends.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    static std::atomic<int> next = 0;
    _path = std::filesystem::path(::testing::TempDir()) /
            ("brickvale-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace platform

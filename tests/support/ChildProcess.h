#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

namespace testing_support {

// A forked child that reports to the test through a pipe and is killed without warning: the harness
// of the tests that check what a crash at any moment leaves on disk.
class ChildProcess {
 public:
  // Forks a child that runs `run` with the write end of the pipe and then leaves with _exit, so it
  // never returns into the test framework. Started() says whether the fork worked.
  explicit ChildProcess(const std::function<void(int reportFd)>& run);
  // A child still running is killed, so a failed assertion leaves no writer behind.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return _pid > 0; }
  // True when a report is waiting, or arrives within `timeout`.
  bool AwaitReport(std::chrono::milliseconds timeout) const;
  // Reads the next report of `sizeof report` bytes; false once the child is gone and the pipe drained.
  template <typename Report>
  bool Read(Report& report) {
    return ReadBytes(&report, sizeof report);
  }
  // Sends SIGKILL and waits for the child: its wait status, or nullopt when it could not be reaped.
  std::optional<int> Kill();

 private:
  bool ReadBytes(void* data, std::size_t size);

  pid_t _pid = -1;
  int _reportFd = -1;
};

}  // namespace testing_support

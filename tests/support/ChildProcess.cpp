/*
 * Forks a child, reads fixed-size reports from it through a pipe and ends it with SIGKILL.
 */
#include "support/ChildProcess.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

ChildProcess::ChildProcess(const std::function<void(int reportFd)>& run) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return;
  _pid = fork();
  if (_pid == 0) {
    close(pipeFds[0]);
    run(pipeFds[1]);
    _exit(0);
  }
  // The parent must drop its copy of the write end, or read would never see the end of the pipe
  // once the child is dead.
  close(pipeFds[1]);
  if (_pid < 0) {
    close(pipeFds[0]);
    return;
  }
  _reportFd = pipeFds[0];
}

ChildProcess::~ChildProcess() {
  if (_pid > 0) Kill();
  if (_reportFd >= 0) close(_reportFd);
}

bool ChildProcess::AwaitReport(std::chrono::milliseconds timeout) const {
  pollfd ready{_reportFd, POLLIN, 0};
  return poll(&ready, 1, static_cast<int>(timeout.count())) == 1;
}

bool ChildProcess::ReadBytes(void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    // A pipe may deliver a report in pieces, so the loop goes on until `size` bytes are in.
    const ssize_t got = read(_reportFd, bytes, size);
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

std::optional<int> ChildProcess::Kill() {
  if (_pid <= 0) return std::nullopt;
  kill(_pid, SIGKILL);
  int status = 0;
  const pid_t reaped = waitpid(_pid, &status, 0);
  const pid_t child = _pid;
  // Forgetting the pid keeps the destructor from signalling a number the system may have reused.
  _pid = -1;
  if (reaped != child) return std::nullopt;
  return status;
}

}  // namespace testing_support

/*
 * Runs the game as a child process and turns its end into an exit code and text that tests can
 * check. The constructor forks and execs with output sent to files; Signal, Wait and Running then
 * share the pid and the reaped flag, which lets the child's status be collected once. RunToEnd
 * strings these steps together, and the free functions read files, pick the suite's length and
 * print figures.
 */
#include "reliability/GameRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

namespace brickvale::reliability {

std::filesystem::path GameRun::Executable() {
  if (const char* path = std::getenv("BRICKVALE_EXE"); path && *path) return path;
  return BRICKVALE_GAME_EXECUTABLE;
}

GameRun::GameRun(const std::vector<std::string>& args, const std::filesystem::path& outputFile,
                 const std::filesystem::path& errorFile) {
  const std::string executable = Executable().string();
  std::vector<std::string> words{executable};
  words.insert(words.end(), args.begin(), args.end());
  _pid = fork();
  // The parent leaves here, also when fork failed with -1, which Started() reports as false.
  if (_pid != 0) return;
  const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // _exit ends the child without running the exit handlers or flushing the stream buffers it
  // copied from the test process.
  if (out < 0 || err < 0) _exit(127);
  dup2(out, STDOUT_FILENO);
  dup2(err, STDERR_FILENO);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv(executable.c_str(), argv.data());
  _exit(127);
}

GameRun::~GameRun() {
  if (_pid > 0 && !_reaped) Signal(SIGKILL);
}

// For "VmRSS:    5120 kB" the prefix is "VmRSS:"; strtol skips the blanks and stops before "kB",
// giving 5120.
long GameRun::StatusKb(const char* field) const {
  if (_pid <= 0 || _reaped) return 0;
  std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
  }
  return 0;
}

long GameRun::ResidentKb() const {
  return StatusKb("VmRSS");
}

long GameRun::PeakResidentKb() const {
  return StatusKb("VmHWM");
}

// A child that ended earlier but is not reaped still holds its pid, so the status returned may
// show that earlier end, not this signal.
std::optional<int> GameRun::Signal(int signal, std::chrono::milliseconds timeout) {
  if (_pid <= 0 || _reaped) return std::nullopt;
  kill(_pid, signal);
  return Wait(timeout);
}

std::optional<int> GameRun::Wait(std::chrono::milliseconds timeout) {
  if (_pid <= 0 || _reaped) return std::nullopt;
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (true) {
    int status = 0;
    const pid_t done = waitpid(_pid, &status, WNOHANG);
    if (done == _pid) {
      _reaped = true;
      return status;
    }
    // The deadline is checked after waitpid, so even a zero timeout looks once.
    if (done < 0 || std::chrono::steady_clock::now() >= until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool GameRun::Running() {
  if (_pid <= 0 || _reaped) return false;
  int status = 0;
  if (waitpid(_pid, &status, WNOHANG) == _pid) {
    // The status is dropped here, so a later Wait or Signal returns nullopt.
    _reaped = true;
    return false;
  }
  return true;
}

GameRun::Finished GameRun::RunToEnd(const std::vector<std::string>& args,
                                    const std::filesystem::path& scratch) {
  const std::filesystem::path out = scratch / "run.out";
  const std::filesystem::path err = scratch / "run.err";
  // The inner block destroys the run before the files are read, killing a game that outlasted ten
  // minutes; its exitCode stays -1.
  Finished finished;
  {
    GameRun run(args, out, err);
    const std::optional<int> status = run.Wait(std::chrono::minutes(10));
    if (status && WIFEXITED(*status)) finished.exitCode = WEXITSTATUS(*status);
  }
  finished.output = ReadText(out);
  finished.errors = ReadText(err);
  return finished;
}

bool LongForm() {
  const char* form = std::getenv("BRICKVALE_RELIABILITY");
  return form && std::string(form) == "long";
}

int Rounds(int shortForm, int longForm) {
  return LongForm() ? longForm : shortForm;
}

void Figure(const std::string& name, const std::string& value) {
  std::cout << "figure " << name << " " << value << std::endl;
}

// A file that cannot be opened reads as empty.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace brickvale::reliability

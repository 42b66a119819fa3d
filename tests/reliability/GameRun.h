#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brickvale::reliability {

// The game's executable run as a player's device runs it: its own process, its output in files, and
// an end that may come as a SIGKILL at any moment.
class GameRun {
 public:
  // The executable under test.
  static std::filesystem::path Executable();

  // Starts the game with `args`; its standard output and error go to `outputFile` and `errorFile`.
  GameRun(const std::vector<std::string>& args, const std::filesystem::path& outputFile,
          const std::filesystem::path& errorFile);
  // One still running is killed.
  ~GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  bool Started() const { return _pid > 0; }
  // The process's resident memory now and at its peak, in KiB; 0 once it has gone.
  long ResidentKb() const;
  long PeakResidentKb() const;
  // Sends the signal, then waits for the end; the wait status, or nullopt when it did not end in time.
  std::optional<int> Signal(int signal, std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Waits for the end; the wait status, or nullopt when it did not end in time.
  std::optional<int> Wait(std::chrono::milliseconds timeout);
  // True while the process runs.
  bool Running();

  // Runs the game to its end and gives its exit code (-1 when a signal ended it) and its output.
  struct Finished {
    int exitCode = -1;
    std::string output;
    std::string errors;
  };
  static Finished RunToEnd(const std::vector<std::string>& args, const std::filesystem::path& scratch);

 private:
  long StatusKb(const char* field) const;

  pid_t _pid = -1;
  bool _reaped = false;
};

// The suite's length: the short form unless BRICKVALE_RELIABILITY=long.
int Rounds(int shortForm, int longForm);
bool LongForm();
// One figure for scripts/soak: "figure NAME VALUE" on standard output.
void Figure(const std::string& name, const std::string& value);
std::string ReadText(const std::filesystem::path& file);

}  // namespace brickvale::reliability

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "reliability/GameRun.h"
#include "reliability/StoredSave.h"

// The game killed with SIGKILL at random moments, as a phone ends a game in the background: while it
// plays and saves, and while `save import` replaces the save. Whatever moment the kill lands at, the
// store must open, hold one whole save the game wrote (never a mix, never damage) and never an older
// one than the last on disk before.
namespace brickvale::reliability {
namespace {

namespace fs = std::filesystem;

class Kill : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch = fs::temp_directory_path() / ("brickvale-kill-" + std::to_string(getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
  }
  void TearDown() override { fs::remove_all(scratch); }

  static bool Killed(const std::optional<int>& status) { return status && WIFSIGNALED(*status); }
  void Sleep(int minMs, int maxMs) {
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<>(minMs, maxMs)(random)));
  }
  std::string Export(const fs::path& data) {
    GameRun::Finished exported = GameRun::RunToEnd({"--data-dir", data.string(), "save", "export"}, scratch);
    EXPECT_EQ(exported.exitCode, 0) << exported.errors;
    while (!exported.output.empty() && exported.output.back() == '\n') exported.output.pop_back();
    return exported.output;
  }

  fs::path scratch;
  std::mt19937 random{2027};
};

TEST_F(Kill, WhilePlayingAndSaving) {
  const fs::path data = scratch / "data";
  const int rounds = Rounds(12, 1000);
  int kills = 0;
  int corrupted = 0;
  std::optional<platform::DateTime> lastTime;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      // At 400 times real speed the game saves about every 75 ms, and its store commits on a thread.
      GameRun run({"--headless", "--speed", "400", "--data-dir", data.string()}, scratch / "out",
                  scratch / "err");
      ASSERT_TRUE(run.Started());
      Sleep(150, 900);
      if (Killed(run.Signal(SIGKILL))) ++kills;
    }
    const StoredSave stored = StoredSave::Read(data);
    const bool whole = stored.openError.empty() && !stored.movedAside && !stored.damaged &&
                       (!stored.hasSave || (stored.decoded.Ok() && stored.decoded.skipped.empty()));
    EXPECT_TRUE(whole) << stored.openError << stored.decoded.error
                       << (stored.movedAside ? "the store was moved aside" : "")
                       << (stored.damaged ? "a blob was kept as damaged" : "");
    if (!whole) ++corrupted;
    // A kill before the first frame leaves nothing; once times were on disk they stay.
    if (!stored.times) {
      EXPECT_FALSE(lastTime) << "the stored times were lost";
      continue;
    }
    if (lastTime) {
      EXPECT_GE(stored.times->SaveZorvTime, *lastTime) << "a save on disk was lost";
    }
    lastTime = stored.times->SaveZorvTime;
  }
  Figure("kills_while_saving", std::to_string(kills));
  Figure("corrupted_after_kill_while_saving", std::to_string(corrupted));
}

TEST_F(Kill, WhileImporting) {
  // Two saves of one game: a new one, and the same after a car was bought.
  const fs::path played = scratch / "played";
  const fs::path buy = scratch / "buy.scenario";
  std::ofstream(buy) << "advance 2\nbuy vehicle 1\nadvance 31\n";
  ASSERT_EQ(GameRun::RunToEnd(
                {"--headless", "--speed", "1000", "--seconds", "40", "--data-dir", played.string()}, scratch)
                .exitCode,
            0);
  const std::string first = Export(played);
  ASSERT_EQ(
      GameRun::RunToEnd({"--headless", "--data-dir", played.string(), "--script", buy.string()}, scratch)
          .exitCode,
      0);
  const std::string second = Export(played);
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(first != second) << "the two saves are the same";
  const fs::path files[] = {scratch / "first.txt", scratch / "second.txt"};
  std::ofstream(files[0]) << first << "\n";
  std::ofstream(files[1]) << second << "\n";

  const fs::path data = scratch / "data";
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(
      GameRun::RunToEnd({"--data-dir", data.string(), "save", "import", files[0].string()}, scratch).exitCode,
      0);
  const int importMs = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
          .count());

  const int rounds = Rounds(12, 1000);
  int kills = 0;
  int corrupted = 0;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      GameRun run({"--data-dir", data.string(), "save", "import", files[(round + 1) % 2].string()},
                  scratch / "out", scratch / "err");
      ASSERT_TRUE(run.Started());
      Sleep(0, importMs + importMs / 2);
      if (Killed(run.Signal(SIGKILL))) ++kills;
    }
    const StoredSave stored = StoredSave::Read(data);
    const bool whole = stored.openError.empty() && !stored.movedAside && stored.decoded.Ok() &&
                       (stored.text == first || stored.text == second);
    EXPECT_TRUE(whole) << stored.openError << stored.decoded.error;
    if (!whole) ++corrupted;
  }
  Figure("kills_while_importing", std::to_string(kills));
  Figure("corrupted_after_kill_while_importing", std::to_string(corrupted));
  Figure("import_ms", std::to_string(importMs));
}

}  // namespace
}  // namespace brickvale::reliability

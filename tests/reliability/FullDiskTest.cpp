#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "reliability/GameRun.h"
#include "reliability/StoredSave.h"

// The game playing on a disk that fills up under it and empties again, on a small filesystem of the
// suite's own (scripts/reliability mounts one and names it in BRICKVALE_SMALL_FS). While the disk is
// full the game must say so and play on with its state in memory; once there is room, a save must
// reach the disk without the player doing anything, and the next start must find it.
namespace brickvale::reliability {
namespace {

namespace fs = std::filesystem;

// Waits until the file holds `text`, at most `timeout`.
bool AwaitText(const fs::path& file, const std::string& text, std::chrono::seconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    if (ReadText(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Writes to `file` until the filesystem refuses; the bytes written.
long long FillUp(const fs::path& file) {
  std::ofstream out(file, std::ios::binary);
  const std::string block(64 * 1024, 'x');
  long long written = 0;
  while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    out.flush();
    if (!out) break;
    written += static_cast<long long>(block.size());
  }
  // The last blocks may sit in the stream's buffer: a byte at a time takes what is left.
  out.clear();
  while (out.put('x') && out.flush()) ++written;
  return written;
}

// The small filesystem's data directory and filler, and a scratch folder, all emptied; nothing when
// there is no small filesystem.
struct SmallDisk {
  fs::path data;
  fs::path filler;
  fs::path scratch;

  static std::optional<SmallDisk> Prepare(const std::string& name) {
    const char* small = std::getenv("BRICKVALE_SMALL_FS");
    if (!small || !*small) return std::nullopt;
    SmallDisk disk{fs::path(small) / "data", fs::path(small) / "filler",
                   fs::temp_directory_path() / ("brickvale-" + name + "-" + std::to_string(getpid()))};
    fs::remove_all(disk.scratch);
    fs::create_directories(disk.scratch);
    fs::remove_all(disk.data);
    fs::remove(disk.filler);
    return disk;
  }
};

constexpr const char* kNoSmallDisk =
    "no small filesystem in BRICKVALE_SMALL_FS (scripts/reliability mounts one where the machine lets it); "
    "the unit tests check the same through a store whose disk fills";

TEST(FullDisk, TheGameSaysSoKeepsItsStateAndSavesOnceThereIsRoom) {
  const std::optional<SmallDisk> disk = SmallDisk::Prepare("fulldisk");
  if (!disk) GTEST_SKIP() << kNoSmallDisk;
  const auto& [data, filler, scratch] = *disk;

  ASSERT_EQ(GameRun::RunToEnd(
                {"--headless", "--speed", "1000", "--seconds", "40", "--data-dir", data.string()}, scratch)
                .exitCode,
            0);
  const StoredSave before = StoredSave::Read(data);
  ASSERT_TRUE(before.times);

  const fs::path errors = scratch / "err";
  GameRun run({"--headless", "--speed", "60", "--data-dir", data.string()}, scratch / "out", errors);
  ASSERT_TRUE(run.Started());
  std::this_thread::sleep_for(std::chrono::milliseconds(800));
  const long long filled = FillUp(filler);
  EXPECT_TRUE(AwaitText(errors, "[SaveManager] Saves are not reaching the disk (", std::chrono::seconds(15)))
      << ReadText(errors);
  EXPECT_TRUE(run.Running()) << "the game plays on";
  fs::remove(filler);
  EXPECT_TRUE(AwaitText(errors, "[SaveManager] Saves reach the disk again", std::chrono::seconds(20)))
      << ReadText(errors);
  const std::optional<int> status = run.Signal(SIGTERM);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);

  const StoredSave after = StoredSave::Read(data);
  EXPECT_TRUE(after.openError.empty()) << after.openError;
  EXPECT_TRUE(after.decoded.Ok()) << after.decoded.error;
  EXPECT_FALSE(after.movedAside);
  ASSERT_TRUE(after.times);
  EXPECT_GT(after.times->SaveZorvTime, before.times->SaveZorvTime) << "the session reached the disk";
  Figure("full_disk_bytes_filled", std::to_string(filled));
  fs::remove_all(scratch);
  fs::remove_all(data);
}

// Started on a disk that is already full, the game cannot open its store: it must stop, saying what
// it was doing, where, and what the player can do, and leave the save as it was, so that it plays
// on from there once there is room.
TEST(FullDisk, AtTheStartTheGameSaysWhatToDoAndTheSaveIsKept) {
  const std::optional<SmallDisk> disk = SmallDisk::Prepare("fullstart");
  if (!disk) GTEST_SKIP() << kNoSmallDisk;
  const auto& [data, filler, scratch] = *disk;
  const std::vector<std::string> play{"--headless", "--speed",    "1000",       "--seconds",
                                      "5",          "--data-dir", data.string()};

  ASSERT_EQ(GameRun::RunToEnd(play, scratch).exitCode, 0);
  const StoredSave before = StoredSave::Read(data);
  ASSERT_TRUE(before.decoded.Ok()) << before.decoded.error;
  const std::string file = (data / "preferences.sqlite").string();
  const std::string bytes = ReadText(file);
  FillUp(filler);

  const GameRun::Finished refused = GameRun::RunToEnd(play, scratch);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(
      refused.errors.find("cannot open the key-value store \"" + file + "\": the disk that holds it is full"),
      std::string::npos)
      << refused.errors;
  EXPECT_NE(
      refused.errors.find("free some space on the disk that holds " + data.string() + " and start it again"),
      std::string::npos)
      << refused.errors;
  EXPECT_EQ(ReadText(file), bytes) << "the store is left as it was";

  fs::remove(filler);
  ASSERT_EQ(GameRun::RunToEnd(play, scratch).exitCode, 0);
  const StoredSave after = StoredSave::Read(data);
  EXPECT_TRUE(after.openError.empty()) << after.openError;
  EXPECT_FALSE(after.movedAside);
  EXPECT_TRUE(after.decoded.Ok()) << after.decoded.error;
  ASSERT_TRUE(before.times && after.times);
  EXPECT_GT(after.times->SaveZorvTime, before.times->SaveZorvTime) << "it played on from the kept save";
  fs::remove_all(scratch);
  fs::remove_all(data);
}

}  // namespace
}  // namespace brickvale::reliability

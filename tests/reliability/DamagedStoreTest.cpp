#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "foundation/SaveManager.h"
#include "platform/SqliteKeyValueStore.h"
#include "reliability/GameRun.h"
#include "reliability/StoredSave.h"

// The game started on a store damaged in the ways a disk, a crash of the system or a player's editor
// damage one. It must start, keep what was damaged where the player can find it, and save again.
namespace brickvale::reliability {
namespace {

namespace fs = std::filesystem;

struct Damage {
  const char* name;
  std::function<void(const fs::path& file)> apply;
  bool fileMovedAside;  // the store's file, or else the blob within it, is kept aside
};

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void SetKey(const fs::path& file, const char* key, const std::string& value) {
  platform::SqliteKeyValueStore::OpenResult opened = platform::SqliteKeyValueStore::Open(file);
  ASSERT_TRUE(opened.store) << opened.error;
  opened.store->SetString(key, value);
  ASSERT_TRUE(opened.store->Save());
}

// An emptied scratch folder named after `name`, and in it a data directory `dir` the game has played
// `seconds` of game time on.
fs::path PlayedScratch(const std::string& name, const std::string& dir, const char* seconds) {
  const fs::path scratch = fs::temp_directory_path() / ("brickvale-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(scratch);
  const fs::path played = scratch / dir;
  EXPECT_EQ(GameRun::RunToEnd(
                {"--headless", "--speed", "1000", "--seconds", seconds, "--data-dir", played.string()},
                scratch.parent_path())
                .exitCode,
            0);
  return scratch;
}

TEST(DamagedStore, TheGameStartsKeepsTheDamageAsideAndSavesAgain) {
  const fs::path scratch = PlayedScratch("damage", "played", "40");
  const fs::path played = scratch / "played";
  const std::string fileName(platform::SqliteKeyValueStore::kFileName);
  std::string store = ReadText(played / fileName);
  ASSERT_FALSE(store.empty());

  std::mt19937 random(7);
  std::string noise(65536, '\0');
  for (char& byte : noise) byte = static_cast<char>(random());
  const Damage damages[] = {
      {"random bytes", [&](const fs::path& file) { WriteBytes(file, noise); }, true},
      {"an empty file", [&](const fs::path& file) { WriteBytes(file, ""); }, false},
      {"cut in half", [&](const fs::path& file) { WriteBytes(file, store.substr(0, store.size() / 2)); },
       true},
      {"its header overwritten",
       [&](const fs::path& file) { WriteBytes(file, std::string(100, 'x') + store.substr(100)); }, true},
      {"a blob that is not Base64",
       [&](const fs::path& file) { SetKey(file, SaveManager::SAVE_KEY, "not a save at all"); }, false},
      {"a blob edited by hand",
       [&](const fs::path& file) {
         platform::SqliteKeyValueStore::OpenResult opened = platform::SqliteKeyValueStore::Open(file);
         ASSERT_TRUE(opened.store);
         std::string text = opened.store->GetString(SaveManager::SAVE_KEY);
         // One character of the Base64 changed: the text still decodes, the checksum tells.
         text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
         opened.store->SetString(SaveManager::SAVE_KEY, text);
         ASSERT_TRUE(opened.store->Save());
       },
       false},
  };
  int corrupted = 0;
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    const fs::path data = scratch / damage.name;
    fs::create_directories(data);
    WriteBytes(data / fileName, store);
    damage.apply(data / fileName);
    const std::string damagedFile = ReadText(data / fileName);
    ++corrupted;

    GameRun::Finished run = GameRun::RunToEnd(
        {"--headless", "--speed", "1000", "--seconds", "40", "--data-dir", data.string()}, scratch);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const bool movedAside = fs::exists(data / (fileName + ".damaged"));
    EXPECT_EQ(movedAside, damage.fileMovedAside);
    if (movedAside) {
      EXPECT_EQ(ReadText(data / (fileName + ".damaged")), damagedFile) << "kept as it was";
    }
    const StoredSave stored = StoredSave::Read(data);
    EXPECT_TRUE(stored.openError.empty()) << stored.openError;
    EXPECT_TRUE(stored.hasSave);
    EXPECT_TRUE(stored.decoded.Ok()) << stored.decoded.error;
    if (!damage.fileMovedAside && damage.name != std::string("an empty file")) {
      EXPECT_TRUE(stored.damaged) << "the damaged blob is kept in the store";
      EXPECT_TRUE(stored.backup.Ok() || stored.decoded.Ok());
    }
  }
  Figure("corrupted_states_started_on", std::to_string(corrupted));
  fs::remove_all(scratch);
}

// A blob whose checksum no longer matches, as a player's editor leaves it: the game would keep it
// aside and load the backup, so the save tools must not pass it on as a good save. Export refuses it,
// inspect says so and still shows what it holds, and neither changes the store.
TEST(DamagedStore, TheSaveToolsTellABlobThatDoesNotMatchItsChecksum) {
  const fs::path scratch = PlayedScratch("checksum", "data", "2");
  const fs::path data = scratch / "data";
  const fs::path file = data / std::string(platform::SqliteKeyValueStore::kFileName);
  const std::vector<std::string> exportSave{"save", "export", "--data-dir", data.string()};
  const std::vector<std::string> inspectSave{"save", "inspect", "--data-dir", data.string()};
  const GameRun::Finished exported = GameRun::RunToEnd(exportSave, scratch);
  ASSERT_EQ(exported.exitCode, 0) << exported.errors;
  const GameRun::Finished inspected = GameRun::RunToEnd(inspectSave, scratch);
  ASSERT_EQ(inspected.exitCode, 0) << inspected.errors;

  SetKey(file, (std::string(SaveManager::SAVE_KEY) + SaveManager::CHECKSUM_SUFFIX).c_str(), "0badf00d");
  const std::string store = ReadText(file);
  const GameRun::Finished refused = GameRun::RunToEnd(exportSave, scratch);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_TRUE(refused.output.empty()) << refused.output;
  EXPECT_NE(refused.errors.find("does not match its checksum (its checksum is "), std::string::npos)
      << refused.errors;
  EXPECT_NE(refused.errors.find("not the 0badf00d kept under brickvale.data.crc32"), std::string::npos)
      << refused.errors;
  EXPECT_NE(refused.errors.find("nothing was exported"), std::string::npos) << refused.errors;

  const GameRun::Finished warned = GameRun::RunToEnd(inspectSave, scratch);
  EXPECT_EQ(warned.exitCode, 1);
  EXPECT_EQ(warned.output, inspected.output) << "the records are decoded all the same";
  EXPECT_NE(warned.errors.find("warning: the save in " + file.string() + " does not match its checksum"),
            std::string::npos)
      << warned.errors;
  EXPECT_EQ(ReadText(file), store) << "the tools only read";
  fs::remove_all(scratch);
}

}  // namespace
}  // namespace brickvale::reliability

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "platform/ScratchDirectory.h"
#include "platform/SqliteKeyValueStore.h"
#include "support/ChildProcess.h"

// A child process writes a sequence of states to the store, saving after each, and is killed with
// SIGKILL at a random moment; the store must then open and hold exactly one of those states.
namespace platform {
namespace {

constexpr int kRounds = 200;
constexpr int kSlots = 7;

std::string Blob(int state) {
  std::string blob = "state " + std::to_string(state) + ":";
  while (blob.size() < 6000) blob += std::to_string(state * 7919 + static_cast<int>(blob.size()));
  return blob;
}

std::string Slot(int slot) {
  return "slot" + std::to_string(slot);
}

// State n: "index" = n, a large text and a float derived from n, and one of kSlots keys. Moving
// from n-1 to n rewrites three keys, adds one and deletes another, so a Save applied in part
// would show as a mismatch somewhere.
void WriteState(KeyValueStore& store, int state) {
  store.SetInt("index", state);
  store.SetString("blob", Blob(state));
  store.SetFloat("half", static_cast<float>(state) / 2);
  store.DeleteKey(Slot((state + kSlots - 1) % kSlots));
  store.SetInt(Slot(state % kSlots), state);
}

// Empty when the store holds state `index` whole.
std::string Inconsistency(const KeyValueStore& store, int index) {
  if (store.GetString("blob") != Blob(index))
    return "the blob is not the one of state " + std::to_string(index);
  if (store.GetFloat("half") != static_cast<float>(index) / 2) return "the float is not the one of the state";
  for (int slot = 0; slot < kSlots; ++slot) {
    const bool expected = slot == index % kSlots;
    if (store.HasKey(Slot(slot)) != expected)
      return Slot(slot) + (expected ? " is missing" : " is left over");
    if (expected && store.GetInt(Slot(slot)) != index) return Slot(slot) + " holds another state";
  }
  return {};
}

// Tells the parent through `progressFd` when the store is open ('o') and after each Save ('s').
[[noreturn]] void RunWriter(const std::filesystem::path& file, int progressFd) {
  SqliteKeyValueStore::OpenResult opened = SqliteKeyValueStore::Open(file);
  if (!opened.store) _exit(2);
  const char open = 'o';
  const char saved = 's';
  if (write(progressFd, &open, 1) != 1) _exit(3);
  const int first = opened.store->GetInt("index", -1) + 1;
  for (int state = first; state < first + 100'000; ++state) {
    WriteState(*opened.store, state);
    if (!opened.store->Save()) _exit(4);
    if (write(progressFd, &saved, 1) != 1) _exit(3);
  }
  _exit(0);
}

// Reads one progress byte, waiting at most a few seconds for it.
bool AwaitProgress(testing_support::ChildProcess& writer) {
  char byte = 0;
  return writer.AwaitReport(std::chrono::seconds(5)) && writer.Read(byte);
}

TEST(SqliteKeyValueStoreCrash, AKilledWriterLeavesOneWholeSavedState) {
  ScratchDirectory dir;
  const std::filesystem::path file = dir / std::string(SqliteKeyValueStore::kFileName);
  std::mt19937 random(20250614);
  int lastIndex = -1;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    testing_support::ChildProcess writer([&file](int progressFd) { RunWriter(file, progressFd); });
    ASSERT_TRUE(writer.Started());
    // Every fourth writer dies at once, often while the store is still opening. The others die
    // after zero to three Saves they reported, plus a random moment: during the next Save, or
    // between two. Counting reported Saves keeps that true on a slow or busy machine.
    int reportedSaves = 0;
    if (round % 4 != 0) {
      ASSERT_TRUE(AwaitProgress(writer)) << "the writer never opened the store";
      const int saves = std::uniform_int_distribution<int>(0, 3)(random);
      for (; reportedSaves < saves; ++reportedSaves) {
        ASSERT_TRUE(AwaitProgress(writer)) << "the writer stopped saving";
      }
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    }
    const std::optional<int> status = writer.Kill();
    ASSERT_TRUE(status) << "the killed writer could not be reaped";
    ASSERT_TRUE(WIFSIGNALED(*status)) << "the writer stopped by itself with status " << WEXITSTATUS(*status);

    SqliteKeyValueStore::OpenResult opened = SqliteKeyValueStore::Open(file);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    const KeyValueStore& store = *opened.store;
    const int index = store.GetInt("index", -1);
    ASSERT_GE(index, lastIndex + reportedSaves) << "a finished Save was lost";
    if (index == -1) {
      ASSERT_FALSE(store.HasKey("blob")) << "keys written without their index";
    } else {
      const std::string problem = Inconsistency(store, index);
      ASSERT_TRUE(problem.empty()) << "state " << index << ": " << problem;
    }
    lastIndex = index;
  }
  RecordProperty("states", lastIndex + 1);
}

}  // namespace
}  // namespace platform

/*
 * Exercises the SQLite-backed key-value store through its own interface and, alongside it, through
 * a raw connection or plain file access to the same path. Changes stay in memory until a save
 * commits them, so the tests compare what the store answers with what the file holds. They cover
 * locked, replaced, edited, damaged and unopenable files, mostly by preparing the file, opening a
 * store and checking its values, the log and the files left behind. A store is closed before its
 * file is opened by another store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "platform/ScratchDirectory.h"
#include "platform/SqliteKeyValueStore.h"
#include "support/LogCapture.h"

namespace platform {
namespace {

// Binary mode keeps every byte as it is. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole contents. The parent directory has to exist, since the stream creates no more
// than the file.
void WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// A second connection to the same file, as another program (or a player's editor) would open it.
class RawDatabase {
 public:
  // SQLite creates a missing file here, which the foreign-table case below uses to make a database
  // of its own.
  explicit RawDatabase(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &_database), SQLITE_OK);
  }
  ~RawDatabase() { sqlite3_close(_database); }
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  void Execute(const std::string& sql) {
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << sql << ": " << error;
    // SQLite allocates the message, so it has to be released with its own function; on success the
    // pointer is null and this does nothing.
    sqlite3_free(error);
  }

  int Count(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(_database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    // A query without a row gives -1, which cannot be mistaken for a count of 0.
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    // The statement has to be finalized, or sqlite3_close would refuse to close the connection.
    sqlite3_finalize(statement);
    return count;
  }

 private:
  sqlite3* _database = nullptr;
};

class SqliteKeyValueStoreTest : public ::testing::Test {
 protected:
  // Replacing a damaged file counts as success here: the recovery appears in the log while the
  // error stays empty. The store needs the explicit move because it is a member of the local
  // result.
  std::unique_ptr<SqliteKeyValueStore> Open() {
    SqliteKeyValueStore::OpenResult opened = SqliteKeyValueStore::Open(_file);
    EXPECT_TRUE(opened.error.empty()) << opened.error;
    return std::move(opened.store);
  }

  ScratchDirectory _dir;
  // Declared after _dir because it is built from it. The "data" directory does not exist yet, so
  // opening the store has to create it.
  std::filesystem::path _file = _dir / "data" / std::string(SqliteKeyValueStore::kFileName);
};

TEST_F(SqliteKeyValueStoreTest, CreatesTheDataDirectoryAndWritesNothingBeforeSave) {
  {
    std::unique_ptr<SqliteKeyValueStore> store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->File(), _file);
    store->SetString("brickvale.data", "blob");
    RawDatabase other(_file);
    // The table is already there after opening, but the value just set is still only in the
    // store's memory.
    EXPECT_EQ(other.Count("SELECT COUNT(*) FROM entries"), 0);
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(other.Count("SELECT COUNT(*) FROM entries WHERE key = 'brickvale.data' AND value = 'blob'"), 1);
  }
  // The block above has closed both connections, so this value can come only from the file.
  EXPECT_EQ(Open()->GetString("brickvale.data"), "blob");
}

TEST_F(SqliteKeyValueStoreTest, AFailedSaveWritesNothingAndKeepsTheChangesForTheNextOne) {
  std::unique_ptr<SqliteKeyValueStore> store = Open();
  store->SetInt("kept", 1);
  ASSERT_TRUE(store->Save());

  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->DeleteKey("kept");
  {
    RawDatabase other(_file);
    // IMMEDIATE takes the lock at once instead of at the first write, so the Save below is sure to
    // meet it.
    other.Execute("BEGIN IMMEDIATE");  // holds the write lock
    testing_support::LogCapture log;
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(
        log.Contains("[KeyValueStore] could not save \"" + _file.string() + "\": database is locked"));
    other.Execute("ROLLBACK");
    // Still the one row of the first Save: neither the two new keys nor the deletion reached the
    // file.
    EXPECT_EQ(other.Count("SELECT COUNT(*) FROM entries"), 1);
    EXPECT_EQ(other.Count("SELECT COUNT(*) FROM entries WHERE key = 'kept'"), 1);
  }
  EXPECT_EQ(store->GetInt("b"), 2);
  // Nothing is set again before this Save, so all three pending changes must have survived the
  // failed one.
  ASSERT_TRUE(store->Save());
  // Closes the old store first. Assigning alone would open the second store while the first still
  // held the file.
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_EQ(store->GetInt("b"), 2);
  EXPECT_FALSE(store->HasKey("kept"));
}

// Saves handed over while the disk is held up queue behind the one it is trying, take one another in,
// and reach the disk as the newest state once it lets go; waiting for them is bounded.
TEST_F(SqliteKeyValueStoreTest, BackgroundSavesWaitForAStuckDiskAndLandAsTheNewestState) {
  std::unique_ptr<SqliteKeyValueStore> store = Open();
  {
    RawDatabase other(_file);
    other.Execute("BEGIN IMMEDIATE");  // holds the write lock
    testing_support::LogCapture log;
    for (int state = 1; state <= 3; ++state) {
      store->SetInt("state", state);
      store->SetString("blob" + std::to_string(state), std::string(1000, 'x'));
      store->SaveInBackground();
    }
    // Longer than a commit waits for the lock: the first try fails and is tried again.
    EXPECT_FALSE(store->WaitForSaves(std::chrono::milliseconds(1500)));
    // All three requests count as made even though none has been committed.
    EXPECT_EQ(store->Progress().made, 3u);
    EXPECT_EQ(store->Progress().onDisk, 0u);
    other.Execute("ROLLBACK");
    // Twenty seconds is an upper limit; the wait ends as soon as the saves have landed.
    EXPECT_TRUE(store->WaitForSaves(std::chrono::seconds(20)));
    EXPECT_TRUE(
        log.Contains("[KeyValueStore] could not save \"" + _file.string() + "\": database is locked"));
  }
  EXPECT_EQ(store->Progress().onDisk, 3u);
  store.reset();
  store = Open();
  EXPECT_EQ(store->GetInt("state"), 3);
  // Each round added its own key, so finding all three shows that the newest state carries the
  // changes of the earlier requests with it.
  for (int state = 1; state <= 3; ++state) EXPECT_TRUE(store->HasKey("blob" + std::to_string(state)));
}

// Reopening reads the file afresh: it finds what another connection committed meanwhile, not only
// what this store remembers having saved.
TEST_F(SqliteKeyValueStoreTest, ReopenReadsTheFileAgain) {
  std::unique_ptr<SqliteKeyValueStore> store = Open();
  store->SetInt("Gold", 1);
  ASSERT_TRUE(store->Save());
  {
    RawDatabase other(_file);
    // Changes the file behind the store's back; the store keeps answering 1 from memory until it
    // is reopened.
    other.Execute("UPDATE entries SET value = 7 WHERE key = 'Gold'");
    other.Execute("INSERT INTO entries (key, type, value) VALUES ('Written', 2, 'elsewhere')");
  }
  EXPECT_EQ(store->GetInt("Gold"), 1);
  EXPECT_EQ(store->Reopen(), std::nullopt);
  EXPECT_EQ(store->GetInt("Gold"), 7);
  EXPECT_EQ(store->GetString("Written"), "elsewhere");
}

// A store whose file cannot be opened again is closed for good: it says why, reads as empty, and
// no later Save pretends to reach the disk.
TEST_F(SqliteKeyValueStoreTest, AStoreThatCannotBeOpenedAgainStaysClosed) {
  std::unique_ptr<SqliteKeyValueStore> store = Open();
  store->SetInt("Gold", 1);
  ASSERT_TRUE(store->Save());
  // The data directory turns into a plain file under the running game.
  std::filesystem::remove_all(_file.parent_path());
  // With a plain file where the directory was, no path below it can be opened or created.
  WriteFile(_file.parent_path(), "x");

  const std::optional<std::string> failure = store->Reopen();
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("cannot open the key-value store \"" + _file.string() + "\": "), std::string::npos)
      << *failure;
  EXPECT_FALSE(store->HasKey("Gold"));
  // Setting a value on the closed store is still allowed; it is the Save that has to report
  // failure.
  store->SetInt("Gold", 2);
  testing_support::LogCapture log;
  EXPECT_FALSE(store->Save());
  EXPECT_TRUE(log.Contains("[KeyValueStore] could not save \"" + _file.string() +
                           "\": the store could not be opened again"));
}

TEST_F(SqliteKeyValueStoreTest, EditedRowsThatHoldNoValueOfTheirTypeAreSkipped) {
  // Opens and at once closes a store, which leaves a file with an empty entries table for the
  // editor to fill.
  Open();
  {
    RawDatabase editor(_file);
    // The second column is the type: 0 reads back as an integer, 1 as a float and 2 as text.
    // 1099511627776 is 2 to the power of 40, too big for 32 bits, and x'00ff' is a blob rather
    // than text. An integer in a float row is accepted, so 3 becomes 3.0.
    editor.Execute(
        "INSERT INTO entries (key, type, value) VALUES "
        "('good', 0, 5), ('text as int', 0, 'five'), ('too big', 0, 1099511627776), ('blob text', 2, "
        "x'00ff'), "
        "('float text', 1, 'x'), ('unknown type', 7, 1), ('real as float', 1, 2.5), ('int as float', 1, 3)");
  }
  testing_support::LogCapture log;
  std::unique_ptr<SqliteKeyValueStore> store = Open();
  EXPECT_EQ(store->GetInt("good"), 5);
  EXPECT_EQ(store->GetFloat("real as float"), 2.5f);
  EXPECT_EQ(store->GetFloat("int as float"), 3.0f);
  for (const char* key : {"text as int", "too big", "blob text", "float text", "unknown type"}) {
    EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_TRUE(log.Contains(std::string("ignored key \"") + key + "\"")) << key;
  }
  EXPECT_TRUE(log.Contains("ignored key \"too big\": its value is not a 32-bit integer"));
}

TEST_F(SqliteKeyValueStoreTest, ADamagedDatabaseIsMovedAsideAndAFreshOneStarted) {
  std::filesystem::create_directories(_file.parent_path());
  struct Case {
    const char* name;
    std::function<void()> damage;
    const char* reason;
  };
  // Writes 300 values of 500 bytes, about 150,000 bytes in all, so the file is well past the
  // 40,000 bytes overwritten below. A failed ASSERT leaves just this lambda, not the test.
  const auto writeGood = [this] {
    std::unique_ptr<SqliteKeyValueStore> store = Open();
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(500, 'a' + i % 26));
    ASSERT_TRUE(store->Save());
  };
  const Case cases[] = {
      {"Garbage", [this] { WriteFile(_file, std::string(5000, '\x5A')); }, "file is not a database"},
      {"GarbageWithAStaleLog",
       [this] {
         WriteFile(_file, "not a database at all, just some text that is long enough to matter.......");
         // SQLite looks for its write-ahead log under this name, so the leftover must not get in
         // the way of the fresh database.
         WriteFile(std::filesystem::path(_file.string() + "-wal"), "stale log");
       },
       "file is not a database"},
      {"OverwrittenPages",
       [&] {
         writeGood();
         std::string bytes = ReadFile(_file);
         ASSERT_GT(bytes.size(), 40'000u);
         // The first 8,192 bytes stay intact, including the header, so SQLite still recognises the
         // file and the damage has to be found by the integrity check.
         for (size_t i = 8192; i < 40'000; ++i) bytes[i] = static_cast<char>(i * 7);
         WriteFile(_file, bytes);
       },
       "integrity check: *** in database main ***"},
      {"ForeignTable",
       [this] {
         // A healthy database whose table has the expected name but lacks the columns the store
         // reads.
         RawDatabase other(_file);
         other.Execute("CREATE TABLE entries (name TEXT, data BLOB)");
       },
       "no such column"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Also clears the copy set aside by the case before. If it stayed, the next one would be named
    // ".damaged-2" and the checks below would read the wrong file.
    for (const auto& entry : std::filesystem::directory_iterator(_file.parent_path())) {
      std::filesystem::remove(entry.path());
    }
    c.damage();
    // Taken after the damage and before opening, to show later that the file was moved aside byte
    // for byte.
    const std::string damaged = ReadFile(_file);

    testing_support::LogCapture log;
    std::unique_ptr<SqliteKeyValueStore> store = Open();
    ASSERT_NE(store, nullptr);
    const std::filesystem::path aside = _file.string() + ".damaged";
    EXPECT_TRUE(log.Contains("[KeyValueStore] \"" + _file.string() + "\" is damaged ("))
        << log.Lines().size();
    EXPECT_TRUE(log.Contains(c.reason));
    EXPECT_TRUE(log.Contains("moved it to \"" + aside.string() + "\" and started a fresh store"));
    // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
    EXPECT_TRUE(ReadFile(aside) == damaged) << "the damaged file was changed";
    EXPECT_FALSE(store->HasKey("key1"));
    store->SetInt("fresh", 1);
    ASSERT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(Open()->GetInt("fresh"), 1);
  }
}

TEST_F(SqliteKeyValueStoreTest, DamagedCopiesAreNumberedAndNeverOverwritten) {
  std::filesystem::create_directories(_file.parent_path());
  for (int round = 1; round <= 3; ++round) {
    // The digit differs in each round, so every copy can be told apart by its contents. The store
    // from the ASSERT is closed at the end of that statement, before the next round overwrites its
    // file.
    WriteFile(_file, "garbage " + std::string(600, static_cast<char>('0' + round)));
    ASSERT_NE(Open(), nullptr);
  }
  // The oldest copy keeps the plain name, and numbering starts at 2 for the second.
  EXPECT_EQ(ReadFile(_file.string() + ".damaged"), "garbage " + std::string(600, '1'));
  EXPECT_EQ(ReadFile(_file.string() + ".damaged-2"), "garbage " + std::string(600, '2'));
  EXPECT_EQ(ReadFile(_file.string() + ".damaged-3"), "garbage " + std::string(600, '3'));
}

TEST_F(SqliteKeyValueStoreTest, AnUnopenablePathIsAnErrorNamingTheFile) {
  const std::filesystem::path notADirectory = _dir / "plain-file";
  WriteFile(notADirectory, "x");
  const std::filesystem::path directory = _dir / "a-directory";
  std::filesystem::create_directories(directory);
  struct Case {
    std::filesystem::path file;
    const char* reason;
  };
  // The first path lies below a plain file, so its directory cannot be made; the second is itself
  // a directory, so SQLite cannot open it as a database.
  const Case cases[] = {
      {notADirectory / "preferences.sqlite", "cannot create its directory"},
      {directory, "unable to open database file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.string());
    testing_support::LogCapture log;
    const SqliteKeyValueStore::OpenResult opened = SqliteKeyValueStore::Open(c.file);
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_NE(opened.error.find("cannot open the key-value store \"" + c.file.string() + "\": "),
              std::string::npos)
        << opened.error;
    EXPECT_NE(opened.error.find(c.reason), std::string::npos) << opened.error;
    // Failing to open is not treated as damage: nothing is moved aside, and the checks after the
    // loop find the plain file and the directory still in place.
    EXPECT_FALSE(log.Contains("damaged"));
  }
  EXPECT_EQ(ReadFile(notADirectory), "x");
  EXPECT_TRUE(std::filesystem::is_directory(directory));
}

}  // namespace
}  // namespace platform

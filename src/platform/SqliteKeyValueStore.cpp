#include "platform/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>
#include <utility>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kBusyTimeoutMs = 100;

// The type column: which of the three kinds of value a row holds (SqliteCommitter writes it).
enum class StoredType : int { Int = 0, Float = 1, Text = 2 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kSelectAll = "SELECT key, type, value FROM entries";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM entries WHERE key = ?1";

// Why opening failed: a damaged file is moved aside and replaced, anything else is reported.
enum class OpenStatus { Ok, Damaged, Failed };

struct Attempt {
  OpenStatus status = OpenStatus::Ok;
  sqlite3* database = nullptr;
  std::string reason;
  bool storageFull = false;
};

bool IsDamage(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Attempt Failure(sqlite3* database, int code, OpenStatus status) {
  Attempt attempt;
  attempt.status = status;
  attempt.reason = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
  attempt.storageFull =
      SqliteCommitter::StorageFull(database, database != nullptr ? sqlite3_extended_errcode(database) : code);
  sqlite3_close(database);
  return attempt;
}

Attempt Failure(sqlite3* database, int code) {
  return Failure(database, code, IsDamage(code) ? OpenStatus::Damaged : OpenStatus::Failed);
}

bool Prepares(sqlite3* database, const char* sql, int& code) {
  sqlite3_stmt* statement = nullptr;
  code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  sqlite3_finalize(statement);
  return code == SQLITE_OK;
}

// Opens the file and checks that it is a whole database whose table, if it has one, is ours.
// The checks only read, so a file found damaged is moved aside exactly as it was.
Attempt OpenDatabase(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return Failure(database, code);
  sqlite3_busy_timeout(database, kBusyTimeoutMs);

  sqlite3_stmt* check = nullptr;
  code = sqlite3_prepare_v2(database, "PRAGMA quick_check", -1, &check, nullptr);
  if (code != SQLITE_OK) return Failure(database, code);
  code = sqlite3_step(check);
  std::string verdict;
  if (code == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    verdict = text != nullptr ? text : "";
  }
  sqlite3_finalize(check);
  if (code != SQLITE_ROW) return Failure(database, code);
  if (verdict != "ok") {
    // The report spans lines; a log line must not.
    for (char& c : verdict) {
      if (c == '\n') c = ' ';
    }
    constexpr size_t kMaxReport = 160;
    if (verdict.size() > kMaxReport) verdict = verdict.substr(0, kMaxReport) + "...";
    Attempt attempt = Failure(database, SQLITE_CORRUPT, OpenStatus::Damaged);
    attempt.reason = "integrity check: " + verdict;
    return attempt;
  }

  // A table of that name without our columns was made by something else: the file is not usable.
  sqlite3_stmt* lookup = nullptr;
  code = sqlite3_prepare_v2(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'",
                            -1, &lookup, nullptr);
  if (code != SQLITE_OK) return Failure(database, code);
  const bool hasTable = sqlite3_step(lookup) == SQLITE_ROW;
  sqlite3_finalize(lookup);
  if (hasTable) {
    for (const char* sql : {kSelectAll, kUpsert, kDelete}) {
      if (!Prepares(database, sql, code)) return Failure(database, code, OpenStatus::Damaged);
    }
  }

  // Write-ahead logging makes each commit atomic without rewriting pages in place; FULL
  // synchronisation makes a finished Save survive a power cut as well.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateTable}) {
    code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Failure(database, code);
  }
  for (const char* sql : {kSelectAll, kUpsert, kDelete}) {
    if (!Prepares(database, sql, code)) return Failure(database, code);
  }
  Attempt attempt;
  attempt.database = database;
  return attempt;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// Moves the damaged database and its journal files to the first free "<file>.damaged[-N]".
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error) {
  std::filesystem::path aside = WithSuffix(file, ".damaged");
  for (int n = 2; std::filesystem::exists(aside) && n < 1000; ++n) {
    aside = WithSuffix(file, ".damaged-" + std::to_string(n));
  }
  std::filesystem::rename(file, aside, error);
  if (error) return aside;
  // Whatever journal SQLite left beside the damaged file belongs to it: left behind, it would be
  // replayed into the fresh one.
  for (std::string_view journal : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path from = WithSuffix(file, journal);
    std::error_code ignored;
    if (std::filesystem::exists(from, ignored))
      std::filesystem::rename(from, WithSuffix(aside, journal), ignored);
  }
  return aside;
}

std::string Quoted(const std::filesystem::path& file) {
  std::string text(1, '"');
  text += file.string();
  text += '"';
  return text;
}

}  // namespace

SqliteKeyValueStore::OpenResult SqliteKeyValueStore::Open(const std::filesystem::path& file) {
  OpenResult result;
  const std::string prefix = "cannot open the key-value store " + Quoted(file) + ": ";
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    result.storageFull = error == std::errc::no_space_on_device;
    result.error = prefix + "cannot create its directory: " + error.message();
    return result;
  }

  Attempt attempt = OpenDatabase(file);
  if (attempt.status == OpenStatus::Damaged) {
    const std::filesystem::path aside = MoveAside(file, error);
    if (error) {
      result.error =
          prefix + "it is damaged (" + attempt.reason + ") and cannot be moved aside: " + error.message();
      return result;
    }
    Log::Line("[KeyValueStore] " + Quoted(file) + " is damaged (" + attempt.reason + "); moved it to " +
              Quoted(aside) + " and started a fresh store");
    attempt = OpenDatabase(file);
  }
  if (attempt.status != OpenStatus::Ok) {
    result.storageFull = attempt.storageFull;
    result.error = prefix + (attempt.storageFull ? "the disk that holds it is full (" + attempt.reason + ")"
                                                 : attempt.reason);
    return result;
  }
  result.store.reset(new SqliteKeyValueStore(file, attempt.database));
  return result;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file, sqlite3* database)
    : _file(std::move(file)), _database(database) {
  Load();
  _committer = std::make_unique<SqliteCommitter>(_file);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  Close();
}

void SqliteKeyValueStore::Close() {
  // The committer finishes what it was given before the file is let go.
  _committer.reset();
  sqlite3_close(_database);
  _database = nullptr;
  _values.clear();
  _changed.clear();
  _clearAll = false;
}

std::optional<std::string> SqliteKeyValueStore::Reopen() {
  // Closed before it opens again, as a game that stops closes it: a file found damaged on the way
  // in is then moved aside with no connection of ours left on it.
  Close();
  OpenResult reopened = Open(_file);
  if (!reopened.store) return reopened.error;
  SqliteKeyValueStore& fresh = *reopened.store;
  std::swap(_database, fresh._database);
  std::swap(_values, fresh._values);
  std::swap(_committer, fresh._committer);
  return std::nullopt;
}

void SqliteKeyValueStore::Load() {
  sqlite3_stmt* select = nullptr;
  sqlite3_prepare_v2(_database, kSelectAll, -1, &select, nullptr);
  int code = SQLITE_ROW;
  while ((code = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* keyText = static_cast<const char*>(sqlite3_column_blob(select, 0));
    std::string key(keyText != nullptr ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
    const int64_t type = sqlite3_column_int64(select, 1);
    const int storage = sqlite3_column_type(select, 2);
    const char* problem = nullptr;
    if (type == static_cast<int>(StoredType::Int)) {
      const int64_t number = sqlite3_column_int64(select, 2);
      if (storage != SQLITE_INTEGER || number < std::numeric_limits<int32_t>::min() ||
          number > std::numeric_limits<int32_t>::max()) {
        problem = "not a 32-bit integer";
      } else {
        _values.emplace(std::move(key), Value(static_cast<int32_t>(number)));
      }
    } else if (type == static_cast<int>(StoredType::Float)) {
      // SQLite stores a NaN as NULL.
      if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
        _values.emplace(std::move(key), Value(static_cast<float>(sqlite3_column_double(select, 2))));
      } else if (storage == SQLITE_NULL) {
        _values.emplace(std::move(key), Value(std::numeric_limits<float>::quiet_NaN()));
      } else {
        problem = "not a number";
      }
    } else if (type == static_cast<int>(StoredType::Text)) {
      if (storage == SQLITE_TEXT) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(select, 2));
        _values.emplace(std::move(key), Value(std::in_place_type<std::string>, text != nullptr ? text : "",
                                              static_cast<size_t>(sqlite3_column_bytes(select, 2))));
      } else {
        problem = "not a text";
      }
    } else {
      problem = "an unknown type";
    }
    if (problem != nullptr) {
      Log::Line("[KeyValueStore] " + Quoted(_file) + ": ignored key \"" + key + "\": its value is " +
                problem);
    }
  }
  // The rows read so far stay; the rest stay on disk, untouched until their keys are written.
  if (code != SQLITE_DONE) {
    Log::Line("[KeyValueStore] " + Quoted(_file) + ": reading stopped early: " + sqlite3_errmsg(_database));
  }
  sqlite3_finalize(select);
}

void SqliteKeyValueStore::DeleteAll() {
  _values.clear();
  _changed.clear();
  _clearAll = true;
}

bool SqliteKeyValueStore::Submit() {
  // Nothing new: only a commit that failed and waits for its next try is worth waking.
  if (!_clearAll && _changed.empty() && (!_committer || !_committer->Failing())) return true;
  if (!_committer) {
    Log::Line("[KeyValueStore] could not save " + Quoted(_file) + ": the store could not be opened again");
    return false;
  }
  SqliteCommitter::Batch batch;
  batch.clearAll = _clearAll;
  for (const std::string& key : _changed) {
    const auto found = _values.find(key);
    batch.changes.emplace(key, found != _values.end() ? std::optional<Value>(found->second) : std::nullopt);
  }
  _committer->Submit(std::move(batch));
  _changed.clear();
  _clearAll = false;
  return true;
}

bool SqliteKeyValueStore::Save() {
  if (!Submit()) return false;
  if (!_committer) return true;
  if (_committer->WaitForAttempt(kSaveTimeout)) return true;
  // The committer has logged a failure; a try that never ended is said here.
  if (!_committer->Failing()) {
    Log::Line("[KeyValueStore] " + Quoted(_file) + " has not finished saving after " +
              std::to_string(kSaveTimeout.count()) + " ms; it goes on in the background");
  }
  return false;
}

void SqliteKeyValueStore::SaveInBackground() {
  Submit();
}

bool SqliteKeyValueStore::WaitForSaves(std::chrono::milliseconds timeout) {
  return !_committer || _committer->WaitForAll(timeout);
}

KeyValueStore::SaveProgress SqliteKeyValueStore::Progress() const {
  if (!_committer) return {};
  return {_committer->Submitted(), _committer->Durable()};
}

std::optional<KeyValueStore::SaveTrouble> SqliteKeyValueStore::Trouble() const {
  if (!_committer) return SaveTrouble{"the store could not be opened again", false};
  SaveTrouble trouble;
  if (!_committer->Failing(&trouble.reason, &trouble.storageFull)) return std::nullopt;
  return trouble;
}

const KeyValueStore::Value* SqliteKeyValueStore::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found != _values.end() ? &found->second : nullptr;
}

void SqliteKeyValueStore::Put(std::string_view key, Value value) {
  const auto found = _values.find(key);
  if (found != _values.end()) {
    found->second = std::move(value);
  } else {
    _values.emplace(std::string(key), std::move(value));
  }
  _changed.emplace(key);
}

void SqliteKeyValueStore::Erase(std::string_view key) {
  const auto found = _values.find(key);
  if (found != _values.end()) _values.erase(found);
  _changed.emplace(key);
}

}  // namespace platform

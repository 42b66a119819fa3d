#include "platform/SqliteStoreReader.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>
#include <system_error>

namespace platform {
namespace {

// The value of the type column that marks a text (SqliteKeyValueStore writes it).
constexpr int kStoredTextType = 2;

bool IsStoreDamage(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// "file:" URI of the path: an immutable open names the file that way.
std::string ImmutableStoreUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '.' || c == '-' || c == '_';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

class StoreConnection {
 public:
  StoreConnection() = default;
  ~StoreConnection() { sqlite3_close(_database); }
  StoreConnection(const StoreConnection&) = delete;
  StoreConnection& operator=(const StoreConnection&) = delete;

  int Open(const std::string& name, int flags) {
    sqlite3_close(_database);
    _database = nullptr;
    return sqlite3_open_v2(name.c_str(), &_database, flags, nullptr);
  }
  sqlite3* Get() const { return _database; }
  std::string Message(int code) const {
    return _database != nullptr ? sqlite3_errmsg(_database) : sqlite3_errstr(code);
  }

 private:
  sqlite3* _database = nullptr;
};

class StoreStatement {
 public:
  StoreStatement(sqlite3* database, const char* sql)
      : _code(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr)) {}
  ~StoreStatement() { sqlite3_finalize(_statement); }
  StoreStatement(const StoreStatement&) = delete;
  StoreStatement& operator=(const StoreStatement&) = delete;

  sqlite3_stmt* Get() const { return _statement; }
  int Code() const { return _code; }

 private:
  sqlite3_stmt* _statement = nullptr;
  int _code;
};

// One read through `connection`, already open: the integrity check, then the key's row.
SqliteStoreReader::Result ReadStoreRow(const StoreConnection& connection, std::string_view key) {
  using Status = SqliteStoreReader::Status;
  SqliteStoreReader::Result result;
  const auto fail = [&](int failed) {
    result.status = IsStoreDamage(failed) ? Status::Damaged : Status::Failed;
    result.error = connection.Message(failed);
    return result;
  };
  StoreStatement check(connection.Get(), "PRAGMA quick_check");
  if (check.Code() != SQLITE_OK) return fail(check.Code());
  int step = sqlite3_step(check.Get());
  if (step != SQLITE_ROW) return fail(step);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
  if (verdict == nullptr || std::string_view(verdict) != "ok") {
    std::string report = verdict != nullptr ? verdict : "";
    for (char& c : report) {
      if (c == '\n') c = ' ';
    }
    constexpr size_t kMaxReport = 160;
    if (report.size() > kMaxReport) report = report.substr(0, kMaxReport) + "...";
    result.status = Status::Damaged;
    result.error = "integrity check: " + report;
    return result;
  }

  StoreStatement table(connection.Get(),
                       "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'");
  if (table.Code() != SQLITE_OK) return fail(table.Code());
  step = sqlite3_step(table.Get());
  if (step == SQLITE_DONE) {
    result.status = Status::NoKey;
    return result;
  }
  if (step != SQLITE_ROW) return fail(step);

  StoreStatement select(connection.Get(), "SELECT type, value FROM entries WHERE key = ?1");
  // A table of that name without our columns was made by something else: the game moves it aside.
  if (select.Code() != SQLITE_OK) {
    result.status = Status::Damaged;
    result.error = connection.Message(select.Code());
    return result;
  }
  sqlite3_bind_text(select.Get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  step = sqlite3_step(select.Get());
  if (step == SQLITE_DONE) {
    result.status = Status::NoKey;
    return result;
  }
  if (step != SQLITE_ROW) return fail(step);
  if (sqlite3_column_int64(select.Get(), 0) != kStoredTextType ||
      sqlite3_column_type(select.Get(), 1) != SQLITE_TEXT) {
    result.status = Status::NotText;
    return result;
  }
  const auto* text = static_cast<const char*>(sqlite3_column_blob(select.Get(), 1));
  result.text.assign(text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(select.Get(), 1)));
  result.status = Status::Found;
  return result;
}

bool HasPendingLog(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path log = file.string() + "-wal";
  return std::filesystem::exists(log, error) && std::filesystem::file_size(log, error) > 0;
}

}  // namespace

SqliteStoreReader::Result SqliteStoreReader::ReadText(const std::filesystem::path& file,
                                                      std::string_view key) {
  Result result;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    result.status = error ? Status::Failed : Status::NoFile;
    if (error) result.error = error.message();
    return result;
  }
  // A store in write-ahead-log mode wants a shared-memory file beside it even to be read, which a
  // read-only directory cannot hold and a read should not leave behind. With no log to replay the
  // file alone is the whole store, and SQLite may read it as a file that nothing changes; a log
  // left by a game that stopped short holds the last saves, so it is read the ordinary way.
  StoreConnection connection;
  const bool logged = HasPendingLog(file);
  int code = logged ? connection.Open(file.string(), SQLITE_OPEN_READONLY)
                    : connection.Open(ImmutableStoreUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  if (code != SQLITE_OK) {
    result.status = IsStoreDamage(code) ? Status::Damaged : Status::Failed;
    result.error = connection.Message(code);
    return result;
  }
  sqlite3_busy_timeout(connection.Get(), 100);
  return ReadStoreRow(connection, key);
}

}  // namespace platform

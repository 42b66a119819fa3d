/*
 * Appends each record as a JSON line to a size-capped file and keeps the latest lines in memory.
 * The file state and the recent lines are static objects shared by all calls, with no locking.
 * Append stores the line in memory first, then writes it only if a file is open, rotating
 * beforehand when it would not fit. Open can be called again to switch files, as it closes the
 * earlier one.
 */
#include "services/analytics/AnalyticsJournal.h"

#include <cstdio>
#include <system_error>

#include "platform/Log.h"
#include "platform/SystemClocks.h"

namespace brickvale {
namespace {

using tessel::common::JsonX;

struct JournalFile {
  std::filesystem::path path;
  uintmax_t maxBytes = AnalyticsJournal::kDefaultMaxBytes;
  std::FILE* file = nullptr;
  // Counted here so that Append need not ask the file system for each record; OpenFile sets it and
  // each complete write raises it.
  uintmax_t size = 0;
  // One failure is worth a line; a full disk would otherwise log on every event.
  bool failureLogged = false;
};

JournalFile& TheJournal() {
  static JournalFile journal;
  return journal;
}

std::deque<std::string>& TheRecentLines() {
  static std::deque<std::string> lines;
  return lines;
}

void CloseFile(JournalFile& journal) {
  if (journal.file) std::fclose(journal.file);
  journal.file = nullptr;
  journal.size = 0;
}

bool OpenFile(JournalFile& journal) {
  journal.file = std::fopen(journal.path.c_str(), "ab");
  if (!journal.file) return false;
  std::error_code code;
  // Append mode keeps what earlier runs wrote, so those bytes count towards the cap from the
  // start.
  uintmax_t size = std::filesystem::file_size(journal.path, code);
  journal.size = code ? 0 : size;
  return true;
}

void LogJournalFailure(JournalFile& journal, const std::string& what) {
  if (journal.failureLogged) return;
  journal.failureLogged = true;
  platform::Log::Line("[AnalyticsJournal] " + what + " " + journal.path.string());
}

void Rotate(JournalFile& journal) {
  CloseFile(journal);
  std::filesystem::path older = journal.path;
  older += ".1";
  std::error_code code;
  // If the rename fails, OpenFile below reopens the same full file; the line still goes in, and
  // the next one tries to rotate again.
  std::filesystem::rename(journal.path, older, code);
  if (code) LogJournalFailure(journal, "cannot rotate (" + code.message() + ")");
  if (!OpenFile(journal)) LogJournalFailure(journal, "cannot reopen");
}

}  // namespace

bool AnalyticsJournal::Open(const std::filesystem::path& path, uintmax_t maxBytes) {
  JournalFile& journal = TheJournal();
  CloseFile(journal);
  journal.path = path;
  journal.maxBytes = maxBytes;
  journal.failureLogged = false;
  if (OpenFile(journal)) return true;
  platform::Log::Line("[AnalyticsJournal] cannot open " + path.string());
  return false;
}

void AnalyticsJournal::Close() {
  CloseFile(TheJournal());
}

void AnalyticsJournal::Append(std::string_view sdk, std::string_view call, std::string_view name,
                              const JsonX::Object& params) {
  JsonX::Object record{{"time", platform::SystemClocks::Current().UtcNow().ToIso8601()},
                       {"sdk", sdk},
                       {"call", call},
                       {"name", name},
                       {"params", params}};
  std::string line = JsonX::Serialize(JsonX::Value(std::move(record)));
  std::deque<std::string>& recent = TheRecentLines();
  recent.push_back(line);
  while (recent.size() > kRecentLines) recent.pop_front();

  JournalFile& journal = TheJournal();
  if (!journal.file) return;
  line += '\n';
  // With a cap of 100 and 90 bytes written, a line of 10 still fits and one of 11 rotates. An
  // empty file takes a line of any length, since rotating would gain no room.
  if (journal.size > 0 && journal.size + line.size() > journal.maxBytes) Rotate(journal);
  // Rotate leaves no file open when reopening fails; from then on lines are kept in memory only,
  // until Open succeeds.
  if (!journal.file) return;
  if (std::fwrite(line.data(), 1, line.size(), journal.file) != line.size()) {
    LogJournalFailure(journal, "cannot write");
    return;
  }
  // Flushing each line hands it to the system at once, so it outlives a crash of the game.
  std::fflush(journal.file);
  journal.size += line.size();
}

const std::deque<std::string>& AnalyticsJournal::Recent() {
  return TheRecentLines();
}

void AnalyticsJournal::ClearRecent() {
  TheRecentLines().clear();
}

}  // namespace brickvale

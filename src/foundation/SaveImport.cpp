/*
 * Reads a text file within a size bound and judges whether its contents may stand in for a save,
 * without writing anything. ReadFile delivers the raw bytes; Check trims the end, decodes the text
 * and inspects the records only when decoding succeeded. Decoding errors, skipped parts and
 * inspection problems all land in one fault list, which decides Ok().
 */
#include "foundation/SaveImport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "foundation/SaveInspector.h"
#include "foundation/SaveRecords.h"

namespace brickvale {

bool SaveImport::ReadFile(const std::string& path, std::string& text, std::string& error) {
  text.clear();
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(descriptor);
    error = "cannot read " + path + ": it is a directory, not a text printed by `save export`";
    return false;
  }
  char buffer[65536];
  // The loop goes on at exactly kMaxBytes, so a file of just that size is accepted and one byte
  // more is noticed. The text overshoots by at most one buffer.
  while (text.size() <= kMaxBytes) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      // Built before close(), which may itself change errno.
      error = "cannot read " + path + ": " + std::strerror(errno);
      ::close(descriptor);
      return false;
    }
    text.append(buffer, static_cast<size_t>(got));
  }
  ::close(descriptor);
  if (text.size() > kMaxBytes) {
    error = path + " is larger than 16 MiB, far more than any save; nothing was replaced";
    text.clear();
    return false;
  }
  return true;
}

SaveImport::Checked SaveImport::Check(std::string text) {
  Checked checked;
  // `save export` ends its text with a line break; an editor may add one more.
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
    text.pop_back();
  }
  SaveManager::DecodeResult decoded = SaveRecords::Decode(text);
  if (!decoded.Ok()) checked.faults.push_back(decoded.error);
  for (std::string& skipped : decoded.skipped) checked.faults.push_back(std::move(skipped));
  if (decoded.Ok()) {
    SaveInspector::Report report = SaveInspector::Inspect(decoded.objects);
    for (std::string& problem : report.problems) checked.faults.push_back(std::move(problem));
    checked.unused = std::move(report.unused);
  }
  checked.records = decoded.objects.size();
  checked.text = std::move(text);
  return checked;
}

}  // namespace brickvale

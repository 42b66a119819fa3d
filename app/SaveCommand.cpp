#include "SaveCommand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SaveInspector.h"
#include "foundation/SaveManager.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/SqliteStoreReader.h"

namespace brickvale {
namespace {

// Opens the store in the data directory; on failure says why on `err` and returns nullptr.
std::unique_ptr<platform::SqliteKeyValueStore> OpenStore(const std::filesystem::path& file,
                                                         std::ostream& err) {
  platform::SqliteKeyValueStore::OpenResult opened = platform::SqliteKeyValueStore::Open(file);
  if (!opened.store) err << "brickvale: " << opened.error << "\n";
  return std::move(opened.store);
}

// The save's text, read without changing the store in any way: reading must not make a store where
// there was none, nor move a damaged one aside (the game does that when it starts). Nothing when
// there is none to read, said on `err`.
std::optional<std::string> ReadSaveText(const std::filesystem::path& file, std::ostream& err) {
  using Status = platform::SqliteStoreReader::Status;
  platform::SqliteStoreReader::Result read =
      platform::SqliteStoreReader::ReadText(file, SaveManager::SAVE_KEY);
  switch (read.status) {
    case Status::Found:
      return std::move(read.text);
    case Status::NoFile:
      err << "brickvale: no save: " << file.string() << " does not exist\n";
      break;
    case Status::NoKey:
      err << "brickvale: no save in " << file.string() << "\n";
      break;
    case Status::NotText:
      err << "brickvale: the save in " << file.string() << " is not a text, so no save the game can load\n";
      break;
    case Status::Damaged:
      err << "brickvale: the key-value store " << file.string() << " is damaged (" << read.error
          << "); it was left as it is, and the game moves it aside when it next starts\n";
      break;
    case Status::Failed:
      err << "brickvale: cannot read the key-value store " << file.string() << ": " << read.error << "\n";
      break;
  }
  return std::nullopt;
}

// Far above any real save (a late game is some tens of kilobytes), and a bound on what a mistaken
// FILE such as /dev/zero makes the command read.
constexpr size_t kMaxImportBytes = 16u << 20;

// The whole of `path` when it is a file of at most kMaxImportBytes; otherwise nothing, said on `err`.
std::optional<std::string> ReadImportFile(const std::string& path, std::ostream& err) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    err << "brickvale: cannot read " << path << ": " << std::strerror(errno) << "\n";
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(descriptor);
    err << "brickvale: cannot read " << path << ": it is a directory, not a text printed by `save export`\n";
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  while (text.size() <= kMaxImportBytes) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      err << "brickvale: cannot read " << path << ": " << std::strerror(errno) << "\n";
      ::close(descriptor);
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(got));
  }
  ::close(descriptor);
  if (text.size() > kMaxImportBytes) {
    err << "brickvale: " << path << " is larger than 16 MiB, far more than any save; nothing was replaced\n";
    return std::nullopt;
  }
  return text;
}

}  // namespace

SaveCommand::SaveCommand(CLI::App& app) {
  _save = app.add_subcommand("save", "Work on the save in the data directory");
  _save->require_subcommand(1);
  _save->fallthrough();
  _export = _save->add_subcommand("export", "Print the save as Base64 text");
  _import = _save->add_subcommand(
      "import", "Replace the save with the Base64 text in FILE; the old one becomes the backup");
  _import->add_option("FILE", _importFile, "A text printed by `save export`")->required();
  _inspect = _save->add_subcommand("inspect", "Print the save's records as JSON");
  for (CLI::App* action : {_export, _import, _inspect}) action->fallthrough();
}

bool SaveCommand::Chosen() const {
  return _save->parsed();
}

int SaveCommand::Run(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) const {
  const std::filesystem::path file = dataDir / std::string(platform::SqliteKeyValueStore::kFileName);
  if (_export->parsed()) return Export(file, out, err);
  if (_import->parsed()) return Import(file, out, err);
  return Inspect(file, out, err);
}

int SaveCommand::Export(const std::filesystem::path& file, std::ostream& out, std::ostream& err) const {
  const std::optional<std::string> text = ReadSaveText(file, err);
  if (!text) return EXIT_FAILURE;
  out << *text << "\n";
  return EXIT_SUCCESS;
}

int SaveCommand::Inspect(const std::filesystem::path& file, std::ostream& out, std::ostream& err) const {
  const std::optional<std::string> text = ReadSaveText(file, err);
  if (!text) return EXIT_FAILURE;
  SaveManager::DecodeResult decoded = SaveManager::DecodeText(*text);
  if (!decoded.Ok()) {
    err << "brickvale: the save in " << file.string() << " cannot be read: " << decoded.error << "\n";
    return EXIT_FAILURE;
  }
  SaveInspector::Report report = SaveInspector::Inspect(decoded.objects);
  out << report.json << "\n";
  for (const std::string& skipped : decoded.skipped) err << "brickvale: note: left out: " << skipped << "\n";
  for (const std::string& problem : report.problems) err << "brickvale: note: " << problem << "\n";
  for (const std::string& unused : report.unused) err << "brickvale: note: " << unused << "\n";
  return EXIT_SUCCESS;
}

int SaveCommand::Import(const std::filesystem::path& file, std::ostream& out, std::ostream& err) const {
  std::optional<std::string> read = ReadImportFile(_importFile, err);
  if (!read) return EXIT_FAILURE;
  std::string text = std::move(*read);
  // `save export` ends its text with a line break; an editor may add one more.
  while (!text.empty() &&
         (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) {
    text.pop_back();
  }

  // Checked through and through before anything is replaced: the text, the stream, each record.
  // Records another version of the game left are no fault: the game skips them, and the text is
  // stored as given, so going back to that version finds them again.
  SaveManager::DecodeResult decoded = SaveManager::DecodeText(text);
  std::vector<std::string> faults;
  std::vector<std::string> unused;
  if (!decoded.Ok()) faults.push_back(decoded.error);
  for (const std::string& skipped : decoded.skipped) faults.push_back(skipped);
  if (decoded.Ok()) {
    SaveInspector::Report report = SaveInspector::Inspect(decoded.objects);
    for (std::string& problem : report.problems) faults.push_back(std::move(problem));
    unused = std::move(report.unused);
  }
  if (!faults.empty()) {
    for (const std::string& fault : faults) err << "brickvale: " << _importFile << ": " << fault << "\n";
    err << "brickvale: " << _importFile << " is not a save the game can load; nothing was replaced\n";
    return EXIT_FAILURE;
  }

  auto store = OpenStore(file, err);
  if (!store) return EXIT_FAILURE;
  const std::string keptAt = SaveManager::KeepReplaced(*store, text);
  store->SetString(SaveManager::SAVE_KEY, text);
  if (!store->Save()) {
    err << "brickvale: cannot write the save into " << file.string() << "; nothing was replaced\n";
    return EXIT_FAILURE;
  }
  out << "brickvale: imported " << decoded.objects.size() << " records into " << file.string();
  if (!keptAt.empty()) out << "; the replaced save is kept under " << keptAt;
  out << "\n";
  for (const std::string& note : unused) err << "brickvale: note: " << note << "\n";
  return EXIT_SUCCESS;
}

}  // namespace brickvale

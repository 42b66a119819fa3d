#include "SaveCommand.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/SaveImport.h"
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

// Why the save's text is not the one the game wrote, by the checksum kept beside it, read as the game
// reads it; empty when they agree or when no checksum is kept (a save of an older version). Nothing
// when the checksum cannot be read at all, said on `err`.
std::optional<std::string> ChecksumFault(const std::filesystem::path& file, const std::string& text,
                                         std::ostream& err) {
  using Status = platform::SqliteStoreReader::Status;
  const std::string key = SaveManager::ChecksumKey(SaveManager::SAVE_KEY);
  platform::SqliteStoreReader::Result read = platform::SqliteStoreReader::ReadText(file, key);
  switch (read.status) {
    case Status::Found:
      return SaveManager::ChecksumFault(key, read.text, text);
    case Status::NoKey:
      return SaveManager::ChecksumFault(key, std::nullopt, text);
    // The game reads a checksum of another kind as an empty one.
    case Status::NotText:
      return SaveManager::ChecksumFault(key, std::string(), text);
    case Status::NoFile:
    case Status::Damaged:
    case Status::Failed:
      break;
  }
  err << "brickvale: cannot read the save's checksum in " << file.string() << ": "
      << (read.error.empty() ? std::string("the store is gone") : read.error) << "\n";
  return std::nullopt;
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
  const std::optional<std::string> fault = ChecksumFault(file, *text, err);
  if (!fault) return EXIT_FAILURE;
  // A damaged save carried to another device would be imported there with a checksum of its own,
  // trusted from then on in place of the save it replaces: it is not handed out.
  if (!fault->empty()) {
    err << "brickvale: the save in " << file.string() << " does not match its checksum (" << *fault
        << "): it may be damaged, so nothing was exported. The game keeps such a save aside and loads its "
           "backup when it next starts; start it once, then export again. `save inspect` shows what the "
           "damaged save holds\n";
    return EXIT_FAILURE;
  }
  out << *text << "\n";
  return EXIT_SUCCESS;
}

int SaveCommand::Inspect(const std::filesystem::path& file, std::ostream& out, std::ostream& err) const {
  const std::optional<std::string> text = ReadSaveText(file, err);
  if (!text) return EXIT_FAILURE;
  const std::optional<std::string> fault = ChecksumFault(file, *text, err);
  if (!fault) return EXIT_FAILURE;
  if (!fault->empty()) {
    err << "brickvale: warning: the save in " << file.string() << " does not match its checksum (" << *fault
        << "): it may be damaged, and the game will not load it (it keeps it aside and loads the backup); "
           "what follows is decoded from it as it stands\n";
  }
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
  // Decoded, but not a save the game would load.
  return fault->empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int SaveCommand::Import(const std::filesystem::path& file, std::ostream& out, std::ostream& err) const {
  std::string read;
  std::string error;
  if (!SaveImport::ReadFile(_importFile, read, error)) {
    err << "brickvale: " << error << "\n";
    return EXIT_FAILURE;
  }
  const SaveImport::Checked checked = SaveImport::Check(std::move(read));
  if (!checked.Ok()) {
    for (const std::string& fault : checked.faults)
      err << "brickvale: " << _importFile << ": " << fault << "\n";
    err << "brickvale: " << _importFile << " is not a save the game can load; nothing was replaced\n";
    return EXIT_FAILURE;
  }
  const std::string& text = checked.text;

  auto store = OpenStore(file, err);
  if (!store) return EXIT_FAILURE;
  const std::string keptAt = SaveManager::StoreText(*store, text);
  if (!store->Save()) {
    err << "brickvale: cannot write the save into " << file.string() << "; nothing was replaced\n";
    return EXIT_FAILURE;
  }
  out << "brickvale: imported " << checked.records << " records into " << file.string();
  if (!keptAt.empty()) out << "; the replaced save is kept under " << keptAt;
  out << "\n";
  for (const std::string& note : checked.unused) err << "brickvale: note: " << note << "\n";
  return EXIT_SUCCESS;
}

}  // namespace brickvale

#include "SaveCommand.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <vector>

#include "foundation/SaveInspector.h"
#include "foundation/SaveManager.h"
#include "platform/SqliteKeyValueStore.h"

namespace brickvale {
namespace {

// Opens the store in the data directory; on failure says why on `err` and returns nullptr.
std::unique_ptr<platform::SqliteKeyValueStore> OpenStore(const std::filesystem::path& file,
                                                         std::ostream& err) {
  platform::SqliteKeyValueStore::OpenResult opened = platform::SqliteKeyValueStore::Open(file);
  if (!opened.store) err << "brickvale: " << opened.error << "\n";
  return std::move(opened.store);
}

// Reading must not make a store where there was none.
std::unique_ptr<platform::SqliteKeyValueStore> OpenExistingStore(const std::filesystem::path& file,
                                                                 std::ostream& err) {
  if (!std::filesystem::exists(file)) {
    err << "brickvale: no save: " << file.string() << " does not exist\n";
    return nullptr;
  }
  auto store = OpenStore(file, err);
  if (store && !store->HasKey(SaveManager::SAVE_KEY)) {
    err << "brickvale: no save in " << file.string() << "\n";
    return nullptr;
  }
  return store;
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
  auto store = OpenExistingStore(file, err);
  if (!store) return EXIT_FAILURE;
  out << store->GetString(SaveManager::SAVE_KEY) << "\n";
  return EXIT_SUCCESS;
}

int SaveCommand::Inspect(const std::filesystem::path& file, std::ostream& out, std::ostream& err) const {
  auto store = OpenExistingStore(file, err);
  if (!store) return EXIT_FAILURE;
  SaveManager::DecodeResult decoded = SaveManager::DecodeText(store->GetString(SaveManager::SAVE_KEY));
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
  std::ifstream input(_importFile, std::ios::binary);
  if (!input.is_open()) {
    err << "brickvale: cannot read " << _importFile << ": " << std::strerror(errno) << "\n";
    return EXIT_FAILURE;
  }
  std::string text((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
  if (input.bad()) {
    err << "brickvale: cannot read " << _importFile << "\n";
    return EXIT_FAILURE;
  }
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
  const std::string keptAt = SaveManager::StoreText(*store, text);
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

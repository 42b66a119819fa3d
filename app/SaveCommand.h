#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace brickvale {

// `brickvale save export|import FILE|inspect`: the save blob in the data directory's store, for a
// player who moves a save to another machine and for bug reports. `export` prints the blob's Base64
// text; `import FILE` checks a text through and through before it replaces anything, and keeps the
// replaced blob as the backup; `inspect` prints the decoded records as JSON. `export` and `inspect`
// only read: they change nothing in the store, damaged or not, and work in a read-only directory.
// Both check the blob against the checksum kept beside it, as the game does when it loads: `export`
// refuses a blob that does not match, `inspect` says so, decodes it all the same and fails.
class SaveCommand {
 public:
  // Adds the `save` subcommand and its three actions to `app`.
  explicit SaveCommand(CLI::App& app);

  // True when the command line chose `save`.
  bool Chosen() const;
  // Runs the chosen action on the store in `dataDir`; returns the process's exit status.
  int Run(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& err) const;

 private:
  int Export(const std::filesystem::path& file, std::ostream& out, std::ostream& err) const;
  int Import(const std::filesystem::path& file, std::ostream& out, std::ostream& err) const;
  int Inspect(const std::filesystem::path& file, std::ostream& out, std::ostream& err) const;

  CLI::App* _save = nullptr;
  CLI::App* _export = nullptr;
  CLI::App* _import = nullptr;
  CLI::App* _inspect = nullptr;
  std::string _importFile;
};

}  // namespace brickvale

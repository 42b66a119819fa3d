/*
 * Turns a scenario file into a list of numbered commands. Load reads the whole file and hands the
 * text to Parse, which cannot fail: it neither checks command names nor argument counts.
 */
#include "platform/ScenarioScript.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

std::optional<ScenarioScript> ScenarioScript::Load(const std::string& path, std::string& error) {
  // A directory opens as a stream that reads nothing: it would run as an empty script.
  std::error_code code;
  // The error_code overload does not throw; a missing path gives false and is reported by the open
  // below.
  if (std::filesystem::is_directory(path, code)) {
    error = path + ": cannot read: it is a directory, not a scenario file";
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = path + ": cannot read: " + std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) {
    error = path + ": cannot read: " + std::strerror(errno);
    return std::nullopt;
  }
  return Parse(path, text.str());
}

ScenarioScript ScenarioScript::Parse(std::string path, const std::string& text) {
  ScenarioScript script;
  script._path = std::move(path);
  std::istringstream input(text);
  std::string raw;
  int number = 0;
  while (std::getline(input, raw)) {
    ++number;
    // The cut falls even inside a word: "tap a#b" leaves "tap a".
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    Line line{number, {}, {}};
    // The number was already raised, so skipped lines still count and later commands keep their
    // place in the file.
    if (!(words >> line.command)) continue;
    for (std::string word; words >> word;) line.args.push_back(word);
    script._lines.push_back(std::move(line));
  }
  return script;
}

}  // namespace platform

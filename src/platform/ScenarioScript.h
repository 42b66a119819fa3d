#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A scenario file: one command a line, words separated by blanks, `#` starts a comment. Blank and
// comment-only lines are dropped; every command keeps its line number for error messages.
class ScenarioScript {
 public:
  struct Line {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
  };

  // nullopt with `error` set ("FILE: cannot read: reason") when the file cannot be read.
  static std::optional<ScenarioScript> Load(const std::string& path, std::string& error);
  static ScenarioScript Parse(std::string path, const std::string& text);

  const std::string& path() const { return _path; }
  const std::vector<Line>& lines() const { return _lines; }

 private:
  std::string _path;
  std::vector<Line> _lines;
};

}  // namespace platform

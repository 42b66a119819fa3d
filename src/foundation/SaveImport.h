#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brickvale {

// What `save import FILE` takes from a player before it replaces anything: the file, read within a
// bound, and its text checked through and through (the Base64, the stream, each record), so a save
// the game could not load never replaces one it can.
class SaveImport {
 public:
  // Far above any real save (a late game is some tens of kilobytes), and a bound on what a mistaken
  // FILE such as /dev/zero makes the command read.
  static constexpr size_t kMaxBytes = size_t{16} << 20;

  struct Checked {
    std::string text;                 // as it will be stored: without the line breaks that end it
    size_t records = 0;               // the records the game will load
    std::vector<std::string> faults;  // each a reason to refuse the text; none when it can replace the save
    std::vector<std::string> unused;  // records the game skips, as notes
    bool Ok() const { return faults.empty(); }
  };

  // The whole file, or false with `error` naming the file and the reason: it cannot be opened, is a
  // directory, cannot be read, or holds more than kMaxBytes (of which no more is read).
  static bool ReadFile(const std::string& path, std::string& text, std::string& error);
  // Records another version of the game left are no fault: the game skips them, and the text is
  // stored as given, so going back to that version finds them again.
  static Checked Check(std::string text);
};

}  // namespace brickvale

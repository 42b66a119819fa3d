#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Reads one text value out of a key-value store file (SqliteKeyValueStore's) and changes nothing:
// no file is created, moved or written, so a command that only shows a save cannot lose one. It
// reads in a read-only directory too, and a damaged file is reported, not moved aside.
class SqliteStoreReader {
 public:
  enum class Status {
    Found,    // `text` holds the value
    NoFile,   // there is no store
    NoKey,    // the store holds no such key
    NotText,  // the key holds a value of another kind
    Damaged,  // the file is no usable store; `error` says why
    Failed,   // the file could not be read; `error` says why
  };
  struct Result {
    Status status = Status::Failed;
    std::string text;
    std::string error;
  };

  static Result ReadText(const std::filesystem::path& file, std::string_view key);
};

}  // namespace platform

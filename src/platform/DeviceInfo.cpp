/*
 * Finds a readable name for the operating system. ModelFrom reads a bounded piece of an os-release
 * file and hands it to PrettyName, which walks the lines and has UnquoteValue undo the shell
 * quoting. When the file cannot be opened or yields no usable name, the kernel's own name and
 * release are returned instead.
 */
#include "platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace platform {
namespace {

// os-release is a handful of short lines; anything larger is not one, and is not read whole.
constexpr std::size_t kMaxOsReleaseBytes = 64 * 1024;

constexpr std::string_view kBlanks = " \t";

std::string_view TrimTrailingBlanks(std::string_view text) {
  std::size_t end = text.find_last_not_of(kBlanks);
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// Undoes the shell quoting os-release allows: "double quotes" with \" \\ \$ \` escapes, 'single
// quotes' taken literally, or a bare word with backslash escapes. Nothing when malformed.
std::optional<std::string> UnquoteValue(std::string_view raw) {
  std::string value;
  if (raw.empty()) return value;
  const char quote = raw.front();
  if (quote == '\'') {
    std::size_t close = raw.find('\'', 1);
    if (close == std::string_view::npos) return std::nullopt;
    if (!TrimTrailingBlanks(raw.substr(close + 1)).empty()) return std::nullopt;
    // Between single quotes a backslash has no special meaning, so the content is copied as it
    // stands.
    return std::string(raw.substr(1, close - 1));
  }
  if (quote == '"') {
    for (std::size_t i = 1; i < raw.size(); ++i) {
      const char c = raw[i];
      if (c == '"') {
        if (!TrimTrailingBlanks(raw.substr(i + 1)).empty()) return std::nullopt;
        return value;
      }
      // Taking the escaped character together with its backslash keeps \" from being mistaken for
      // the closing quote.
      if (c == '\\' && i + 1 < raw.size()) {
        const char next = raw[i + 1];
        // Inside double quotes the shell keeps the backslash before any other character.
        if (next != '"' && next != '\\' && next != '$' && next != '`') value.push_back('\\');
        value.push_back(next);
        ++i;
        continue;
      }
      value.push_back(c);
    }
    // The text ran out before a closing quote.
    return std::nullopt;
  }
  std::string_view bare = TrimTrailingBlanks(raw);
  for (std::size_t i = 0; i < bare.size(); ++i) {
    if (bare[i] == '\\' && i + 1 < bare.size()) ++i;
    value.push_back(bare[i]);
  }
  return value;
}

}  // namespace

std::optional<std::string> DeviceInfo::PrettyName(std::string_view osRelease) {
  constexpr std::string_view kKey = "PRETTY_NAME=";
  std::optional<std::string> found;
  while (!osRelease.empty()) {
    std::size_t newline = osRelease.find('\n');
    // On a last line without a newline the count is npos, and substr then takes all that is left.
    std::string_view line = osRelease.substr(0, newline);
    osRelease = newline == std::string_view::npos ? std::string_view() : osRelease.substr(newline + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) continue;
    line.remove_prefix(start);
    if (!line.starts_with(kKey)) continue;
    std::optional<std::string> value = UnquoteValue(line.substr(kKey.size()));
    // A malformed or empty assignment does not displace a good one found earlier.
    if (value && !value->empty()) found = std::move(value);
  }
  return found;
}

std::string DeviceInfo::KernelName() {
  utsname names{};
  if (uname(&names) != 0) return "unknown";
  return std::string(names.sysname) + " " + names.release;
}

std::string DeviceInfo::ModelFrom(const std::filesystem::path& osReleasePath) {
  std::ifstream file(osReleasePath, std::ios::binary);
  if (file) {
    std::string text(kMaxOsReleaseBytes, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read in a failed state, yet gcount still tells how
    // many bytes arrived; without the cut the text would carry trailing zero bytes.
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (std::optional<std::string> name = PrettyName(text)) return *name;
  }
  return KernelName();
}

std::string DeviceInfo::Model() {
  return ModelFrom("/etc/os-release");
}

}  // namespace platform

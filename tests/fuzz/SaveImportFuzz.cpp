// libFuzzer target: `save import` on an arbitrary FILE, from reading the file to the verdict on its
// text. A text is taken only when it decodes into records the inspector finds nothing wrong with,
// and the text kept for the store checks the same way again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/SaveImport.h"
#include "foundation/SaveInspector.h"
#include "foundation/SaveRecords.h"

namespace {

// One scratch file for the whole run, removed when the fuzzer exits.
const std::string& ScratchFile() {
  static const std::string path = [] {
    char name[] = "/tmp/brickvale-save-import-fuzz-XXXXXX";
    const int descriptor = ::mkstemp(name);
    if (descriptor < 0) std::abort();
    ::close(descriptor);
    std::atexit([] { std::remove(ScratchFile().c_str()); });
    return std::string(name);
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using brickvale::SaveImport;
  std::FILE* file = std::fopen(ScratchFile().c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);

  std::string text;
  std::string error;
  if (!SaveImport::ReadFile(ScratchFile(), text, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  if (text.size() != size) __builtin_trap();
  const SaveImport::Checked checked = SaveImport::Check(text);
  if (!checked.Ok()) return 0;
  const brickvale::SaveManager::DecodeResult decoded = brickvale::SaveRecords::Decode(checked.text);
  if (!decoded.Ok() || !decoded.skipped.empty() || decoded.objects.size() != checked.records)
    __builtin_trap();
  if (!brickvale::SaveInspector::Inspect(decoded.objects).problems.empty()) __builtin_trap();
  const SaveImport::Checked again = SaveImport::Check(checked.text);
  if (!again.Ok() || again.text != checked.text) __builtin_trap();
  return 0;
}

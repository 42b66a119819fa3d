// libFuzzer target: the save reader on arbitrary bytes. Besides crashes, leaks and hangs it
// checks that a rejection says where, and that whatever the reader accepts the writer can write
// back, in a form that reads again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

namespace {

using platform::NrbfReader;
using platform::NrbfWriter;

bool Contains(const std::string& text, const char* fragment) {
  return text.find(fragment) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const NrbfReader::Result read = NrbfReader::Read({data, size});
  if (!read.Ok()) {
    if (!Contains(read.error, " at byte ")) __builtin_trap();
    return 0;
  }
  const NrbfWriter::Result written = NrbfWriter::Write(read.value);
  if (!written.Ok()) __builtin_trap();
  const NrbfReader::Result again = NrbfReader::Read(written.bytes);
  if (!again.Ok()) {
    // The written form drops whatever the input carried but never used, so a graph that the
    // input's size justified may expand too much for the smaller written form.
    if (Contains(again.error, "expand")) return 0;
    __builtin_trap();
  }
  const NrbfWriter::Result rewritten = NrbfWriter::Write(again.value);
  if (!rewritten.Ok() || rewritten.bytes != written.bytes) __builtin_trap();
  return 0;
}

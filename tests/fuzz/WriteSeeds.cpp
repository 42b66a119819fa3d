// Writes the fuzzers' seed corpus with our own writer, so the seeds are real save blobs:
//   build/fuzz/tests/fuzz/fuzz_seed_writer tests/fuzz/corpus
// Run it again whenever the blob layout changes, and commit the result.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Base64.h"
#include "platform/NrbfWriter.h"
#include "platform/SaveSamples.h"

namespace {

using platform::NrbfValue;
using S = platform::SaveSamples;

// Binary mode keeps the bytes as they are, with no line-end conversion. If the file cannot be
// opened, the stream is in a failed state, the output does nothing and the result is false.
bool WriteFile(const std::filesystem::path& path, const std::string& contents) {
  std::ofstream out(path, std::ios::binary);
  out << contents;
  return static_cast<bool>(out);
}

// Gathers in one record the cases a typical save may lack: a negative integer, a very large
// double, text with a two-byte UTF-8 letter, a null member, and lists of strings, mixed objects
// and doubles. The string list has two nulls in a row and repeats "a".
NrbfValue EveryKindOfValue() {
  using Kind = platform::NrbfElementType::Kind;
  // Used twice below, as a member and as a list element.
  const NrbfValue pair = S::Record("KeyIntPair", {{"Key", S::Int(1)}, {"Value", S::Int(2)}});
  return S::Record(
      "Holder", {{"Flag", S::Flag(true)},
                 {"Count", S::Int(-7)},
                 {"Amount", S::Real(1.5e300)},
                 {"Name", S::Text("Z\xC3\xBCrich")},
                 {"When", S::Date(60)},
                 {"Pair", pair},
                 {"Boxed", S::Date(120), true},
                 {"Nothing", NrbfValue()},
                 {"Strings", NrbfValue::FromList({{Kind::String, "", ""},
                                                  {S::Text("a"), NrbfValue(), NrbfValue(), S::Text("a")}})},
                 {"Objects", NrbfValue::FromList(
                                 {{Kind::Object, "", ""}, {S::Int(1), S::Text("b"), pair, NrbfValue()}})},
                 {"Doubles", NrbfValue::FromList({{Kind::Double, "", ""}, {S::Real(0.25), S::Real(-2.0)}})}});
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path corpus = argv[1];
  // Directories that already exist are fine, so the tool can run again over an existing corpus.
  std::filesystem::create_directories(corpus / "nrbf");
  std::filesystem::create_directories(corpus / "base64");

  const std::pair<const char*, NrbfValue> blobs[] = {
      {"late-game", S::LateGame({})},
      {"small-save", S::LateGame({2, 1, 1, 1, 1, 1})},
      {"save-times", S::SaveTimes()},
      {"every-kind", EveryKindOfValue()},
  };
  // A file that cannot be written clears this, but the rest are still tried; the exit code reports
  // it at the end.
  bool ok = true;
  for (const auto& [name, value] : blobs) {
    const platform::NrbfWriter::Result written = platform::NrbfWriter::Write(value);
    // A value the writer refuses ends the run at once, since there are no bytes to store for
    // either corpus.
    if (!written.Ok()) {
      std::fprintf(stderr, "%s: %s\n", name, written.error.c_str());
      return 1;
    }
    // Each blob is stored in two forms: raw bytes for the save reader, and the same bytes as
    // Base64 text for the decoder.
    const std::string bytes(written.bytes.begin(), written.bytes.end());
    ok &= WriteFile(corpus / "nrbf" / (std::string(name) + ".nrbf"), bytes);
    ok &=
        WriteFile(corpus / "base64" / (std::string(name) + ".txt"), platform::Base64::Encode(written.bytes));
  }
  for (const char* text : {"", "Zg==", "Zm8=", "Zm9vYmFy"}) {
    ok &= WriteFile(corpus / "base64" / ("short-" + std::to_string(std::string_view(text).size()) + ".txt"),
                    text);
  }
  return ok ? 0 : 1;
}

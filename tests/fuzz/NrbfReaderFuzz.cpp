// libFuzzer target: the save reader on arbitrary bytes. Besides crashes, leaks and hangs it
// checks that a rejection says where, and that whatever the reader accepts the writer can write
// back, in a form that reads again to the same bytes. The in-place reader the game loads with
// (NrbfDocument) must refuse no less than the tree reader does and survive a walk over all it holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/NrbfDocument.h"
#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

namespace {

using platform::NrbfReader;
using platform::NrbfWriter;

bool Contains(const std::string& text, const char* fragment) {
  return text.find(fragment) != std::string::npos;
}

// Reads every accessor of every node down to a depth, within a budget of nodes: a reference graph
// may share objects widely, which views follow without copying.
void Walk(const platform::NrbfNode& node, int depth, size_t& budget) {
  using Kind = platform::NrbfNode::Kind;
  if (depth > 12 || budget == 0) return;
  --budget;
  switch (node.GetKind()) {
    case Kind::Boolean:
      static_cast<void>(node.AsBool());
      break;
    case Kind::Int32:
      static_cast<void>(node.AsInt32());
      break;
    case Kind::Double:
      static_cast<void>(node.AsDouble());
      break;
    case Kind::DateTime:
      static_cast<void>(node.AsDateTime());
      break;
    case Kind::String:
      static_cast<void>(node.AsString().size());
      break;
    case Kind::Class: {
      static_cast<void>(node.ClassName());
      for (const char* member : {"Name", "Data", "Tag", "value__", "Key", "_items"}) {
        // The look-up into a node the caller holds must find what the one that hands back a node does.
        platform::NrbfNode into = node;
        const bool found = node.Find(member, 1, into);
        const auto handed = node.Find(member, 1);
        if (found != handed.has_value()) __builtin_trap();
        if (handed) {
          if (into.GetKind() != handed->GetKind()) __builtin_trap();
          Walk(*handed, depth + 1, budget);
        }
      }
      break;
    }
    case Kind::List: {
      static_cast<void>(node.ElementClassName());
      platform::NrbfNode::Items items = node.Each();
      size_t count = 0;
      for (platform::NrbfNode item = node; items.Next(item); ++count) Walk(item, depth + 1, budget);
      if (count != node.ItemCount()) __builtin_trap();
      break;
    }
    default:
      static_cast<void>(node.ToValue());
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const platform::NrbfDocument::ParseResult parsed = platform::NrbfDocument::Parse({data, size});
  if (parsed.Ok()) {
    size_t budget = 4096;
    Walk(parsed.document->Root(), 0, budget);
  }
  const NrbfReader::Result read = NrbfReader::Read({data, size});
  if (!parsed.Ok() && read.Ok()) __builtin_trap();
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

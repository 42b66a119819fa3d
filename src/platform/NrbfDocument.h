#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/NrbfNode.h"

namespace platform {

// One MS-NRBF message, parsed into an index of where every record and value stands in the bytes:
// nothing is copied, and its nodes (NrbfNode) read straight from the bytes, which must outlive it.
// Parsing checks what NrbfReader checks of the stream itself: only the record kinds a save uses,
// every length and count against the bytes left, every reference to an object that is defined,
// nesting and shared references bounded (see NrbfReader).
class NrbfDocument {
 public:
  struct ParseResult {
    std::unique_ptr<NrbfDocument> document;
    std::string error;  // empty on success; otherwise what was wrong and at which byte offset
    bool Ok() const { return error.empty(); }
  };

  static ParseResult Parse(std::span<const uint8_t> bytes);
  ~NrbfDocument();
  NrbfDocument(const NrbfDocument&) = delete;
  NrbfDocument& operator=(const NrbfDocument&) = delete;

  // The root object: a class record or a list.
  NrbfNode Root() const;

  class Decoder;  // the parser, defined with the reader

 private:
  friend class NrbfNode;
  explicit NrbfDocument(std::unique_ptr<Decoder> decoder);
  std::unique_ptr<Decoder> _decoder;
};

}  // namespace platform

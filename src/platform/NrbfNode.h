#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/NrbfValue.h"

namespace platform {

class NrbfDocument;

// A read-only view of one value of an MS-NRBF message: of a parsed message (NrbfDocument), where it
// reads straight from the bytes without copying anything, or of a value tree (NrbfValue). Typed
// readers take a node, so the same code reads a save during play (from the document) and in the
// tools and tests (from a tree). A node must not outlive what it views.
//
// Lists and plain arrays both read as List; a System.Collections.Generic.List<T> shows its first
// _size items. The accessors require the matching kind, as NrbfValue's do.
class NrbfNode {
 public:
  using Kind = NrbfValue::Kind;

  NrbfNode(const NrbfValue& value)
      : _value(&value) {}  // NOLINT(google-explicit-constructor): a tree reads as a node

  Kind GetKind() const { return _value ? _value->GetKind() : _kind; }
  bool IsNull() const { return GetKind() == Kind::Null; }
  bool AsBool() const;
  int32_t AsInt32() const;
  double AsDouble() const;
  std::string_view AsString() const;
  DateTime AsDateTime() const;

  // A class record: its class name, and its first member of that name.
  std::string_view ClassName() const;
  std::optional<NrbfNode> Find(std::string_view member) const { return Find(member, 0); }
  // The same, looking first at the member in place `hint`: where a record's own layout puts it.
  std::optional<NrbfNode> Find(std::string_view member, size_t hint) const;

  // A list: its element type's class name (empty unless its elements are of a class), its number of
  // items, and its items in order.
  std::string_view ElementClassName() const;
  size_t ItemCount() const;
  class Items;
  Items Each() const;

  // The value as a tree, for what needs a copy of its own (log lines, conversions).
  NrbfValue ToValue() const;

 private:
  friend class NrbfDocument;
  NrbfNode() = default;

  const NrbfValue* _value = nullptr;        // a tree's node
  const NrbfDocument* _document = nullptr;  // a document's node:
  Kind _kind = Kind::Null;                  //   what it is
  uint8_t _raw = 0;                         //   how the value stands in the stream
  uint8_t _primitive = 0;                   //   its primitive type, for the ones the save never writes
  uint32_t _object = 0;                     //   the object it is, for strings, records and arrays
  int64_t _payload = 0;                     //   a primitive's bits
  int64_t _limit = -1;                      //   a list: how many of its array's items it holds
  bool _plainArray = false;                 //   a list that is a plain array
};

// A list's items, one after the other.
class NrbfNode::Items {
 public:
  // The next item into `item`; false after the last.
  bool Next(NrbfNode& item);

 private:
  friend class NrbfNode;
  friend class NrbfDocument;
  explicit Items(const NrbfNode& list) : _list(list) {}

  NrbfNode _list;
  size_t _done = 0;        // items handed out
  uint32_t _value = 0;     // document: the next stored value of the array
  int64_t _nullsLeft = 0;  // document: what remains of a run of nulls
};

}  // namespace platform

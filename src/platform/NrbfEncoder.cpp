/*
 * Appends records to one byte buffer while handing out object ids in the order .NET would. A
 * record's writer may schedule further objects, which join a queue that Finish drains, so a chain
 * of scheduled objects does not deepen the call stack. Libraries, layouts and strings already
 * written are remembered per encoder, and _lastLookup decides whether a repeated look-up uses up
 * an id. One encoder makes one message.
 */
#include "platform/NrbfEncoder.h"

#include <bit>

namespace platform {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

NrbfEncoder::NrbfEncoder(std::string_view libraryName, size_t expectedBytes) : _library(libraryName) {
  _out.reserve(expectedBytes);
  _strings.reserve(64);
  _pending.reserve(64);
}

void NrbfEncoder::Header() {
  Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
  Int32(NewId());
  Int32(nrbf::kNoHeaders);
  Int32(nrbf::kMajorVersion);
  Int32(nrbf::kMinorVersion);
}

std::vector<uint8_t> NrbfEncoder::Finish() {
  // Indexes, not iterators: writing one may schedule more.
  while (_nextPending < _pending.size()) {
    // A copy, because next.write may schedule more and so move the elements of _pending.
    const Pending next = _pending[_nextPending++];
    next.write(*this, next.object, next.id);
  }
  Byte(static_cast<uint8_t>(RecordType::MessageEnd));
  // Gives the buffer away, so an encoder serves for one Finish.
  return std::move(_out);
}

int32_t NrbfEncoder::Library(std::string_view name) {
  if (name.empty()) name = _library;
  for (const auto& [known, id] : _libraries) {
    if (known == name) return id;
  }
  const int32_t id = NewId();
  _lastLookup = &_libraries;  // a look-up of an object no value refers to
  _libraries.emplace_back(std::string(name), id);
  Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
  Int32(id);
  Text(name);
  return id;
}

void NrbfEncoder::ClassRecord(const NrbfLayout& layout, int32_t id) {
  for (const auto& [known, firstId] : _layouts) {
    if (known == &layout) {
      Byte(static_cast<uint8_t>(RecordType::ClassWithId));
      Int32(id);
      Int32(firstId);
      return;
    }
  }
  // Kept with its sign: a struct first written in place under -7 is named as -7 by later
  // ClassWithId records.
  _layouts.emplace_back(&layout, id);
  // Libraries go out before the record that names them: its own first, then its members'.
  const int32_t libraryId = layout.systemClass ? 0 : Library(layout.libraryName);
  int32_t memberLibraries[16];
  std::vector<int32_t> moreLibraries;
  int32_t* memberLibrary = memberLibraries;
  if (layout.types.size() > std::size(memberLibraries)) {
    moreLibraries.resize(layout.types.size());
    memberLibrary = moreLibraries.data();
  }
  for (size_t i = 0; i < layout.types.size(); ++i) {
    memberLibrary[i] = layout.types[i].type == BinaryType::Class ? Library(layout.types[i].libraryName) : 0;
  }
  Byte(static_cast<uint8_t>(layout.systemClass ? RecordType::SystemClassWithMembersAndTypes
                                               : RecordType::ClassWithMembersAndTypes));
  Int32(id);
  Text(layout.className);
  Int32(static_cast<int32_t>(layout.names.size()));
  for (std::string_view name : layout.names) Text(name);
  for (const NrbfMemberType& type : layout.types) Byte(static_cast<uint8_t>(type.type));
  // The format wants all the type bytes before the details some of them need, hence a second pass
  // over the same types.
  for (size_t i = 0; i < layout.types.size(); ++i) {
    const NrbfMemberType& type = layout.types[i];
    switch (type.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        Byte(static_cast<uint8_t>(type.primitive));
        break;
      case BinaryType::SystemClass:
        Text(type.className);
        break;
      case BinaryType::Class:
        Text(type.className);
        Int32(memberLibrary[i]);
        break;
      default:
        break;
    }
  }
  if (!layout.systemClass) Int32(libraryId);
}

int32_t NrbfEncoder::Schedule(WriteFn write, const void* object) {
  const int32_t id = NewId();
  _lastLookup = object;
  _pending.push_back(Pending{write, object, id});
  return id;
}

void NrbfEncoder::SharedEmptyArray(const void* key, WriteFn write, const void* object) {
  for (const auto& [known, id] : _sharedArrays) {
    if (known != key) continue;
    // A repeat uses up an id unless this key was the last look-up; leaving that out would shift
    // the ids of the objects that follow.
    if (_lastLookup != key) NewId();
    _lastLookup = key;
    Reference(id);
    return;
  }
  const int32_t id = Schedule(write, object);
  // Schedule noted the object; the key must replace it, since repeats are recognised by key.
  _lastLookup = key;
  _sharedArrays.emplace_back(key, id);
  Reference(id);
}

void NrbfEncoder::Reference(int32_t id) {
  Byte(static_cast<uint8_t>(RecordType::MemberReference));
  Int32(id);
}

void NrbfEncoder::Null() {
  Byte(static_cast<uint8_t>(RecordType::ObjectNull));
}

// Needs a count of at least 1, as the reader refuses an empty run. One null takes 1 byte, 255 take
// 2, and 256 take 5, with a four-byte count.
void NrbfEncoder::Nulls(size_t count) {
  if (count == 1) {
    Null();
  } else if (count < 256) {
    Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
    Byte(static_cast<uint8_t>(count));
  } else {
    Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
    Int32(static_cast<int32_t>(count));
  }
}

void NrbfEncoder::String(std::string_view text) {
  const auto known = _strings.find(text);
  // An entry's address stands for the string; unordered_map keeps that address when it rehashes,
  // so the comparison holds as the map grows.
  if (known != _strings.end() && _lastLookup == &*known) {
    Reference(known->second);
    return;
  }
  // Taken before it is known whether the text is new. If "a" has id 5 and another object took 6,
  // meeting "a" again uses up 7, refers to 5, and the next object gets 8.
  const int32_t id = NewId();
  const auto [found, fresh] = _strings.try_emplace(text, id);
  _lastLookup = &*found;
  if (!fresh) {
    Reference(found->second);
    return;
  }
  Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
  Int32(found->second);
  Text(text);
}

void NrbfEncoder::Double(double value) {
  Uint64(std::bit_cast<uint64_t>(value));
}

void NrbfEncoder::ClassArray(int32_t id, std::string_view className, std::string_view libraryName,
                             int32_t length) {
  // Must come first: it may write a BinaryLibrary record, which would otherwise land in the middle
  // of this one.
  const int32_t libraryId = Library(libraryName);
  Byte(static_cast<uint8_t>(RecordType::BinaryArray));
  Int32(id);
  Byte(nrbf::kBinaryArraySingle);
  Int32(1);  // rank
  Int32(length);
  Byte(static_cast<uint8_t>(BinaryType::Class));
  Text(className);
  Int32(libraryId);
}

void NrbfEncoder::StringArray(int32_t id, int32_t length) {
  Byte(static_cast<uint8_t>(RecordType::ArraySingleString));
  Int32(id);
  Int32(length);
}

void NrbfEncoder::ObjectArray(int32_t id, int32_t length) {
  Byte(static_cast<uint8_t>(RecordType::ArraySingleObject));
  Int32(id);
  Int32(length);
}

void NrbfEncoder::PrimitiveArray(int32_t id, PrimitiveType type, int32_t length) {
  Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
  Int32(id);
  Int32(length);
  Byte(static_cast<uint8_t>(type));
}

void NrbfEncoder::Uint16(uint16_t value) {
  const uint8_t bytes[2] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)};
  _out.insert(_out.end(), bytes, bytes + 2);
}

void NrbfEncoder::Uint32(uint32_t value) {
  uint8_t bytes[4];
  // Shifting puts the low byte first whatever the byte order of the machine.
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  _out.insert(_out.end(), bytes, bytes + 4);
}

void NrbfEncoder::Uint64(uint64_t value) {
  uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  _out.insert(_out.end(), bytes, bytes + 8);
}

// LengthPrefixedString: the UTF-8 length in 7-bit groups, low group first, then the bytes.
void NrbfEncoder::Text(std::string_view text) {
  // A length of 300 becomes AC 02: the low seven bits 2C with the continuation bit set, then 300
  // >> 7 = 2.
  auto length = static_cast<uint32_t>(text.size());
  while (length >= 0x80) {
    _out.push_back(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  _out.push_back(static_cast<uint8_t>(length));
  _out.insert(_out.end(), text.begin(), text.end());
}

void NrbfEncoder::Bytes(std::span<const uint8_t> bytes) {
  _out.insert(_out.end(), bytes.begin(), bytes.end());
}

}  // namespace platform

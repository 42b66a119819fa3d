/*
 * Turns the bytes of an MS-NRBF message into either a tree of values (Read) or an index that nodes
 * look into (NrbfDocument). Both begin with Decoder::Parse, one forward pass that notes each
 * object and its values, followed by checks of lists and references, which may point ahead in the
 * stream. The tree is then built by walking the index from the root under limits on values, text
 * and depth, while nodes resolve one value at a time. A problem on the way is thrown as ReadError
 * and becomes an error text or a null value before control returns to the caller.
 */
#include "platform/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/NrbfDocument.h"
#include "platform/NrbfFormat.h"

namespace platform {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using ElementKind = NrbfElementType::Kind;

// Carries a failure out of the nested parsing calls. Read and Parse turn it into an error text
// ending in "at byte N", and the decoder's ToValue turns it into a null value, so callers see no
// exception of this type.
struct ReadError {
  std::string message;
  size_t offset;
};

[[noreturn]] void Fail(std::string message, size_t offset) {
  throw ReadError{std::move(message), offset};
}

const char* RecordName(uint8_t type) {
  switch (static_cast<RecordType>(type)) {
    case RecordType::SerializedStreamHeader:
      return "SerializationHeader";
    case RecordType::ClassWithId:
      return "ClassWithId";
    case RecordType::SystemClassWithMembers:
      return "SystemClassWithMembers";
    case RecordType::ClassWithMembers:
      return "ClassWithMembers";
    case RecordType::SystemClassWithMembersAndTypes:
      return "SystemClassWithMembersAndTypes";
    case RecordType::ClassWithMembersAndTypes:
      return "ClassWithMembersAndTypes";
    case RecordType::BinaryObjectString:
      return "BinaryObjectString";
    case RecordType::BinaryArray:
      return "BinaryArray";
    case RecordType::MemberPrimitiveTyped:
      return "MemberPrimitiveTyped";
    case RecordType::MemberReference:
      return "MemberReference";
    case RecordType::ObjectNull:
      return "ObjectNull";
    case RecordType::MessageEnd:
      return "MessageEnd";
    case RecordType::BinaryLibrary:
      return "BinaryLibrary";
    case RecordType::ObjectNullMultiple256:
      return "ObjectNullMultiple256";
    case RecordType::ObjectNullMultiple:
      return "ObjectNullMultiple";
    case RecordType::ArraySinglePrimitive:
      return "ArraySinglePrimitive";
    case RecordType::ArraySingleObject:
      return "ArraySingleObject";
    case RecordType::ArraySingleString:
      return "ArraySingleString";
  }
  return nullptr;
}

// Tells a number the format does not know from a known record in the wrong place. A run of nulls
// in a class member gives "ObjectNullMultiple record (type 14) is not accepted for a class
// member".
[[noreturn]] void FailRecord(uint8_t type, size_t offset, const char* where) {
  const char* name = RecordName(type);
  if (name == nullptr) Fail("unknown record type " + std::to_string(type), offset);
  Fail(std::string(name) + " record (type " + std::to_string(type) + ") is not accepted " + where, offset);
}

// The fewest bytes a value of the type takes (a Char or a Decimal may take more).
size_t PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
    case PrimitiveType::Char:
    case PrimitiveType::Decimal:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    // Covers Double, Int64, UInt64, TimeSpan and DateTime. Null and String would land here too,
    // but CheckPrimitive refuses them before a size is asked for.
    default:
      return 8;
  }
}

using nrbf::PrimitiveName;

// A declared member or array element type. Names point into the bytes being read.
struct Declared {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
  std::string_view className;                      // SystemClass and Class
  int32_t libraryId = 0;                           // Class
};

const char* DeclaredName(BinaryType type) {
  switch (type) {
    case BinaryType::Primitive:
      return "primitive";
    case BinaryType::String:
      return "string";
    case BinaryType::Object:
      return "object";
    case BinaryType::SystemClass:
      return "system class";
    case BinaryType::Class:
      return "class";
    case BinaryType::ObjectArray:
      return "object array";
    case BinaryType::StringArray:
      return "string array";
    case BinaryType::PrimitiveArray:
      return "primitive array";
  }
  return "value";
}

struct Layout {
  bool isList = false;  // System.Collections.Generic.List`1, read as a list
  // A list's members _items and _size, where it has them (CheckLists sees that it does).
  uint32_t itemsAt = 0;
  uint32_t sizeAt = 0;
  std::string_view className;
  std::string_view libraryName;
  std::vector<std::string_view> names;
  std::vector<Declared> types;
};

// A value as it stands in the stream, before references are resolved.
struct Raw {
  enum class Kind : uint8_t { Null, NullRun, Boolean, Int32, Double, DateTime, Other, Reference, Object };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::Int32;  // Other
  uint32_t offset = 0;
  // bool, int32, double bits, ticks, referenced id, index into the objects, or the null count; for
  // Other the value's bits, or where its text starts (high half) and its length (low half)
  int64_t payload = 0;
};

struct StreamObject {
  enum class Kind : uint8_t { String, Class, Array };
  Kind kind = Kind::String;
  bool onPath = false;  // being built: reaching it again is a cycle
  uint32_t offset = 0;
  int32_t id = 0;
  uint32_t layout = 0;      // Class
  int32_t length = 0;       // Array
  Declared element;         // Array
  std::string_view text;    // String
  uint32_t firstValue = 0;  // class members or array elements: a run of _values
  // Counts stored entries, not items, since a run of nulls is one entry. An array of two strings
  // and then 8 nulls has length 10 but valueCount 3.
  uint32_t valueCount = 0;
};

// Ids to values: a save has a handful of libraries and layouts, found fastest by a look along a short
// list; a stream that defines many more (a hostile one) goes on in a hash map, so looking up stays
// cheap however many it defines.
template <typename T>
class IdMap {
 public:
  // False when the id is there already.
  bool Add(int32_t id, T value) {
    // The id is looked for in both stores, so a refused one keeps its first value and each id
    // stands in one store only.
    if (Find(id) != nullptr) return false;
    if (_few.size() < kFew) {
      _few.emplace_back(id, value);
    } else {
      _many.emplace(id, value);
    }
    return true;
  }
  // The pointer leads into the vector or the map, so use it before the next Add, which may move
  // the vector's elements.
  const T* Find(int32_t id) const {
    for (const auto& [known, value] : _few) {
      if (known == id) return &value;
    }
    if (_many.empty()) return nullptr;
    const auto found = _many.find(id);
    return found != _many.end() ? &found->second : nullptr;
  }

 private:
  static constexpr size_t kFew = 16;
  std::vector<std::pair<int32_t, T>> _few;
  std::unordered_map<int32_t, T> _many;
};

}  // namespace

class NrbfDocument::Decoder {
 public:
  // Sets the budgets from the input size. For 1000 bytes, building may make 2 * 1000 + 4096 = 6096
  // values and copy 4 * 1000 + 4096 = 8096 bytes of string text, and the id table gets 1000 / 4 +
  // 16 = 266 slots. The fixed parts leave room for small messages that share a lot.
  explicit Decoder(std::span<const uint8_t> bytes)
      : _bytes(bytes),
        _nodesLeft(2 * bytes.size() + 4096),
        _textLeft(4 * bytes.size() + 4096),
        _denseIds(std::min<size_t>(bytes.size() / 4, kMaxDenseIds) + 16, kNoObject) {
    // Room for what a save of this size usually holds; the vectors grow as the data proves more.
    _objects.reserve(std::min<size_t>(bytes.size() / 24, 4096));
    _values.reserve(std::min<size_t>(bytes.size() / 6, 16384));
  }

  // Reads the whole stream into the index; throws ReadError.
  void Parse() {
    // The header names the root by id before any object is defined, so the id can be looked up
    // only after all records are read.
    const int32_t rootId = Header();
    Records();
    const uint32_t* root = FindId(rootId);
    // Offset 1 is where the root id stands, right after the header's type byte.
    if (root == nullptr) Fail("the root object id " + std::to_string(rootId) + " is never defined", 1);
    if (_objects[*root].kind == StreamObject::Kind::String) {
      Fail("the root object is a string, not a class record or an array", _objects[*root].offset);
    }
    _root = *root;
    // Both checks wait for the end of the stream because a reference may name an object defined
    // later. Views rely on them: MakeNode and PartsOf dereference FindId's answer without testing
    // it.
    CheckLists();
    CheckReferences();
  }

  NrbfValue BuildRoot() {
    NrbfValue value;
    // The default Declared is an object, which accepts whatever the root is. The two ones are the
    // offset of the root id, for error texts, and the starting depth; -1 means no limit on items.
    BuildObject(_root, Declared{}, 1, 1, -1, value);
    return value;
  }

  // --- Views (NrbfNode) -------------------------------------------------------------------------

  NrbfNode RootNode() const { return ObjectNode(_root); }

  NrbfNode MakeNode(const Raw& raw) const {
    // References disappear here, so a caller of a node cannot tell an object written in place from
    // one referred to. FindId's answer is not null, since CheckReferences has seen each stored
    // reference.
    if (raw.kind == Raw::Kind::Reference) return ObjectNode(*FindId(raw.payload));
    if (raw.kind == Raw::Kind::Object) return ObjectNode(static_cast<uint32_t>(raw.payload));
    NrbfNode node;
    node._document = _document;
    node._raw = static_cast<uint8_t>(raw.kind);
    node._primitive = static_cast<uint8_t>(raw.primitive);
    node._payload = raw.payload;
    node._kind = KindOf(node);
    return node;
  }

  // A list record reads as a view of its array, as long as its _size.
  NrbfNode ObjectNode(uint32_t index) const {
    NrbfNode node;
    node._document = _document;
    node._raw = static_cast<uint8_t>(Raw::Kind::Object);
    node._object = index;
    const StreamObject& object = _objects[index];
    if (object.kind == StreamObject::Kind::Array) {
      node._limit = object.length;
      node._plainArray = true;
    } else if (object.kind == StreamObject::Kind::Class && _layouts[object.layout].isList) {
      const ListParts parts = PartsOf(object);
      // The node points at the items array rather than at the list record, so ItemCount, NextItem
      // and ElementClassName work alike for lists and plain arrays. The limit keeps out the spare
      // slots: with _size 3 and an array of 4, three items are shown.
      node._object = parts.array;
      node._limit = parts.size;
    }
    node._kind = KindOf(node);
    return node;
  }

  NrbfValue::Kind KindOf(const NrbfNode& node) const {
    switch (static_cast<Raw::Kind>(node._raw)) {
      case Raw::Kind::Boolean:
        return NrbfValue::Kind::Boolean;
      case Raw::Kind::Int32:
        return NrbfValue::Kind::Int32;
      case Raw::Kind::Double:
        return NrbfValue::Kind::Double;
      case Raw::Kind::DateTime:
        return NrbfValue::Kind::DateTime;
      case Raw::Kind::Other:
        return NrbfValue::Kind::OtherPrimitive;
      case Raw::Kind::Object:
        switch (_objects[node._object].kind) {
          case StreamObject::Kind::String:
            return NrbfValue::Kind::String;
          case StreamObject::Kind::Class:
            return NrbfValue::Kind::Class;
          case StreamObject::Kind::Array:
            return NrbfValue::Kind::List;
        }
        break;
      default:
        break;
    }
    return NrbfValue::Kind::Null;
  }

  std::string_view Text(const NrbfNode& node) const { return _objects[node._object].text; }
  std::string_view ClassName(const NrbfNode& node) const {
    return _layouts[_objects[node._object].layout].className;
  }

  std::optional<NrbfNode> Find(const NrbfNode& node, std::string_view member, size_t hint) const {
    const StreamObject& object = _objects[node._object];
    const Layout& layout = _layouts[object.layout];
    // Readers that ask for members in layout order pass the place as a hint and mostly save the
    // search. A wrong or too large hint costs nothing but the scan below.
    if (hint < layout.names.size() && layout.names[hint] == member) {
      return MakeNode(_values[object.firstValue + hint]);
    }
    for (size_t i = 0; i < layout.names.size(); ++i) {
      if (layout.names[i] == member) return MakeNode(_values[object.firstValue + i]);
    }
    return std::nullopt;
  }

  std::string_view ElementClassName(const NrbfNode& node) const {
    const Declared& element = _objects[node._object].element;
    // A system class element gives an empty name too, as only elements declared as Class carry one
    // here.
    return element.type == BinaryType::Class ? element.className : std::string_view();
  }

  bool NextItem(const NrbfNode& list, NrbfNode::Items& items, NrbfNode& item) const {
    // The limit is at most the array's length, and Array stores entries for exactly that many
    // items, so the look-up below stays inside the array's run of values.
    if (static_cast<int64_t>(items._done) >= list._limit) return false;
    ++items._done;
    if (items._nullsLeft > 0) {
      --items._nullsLeft;
      item = MakeNode(Raw{});
      return true;
    }
    const StreamObject& array = _objects[list._object];
    const Raw& raw = _values[array.firstValue + items._value++];
    if (raw.kind == Raw::Kind::NullRun) {
      // One null of the run is handed out now and the rest are owed. A run of 5 leaves 4, which
      // the next four calls pay out before _value's following entry is read. A list's limit may
      // end the walk in the middle of a run.
      items._nullsLeft = raw.payload - 1;
      item = MakeNode(Raw{});
      return true;
    }
    item = MakeNode(raw);
    return true;
  }

  NrbfValue ToValue(const NrbfNode& node) {
    try {
      const auto kind = static_cast<Raw::Kind>(node._raw);
      // Anything that is not an object sits whole in the node, so the Raw is put together again
      // and no entry of the index is needed.
      if (kind != Raw::Kind::Object) {
        Raw raw;
        raw.kind = kind;
        raw.primitive = static_cast<PrimitiveType>(node._primitive);
        raw.payload = node._payload;
        return IsPrimitive(raw) ? Primitive(raw) : NrbfValue();
      }
      NrbfValue value;
      BuildObject(node._object, Declared{}, 0, 1, node._limit, value);
      // BuildArray marks what it makes as a plain array. The node knows whether it came from a
      // list record, so its own flag takes over.
      if (value.GetKind() == NrbfValue::Kind::List) value.AsList().plainArray = node._plainArray;
      return value;
    } catch (const ReadError&) {
      // A value that cannot be built, for instance one with a reference cycle, comes back as a
      // null value instead of an exception.
      return NrbfValue();
    }
  }

  // Set by the NrbfDocument that takes the decoder over, and copied into the nodes made here. It
  // stays null when Read uses the decoder, which makes a tree and no nodes.
  const NrbfDocument* _document = nullptr;

 private:
  struct ListParts {
    uint32_t array = 0;
    int64_t size = 0;
  };

  // A list record's array and size, checked by CheckLists.
  ListParts PartsOf(const StreamObject& object) const {
    const Layout& layout = _layouts[object.layout];
    const Raw& itemsRaw = _values[object.firstValue + layout.itemsAt];
    const Raw& sizeRaw = _values[object.firstValue + layout.sizeAt];
    const uint32_t array = itemsRaw.kind == Raw::Kind::Object ? static_cast<uint32_t>(itemsRaw.payload)
                                                              : *FindId(itemsRaw.payload);
    return {array, sizeRaw.payload};
  }

  // Every list record has an array for its items and a size that fits it.
  void CheckLists() {
    // First the places of _items and _size are worked out once per layout, then each list record
    // is checked against them. A class may name its members in another order, so the places are
    // found by name.
    for (Layout& layout : _layouts) {
      if (!layout.isList) continue;
      const auto items = std::find(layout.names.begin(), layout.names.end(), nrbf::kListItems);
      const auto size = std::find(layout.names.begin(), layout.names.end(), nrbf::kListSize);
      if (items == layout.names.end() || size == layout.names.end()) continue;  // said below, with its record
      layout.itemsAt = static_cast<uint32_t>(items - layout.names.begin());
      layout.sizeAt = static_cast<uint32_t>(size - layout.names.begin());
    }
    for (const StreamObject& object : _objects) {
      if (object.kind != StreamObject::Kind::Class || !_layouts[object.layout].isList) continue;
      const Layout& layout = _layouts[object.layout];
      const auto items = layout.names.begin() + layout.itemsAt;
      const auto size = layout.names.begin() + layout.sizeAt;
      // A layout that lacks either name kept both places at 0. One name cannot equal both _items
      // and _size, so such a layout fails this test, and an empty one is caught before its names
      // are read.
      if (layout.names.empty() || *items != nrbf::kListItems || *size != nrbf::kListSize) {
        Fail("a list record without _items and _size", object.offset);
      }
      const Raw& sizeRaw = _values[object.firstValue + static_cast<size_t>(size - layout.names.begin())];
      if (sizeRaw.kind != Raw::Kind::Int32) Fail("a list whose _size is not an int32", object.offset);
      if (sizeRaw.payload < 0) Fail("negative list size " + std::to_string(sizeRaw.payload), sizeRaw.offset);
      const Raw& itemsRaw = _values[object.firstValue + static_cast<size_t>(items - layout.names.begin())];
      // The array may be referred to or named by its index in place; both cases end as a pointer
      // to an index. The pointer stays null when _items is a null or a primitive, which the next
      // check reports.
      const uint32_t* array = nullptr;
      uint32_t inPlace = 0;
      if (itemsRaw.kind == Raw::Kind::Object) {
        inPlace = static_cast<uint32_t>(itemsRaw.payload);
        array = &inPlace;
      } else if (itemsRaw.kind == Raw::Kind::Reference) {
        array = FindId(itemsRaw.payload);
        if (array == nullptr) {
          Fail("reference to object id " + std::to_string(itemsRaw.payload) + ", which is never defined",
               itemsRaw.offset);
        }
      }
      if (array == nullptr || _objects[*array].kind != StreamObject::Kind::Array) {
        Fail("a list whose _items is not an array", itemsRaw.offset);
      }
      // Without this bound a list's limit could pass the end of its array, and NextItem would run
      // on into the values of other objects.
      if (sizeRaw.payload > _objects[*array].length) {
        Fail("list size " + std::to_string(sizeRaw.payload) + " exceeds its array of " +
                 std::to_string(_objects[*array].length),
             sizeRaw.offset);
      }
    }
  }

  void CheckReferences() const {
    for (const Raw& raw : _values) {
      if (raw.kind == Raw::Kind::Reference && FindId(raw.payload) == nullptr) {
        Fail("reference to object id " + std::to_string(raw.payload) + ", which is never defined",
             raw.offset);
      }
    }
  }

 public:
 private:
  // --- Reading the stream ---------------------------------------------------------------------

  size_t Remaining() const { return _bytes.size() - _pos; }

  void Need(size_t count, const char* what) {
    // Compared with what is left rather than by adding to _pos, so a huge count cannot wrap
    // around. It holds because _pos never passes the end of the data.
    if (count > Remaining()) [[unlikely]]
      Truncated(count, what);
  }

  [[noreturn, gnu::noinline, gnu::cold]] void Truncated(size_t count, const char* what) {
    Fail(std::string("truncated ") + what + ": " + std::to_string(count) + " bytes needed, " +
             std::to_string(Remaining()) + " left",
         _pos);
  }

  uint8_t U8(const char* what) {
    Need(1, what);
    return _bytes[_pos++];
  }

  int32_t I32(const char* what) {
    Need(4, what);
    uint32_t value = 0;
    // Put together byte by byte, low byte first, so the result depends on neither the machine's
    // byte order nor the alignment of the data.
    for (int i = 0; i < 4; ++i) value |= uint32_t{_bytes[_pos + i]} << (8 * i);
    _pos += 4;
    return static_cast<int32_t>(value);
  }

  uint16_t U16(const char* what) {
    Need(2, what);
    const auto value = static_cast<uint16_t>(_bytes[_pos] | (_bytes[_pos + 1] << 8));
    _pos += 2;
    return value;
  }

  uint64_t U64(const char* what) {
    Need(8, what);
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value |= uint64_t{_bytes[_pos + i]} << (8 * i);
    _pos += 8;
    return value;
  }

  // Looks without moving on, so that the method handling the record can note where it starts. At
  // the end of the data the error reads "truncated message: MessageEnd is missing: 1 bytes needed,
  // 0 left" when called from Records.
  uint8_t Peek(const char* what) {
    Need(1, what);
    return _bytes[_pos];
  }

  // LengthPrefixedString: a length of up to 31 bits in 7-bit groups, then that many UTF-8 bytes.
  std::string_view Text(const char* what) {
    const size_t start = _pos;
    uint32_t length = 0;
    // The bytes AC 02 give 0x2C + (2 << 7) = 300. Four groups carry 28 bits and the fifth may add
    // 3 more, so its byte is at most 07. That limit also refuses a continuation bit there, so the
    // loop ends after five bytes at the latest.
    for (int group = 0;; ++group) {
      const uint8_t byte = U8(what);
      if (group == 4 && byte > 0x07)
        Fail(std::string("the length of ") + what + " does not fit 31 bits", start);
      length |= uint32_t{byte & 0x7Fu} << (7 * group);
      if ((byte & 0x80) == 0) break;
    }
    // Checked before the view is made, as the view points straight into the input and is read
    // later without another check.
    if (length > Remaining()) {
      Fail(std::string(what) + " of " + std::to_string(length) + " bytes runs past the end of the data (" +
               std::to_string(Remaining()) + " bytes left)",
           start);
    }
    const std::string_view text(reinterpret_cast<const char*>(_bytes.data() + _pos), length);
    _pos += length;
    return text;
  }

  // For names that must say something, such as classes and libraries. Member names are read with
  // Text and may be empty.
  std::string_view Name(const char* what) {
    const size_t start = _pos;
    const std::string_view name = Text(what);
    if (name.empty()) Fail(std::string("empty ") + what, start);
    return name;
  }

  // Refuses a count the rest of the data cannot hold, before memory is set aside for it.
  // bytesPerItem is the least one item takes; array lengths pass 0, since a few bytes can stand
  // for a long run of nulls, and so get only the check for negative numbers.
  int32_t Count(const char* what, size_t bytesPerItem) {
    const size_t start = _pos;
    const int32_t count = I32(what);
    if (count < 0) Fail(std::string("negative ") + what + " " + std::to_string(count), start);
    if (static_cast<uint64_t>(count) * bytesPerItem > Remaining()) {
      Fail(std::string(what) + " " + std::to_string(count) + " is more than the " +
               std::to_string(Remaining()) + " bytes left can hold",
           start);
    }
    return count;
  }

  int32_t Header() {
    const uint8_t type = U8("header");
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
      Fail("not an NRBF message: it starts with record type " + std::to_string(type) + ", not the header", 0);
    }
    const int32_t rootId = I32("header");
    I32("header");  // header id: the message carries no headers we use
    const size_t versionAt = _pos;
    const int32_t major = I32("header");
    const int32_t minor = I32("header");
    if (major != nrbf::kMajorVersion || minor != nrbf::kMinorVersion) {
      Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor), versionAt);
    }
    return rootId;
  }

  void Records() {
    while (true) {
      const size_t start = _pos;
      const uint8_t type = Peek("message: MessageEnd is missing");
      switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryLibrary:
          Library();
          break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
          // Depth 1 is a record that stands between objects; records nested in place count up from
          // there.
          Class(1);
          break;
        case RecordType::BinaryObjectString:
          StringObject();
          break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          Array();
          break;
        case RecordType::MessageEnd:
          ++_pos;
          // The end record must also be the end of the data, so a message followed by other bytes
          // is refused rather than read in part.
          if (_pos != _bytes.size())
            Fail(std::to_string(Remaining()) + " bytes of data after MessageEnd", _pos);
          return;
        default:
          FailRecord(type, start, "between objects");
      }
    }
  }

  void Library() {
    // The type byte has been seen by a Peek, so it is stepped over without another check. The same
    // holds for Class, StringObject and Array.
    const size_t start = _pos++;
    const int32_t id = I32("BinaryLibrary");
    if (id <= 0) Fail("library id " + std::to_string(id) + " is not positive", start);
    if (!_libraries.Add(id, Name("library name"))) {
      Fail("library id " + std::to_string(id) + " is defined twice", start);
    }
  }

  uint32_t AddObject(const StreamObject& object) {
    // Zero belongs to no object. Negative ids are let through, because value types written in
    // place carry them, but a MemberReference cannot name one, as Value wants a positive id.
    if (object.id == 0) Fail("object id 0", object.offset);
    const auto index = static_cast<uint32_t>(_objects.size());
    bool fresh = false;
    // A stream of 4000 bytes has 1016 slots, so ids 1 to 1015 are found by index, while id 1016, a
    // huge id or a negative one goes to the map. FindId must split the ids in the same way, or
    // objects would be stored in one place and sought in the other.
    if (object.id > 0 && static_cast<size_t>(object.id) < _denseIds.size()) {
      uint32_t& slot = _denseIds[static_cast<size_t>(object.id)];
      fresh = slot == kNoObject;
      if (fresh) slot = index;
    } else {
      fresh = _sparseIds.emplace(object.id, index).second;
    }
    if (!fresh) Fail("object id " + std::to_string(object.id) + " is defined twice", object.offset);
    // Index and vector grow together: the index noted above is the place this push gives the
    // object. The duplicate check comes first, so a refused object is not added.
    _objects.push_back(object);
    return index;
  }

  // Writers number objects from 1 up and every record takes at least five bytes, so the ids of a
  // well-formed stream fit a table a quarter of its size; any others go to a map.
  const uint32_t* FindId(int64_t id) const {
    if (id > 0 && static_cast<size_t>(id) < _denseIds.size()) {
      const uint32_t& slot = _denseIds[static_cast<size_t>(id)];
      return slot != kNoObject ? &slot : nullptr;
    }
    const auto found = _sparseIds.find(static_cast<int32_t>(id));
    return found != _sparseIds.end() ? &found->second : nullptr;
  }

  // Every primitive type of the format stands for a value; Null and String are names, not values.
  void CheckPrimitive(PrimitiveType type, size_t offset) {
    // An unknown number has no name, which is how it is told apart here, so a value read from the
    // stream must pass this test before it is used as a PrimitiveType.
    const char* name = PrimitiveName(type);
    if (name == nullptr) Fail("unknown primitive type " + std::to_string(static_cast<int>(type)), offset);
    if (type == PrimitiveType::Null || type == PrimitiveType::String) {
      Fail(std::string("primitive type ") + name + " is not accepted", offset);
    }
  }

  PrimitiveType Primitive() {
    const size_t start = _pos;
    const auto type = static_cast<PrimitiveType>(U8("primitive type"));
    CheckPrimitive(type, start);
    return type;
  }

  // BinaryTypeEnums for `count` members, then the additional information each one needs.
  std::vector<Declared> MemberTypes(int32_t count) {
    // Covers one type byte per member, which is why the first loop reads _bytes directly. It also
    // keeps a large count from making a vector the data could not fill.
    Need(static_cast<size_t>(count), "member types");
    std::vector<Declared> types(static_cast<size_t>(count));
    for (Declared& declared : types) {
      const uint8_t type = _bytes[_pos];
      if (type > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        Fail("unknown member type " + std::to_string(type), _pos);
      }
      declared.type = static_cast<BinaryType>(type);
      ++_pos;
    }
    // The stream holds all the type bytes first and then the details, so a second pass is needed.
    // For a string, an Int32 and a class the details are one primitive type byte, then a class
    // name and a library id.
    for (Declared& declared : types) {
      switch (declared.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
          declared.primitive = Primitive();
          break;
        case BinaryType::SystemClass:
          declared.className = Name("class name");
          break;
        case BinaryType::Class: {
          declared.className = Name("class name");
          const size_t at = _pos;
          declared.libraryId = I32("library id");
          // The library must have been read already, so its BinaryLibrary record has to stand
          // before the class record or array that names it. ElementType later dereferences this
          // look-up without a test.
          if (_libraries.Find(declared.libraryId) == nullptr) {
            Fail("library id " + std::to_string(declared.libraryId) + " is never defined", at);
          }
          break;
        }
        default:
          break;
      }
    }
    return types;
  }

  // Reads a class record and its member values, and returns its index in _objects. A full record
  // states a new layout; ClassWithId borrows the one stated under an earlier object's id. Members
  // that are records in place come back here through Value.
  uint32_t Class(int depth) {
    const size_t start = _pos;
    const uint8_t type = _bytes[_pos++];
    // Class and Value call each other for records nested in place, so this limit also bounds the
    // call stack.
    if (depth > NrbfReader::kMaxDepth) {
      Fail("objects nested deeper than " + std::to_string(NrbfReader::kMaxDepth) + " levels", start);
    }
    StreamObject object;
    object.kind = StreamObject::Kind::Class;
    object.offset = static_cast<uint32_t>(start);
    object.id = I32("class record");
    if (type == static_cast<uint8_t>(RecordType::ClassWithId)) {
      const int32_t metadataId = I32("ClassWithId");
      const uint32_t* found = _layoutIds.Find(metadataId);
      if (found == nullptr) {
        Fail("ClassWithId refers to metadata id " + std::to_string(metadataId) +
                 ", which no class record defined",
             start);
      }
      object.layout = *found;
    } else {
      Layout layout;
      layout.className = Name("class name");
      // Only the start of the name is compared, because the element type follows it in brackets,
      // so lists of every element type match.
      layout.isList = layout.className.starts_with(nrbf::kListClassPrefix);
      const int32_t count = Count("member count", 1);
      layout.names.reserve(static_cast<size_t>(count));
      for (int32_t i = 0; i < count; ++i) layout.names.push_back(Text("member name"));
      layout.types = MemberTypes(count);
      if (type == static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes)) {
        const size_t at = _pos;
        const int32_t libraryId = I32("library id");
        const std::string_view* library = _libraries.Find(libraryId);
        if (library == nullptr) Fail("library id " + std::to_string(libraryId) + " is never defined", at);
        layout.libraryName = *library;
      } else {
        layout.libraryName = nrbf::kSystemLibrary;
      }
      object.layout = static_cast<uint32_t>(_layouts.size());
      _layouts.push_back(std::move(layout));
    }
    // Done before the members are read, so that a nested record of the same class can already
    // refer to this layout. Add's answer is not needed: an id used twice is refused by AddObject
    // just below.
    if (type != static_cast<uint8_t>(RecordType::ClassWithId)) _layoutIds.Add(object.id, object.layout);
    // The members take the next places of _values; records nested in them come after.
    const size_t memberCount = _layouts[object.layout].types.size();
    // Member i must end up at firstValue + i, which is how Find and BuildRecord reach it. If a
    // record has 3 members and its first holds a nested record of 2, the outer ones take places 0
    // to 2 and the nested ones 3 and 4.
    object.firstValue = static_cast<uint32_t>(_values.size());
    object.valueCount = static_cast<uint32_t>(memberCount);
    _values.resize(_values.size() + memberCount);
    const uint32_t index = AddObject(object);
    for (size_t i = 0; i < memberCount; ++i) {
      // Copied, and the layout found again each time: a nested record may add a layout, which can
      // move them all.
      const Declared declared = _layouts[object.layout].types[i];
      const Raw raw = Value(declared, depth, false);
      // Stored through the index only after Value has returned, since nested records may have made
      // _values grow and move.
      _values[object.firstValue + i] = raw;
    }
    return index;
  }

  void StringObject() {
    StreamObject object;
    object.offset = static_cast<uint32_t>(_pos++);
    object.id = I32("BinaryObjectString");
    object.text = Text("string");
    AddObject(object);
  }

  // Reads a bare value whose type is known from a declaration or from the byte before it. The four
  // types with a kind of their own get it, and the others are kept as Other together with their
  // type.
  Raw PrimitiveValue(PrimitiveType type) {
    Raw raw;
    raw.offset = static_cast<uint32_t>(_pos);
    switch (type) {
      case PrimitiveType::Boolean: {
        const uint8_t byte = U8("bool");
        // Other bytes are refused rather than taken as true, because writing the value again could
        // not give the same byte back.
        if (byte > 1) Fail("bool byte " + std::to_string(byte) + " is neither 0 nor 1", raw.offset);
        raw.kind = Raw::Kind::Boolean;
        raw.payload = byte;
        break;
      }
      case PrimitiveType::Int32:
        raw.kind = Raw::Kind::Int32;
        raw.payload = I32("int32");
        break;
      case PrimitiveType::Double:
        raw.kind = Raw::Kind::Double;
        raw.payload = static_cast<int64_t>(U64("double"));
        break;
      case PrimitiveType::DateTime: {
        const uint64_t binary = U64("date-time");
        const std::optional<DateTime> date = DateTime::FromBinary(binary);
        // Checked while the offset is known. AsDateTime and Primitive later dereference what
        // FromTicks gives for these ticks without a test.
        if (!date) Fail("date-time ticks lie past the year 9999", raw.offset);
        raw.kind = Raw::Kind::DateTime;
        raw.payload = date->Ticks();
        break;
      }
      default:
        raw.kind = Raw::Kind::Other;
        raw.primitive = type;
        raw.payload = OtherPrimitive(type);
        break;
    }
    return raw;
  }

  // The primitives the save never writes, kept for showing and writing again.
  int64_t OtherPrimitive(PrimitiveType type) {
    switch (type) {
      case PrimitiveType::Byte:
        return U8("byte");
      case PrimitiveType::SByte:
        // The sign is carried into the 64 bits, so the byte FF is kept as -1. Int16 is treated
        // alike, while the unsigned types fill up with zeros.
        return static_cast<int8_t>(U8("sbyte"));
      case PrimitiveType::Int16:
        return static_cast<int16_t>(U16("int16"));
      case PrimitiveType::UInt16:
        return U16("uint16");
      case PrimitiveType::UInt32:
        return static_cast<uint32_t>(I32("uint32"));
      case PrimitiveType::Single:
        // Holds the float's bits, not its value. The step through uint32_t keeps I32's sign from
        // filling the upper half when the top bit is set.
        return static_cast<uint32_t>(I32("single"));
      case PrimitiveType::Char: {
        const size_t start = _pos;
        const uint8_t lead = U8("char");
        // The lead byte tells the length: E2 matches the pattern of three, so E2 82 AC is read as
        // one char. A stray continuation byte such as 82 matches none and gives 0.
        const size_t length = lead < 0x80             ? 1
                              : (lead & 0xE0) == 0xC0 ? 2
                              : (lead & 0xF0) == 0xE0 ? 3
                              : (lead & 0xF8) == 0xF0 ? 4
                                                      : 0;
        if (length == 0) Fail("a char that is not UTF-8", start);
        Need(length - 1, "char");
        for (size_t i = 1; i < length; ++i) {
          if ((_bytes[_pos] & 0xC0) != 0x80) Fail("a char that is not UTF-8", start);
          ++_pos;
        }
        // The text stays in the input, and only its place is packed here: a three-byte char at
        // offset 40 gives 40 << 32 with 3 in the low half. Primitive unpacks it again. Both halves
        // fit because the input is kept under 2 GiB.
        return static_cast<int64_t>((uint64_t{start} << 32) | length);
      }
      case PrimitiveType::Decimal: {
        const std::string_view text = Text("decimal");
        // Measured from the view, so it points at the digits and not at the length in front of
        // them.
        const auto start = static_cast<uint64_t>(text.data() - reinterpret_cast<const char*>(_bytes.data()));
        return static_cast<int64_t>((start << 32) | text.size());
      }
      default:  // Int64, UInt64, TimeSpan
        return static_cast<int64_t>(U64("int64"));
    }
  }

  // One member value or array item of the declared type. Runs of nulls only stand in arrays.
  Raw Value(const Declared& declared, int depth, bool inArray) {
    // Values of a declared primitive type have no record byte in front, so this must come before
    // any look at a record type.
    if (declared.type == BinaryType::Primitive) return PrimitiveValue(declared.primitive);
    while (Peek("value") == static_cast<uint8_t>(RecordType::BinaryLibrary)) Library();
    Raw raw;
    raw.offset = static_cast<uint32_t>(_pos);
    // Read without a check, since the Peek that ended the search for library records has just
    // found a byte here.
    const uint8_t type = _bytes[_pos];
    switch (static_cast<RecordType>(type)) {
      case RecordType::ObjectNull:
        ++_pos;
        break;
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        // A member has room for one value, so only an array can take a run. Were it let through,
        // the members after it would be read from the wrong places.
        if (!inArray) FailRecord(type, raw.offset, "for a class member");
        ++_pos;
        const int64_t count = type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)
                                  ? int64_t{U8("ObjectNullMultiple256")}
                                  : int64_t{I32("ObjectNullMultiple")};
        // Array moves on by this count, so zero would make no progress and a negative count would
        // become a huge number when made unsigned.
        if (count <= 0) Fail("a run of " + std::to_string(count) + " nulls", raw.offset);
        raw.kind = Raw::Kind::NullRun;
        raw.payload = count;
        break;
      }
      case RecordType::MemberReference: {
        ++_pos;
        const int32_t id = I32("MemberReference");
        if (id <= 0)
          Fail("reference to object id " + std::to_string(id) + ", which is not positive", raw.offset);
        // Only the id is kept. The object may come later in the stream, so whether it exists is
        // left to CheckReferences.
        raw.kind = Raw::Kind::Reference;
        raw.payload = id;
        break;
      }
      case RecordType::BinaryObjectString:
        StringObject();
        raw.kind = Raw::Kind::Object;
        // StringObject adds exactly one object, so the last index is the string just read.
        raw.payload = static_cast<int64_t>(_objects.size() - 1);
        break;
      case RecordType::MemberPrimitiveTyped: {
        // The stream states a type next to the value only where the declaration leaves it open.
        if (declared.type != BinaryType::Object) {
          Fail(std::string("a typed primitive where a ") + DeclaredName(declared.type) + " is declared",
               raw.offset);
        }
        ++_pos;
        // PrimitiveValue returns a new Raw whose offset is that of the value itself. The saved one
        // is put back so that later errors point at the start of the record.
        const uint32_t offset = raw.offset;
        raw = PrimitiveValue(Primitive());
        raw.offset = offset;
        break;
      }
      case RecordType::ClassWithId:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        raw.kind = Raw::Kind::Object;
        raw.payload = Class(depth + 1);
        break;
      default:
        // Arrays end up here as well: they are accepted only between objects, so a member or item
        // that is an array must refer to it by id.
        FailRecord(type, raw.offset, inArray ? "as an array item" : "as a member value");
    }
    return raw;
  }

  void Array() {
    const size_t start = _pos;
    const auto type = static_cast<RecordType>(_bytes[_pos++]);
    StreamObject object;
    object.kind = StreamObject::Kind::Array;
    object.offset = static_cast<uint32_t>(start);
    object.id = I32("array");
    switch (type) {
      case RecordType::ArraySinglePrimitive:
        object.length = Count("array length", 0);
        object.element.type = BinaryType::Primitive;
        object.element.primitive = Primitive();
        break;
      case RecordType::ArraySingleString:
        object.length = Count("array length", 0);
        object.element.type = BinaryType::String;
        break;
      // The element type stays at Declared's default, which is Object.
      case RecordType::ArraySingleObject:
        object.length = Count("array length", 0);
        break;
      default: {
        const uint8_t arrayType = U8("BinaryArray");
        if (arrayType != nrbf::kBinaryArraySingle) {
          Fail("BinaryArray type " + std::to_string(arrayType) +
                   " is not accepted: only single-dimensional ones are",
               start);
        }
        const size_t rankAt = _pos;
        const int32_t rank = I32("BinaryArray");
        if (rank != 1)
          Fail("BinaryArray of rank " + std::to_string(rank) + ": only rank 1 is accepted", rankAt);
        object.length = Count("array length", 0);
        const size_t elementAt = _pos;
        // An element type is encoded like the type of a single member, so the same reader serves
        // for both.
        object.element = MemberTypes(1)[0];
        const BinaryType element = object.element.type;
        if (element != BinaryType::Primitive && element != BinaryType::String &&
            element != BinaryType::Object && element != BinaryType::Class) {
          Fail(std::string("arrays of ") + DeclaredName(element) + " items are not accepted", elementAt);
        }
        break;
      }
    }
    // Copied, and the object is later reached through its index, because records among the items
    // add to _objects and may move them.
    const Declared element = object.element;
    const auto length = static_cast<size_t>(object.length);
    const uint32_t index = AddObject(object);

    if (element.type == BinaryType::Primitive) {
      const size_t size = PrimitiveSize(element.primitive);
      // The length was not held against the data when it was read, so it is done here, once the
      // size of an item is known. Primitive arrays contain no runs of nulls, so each item needs
      // its own bytes.
      if (length * size > Remaining()) {
        Fail("an array of " + std::to_string(length) + " " + PrimitiveName(element.primitive) +
                 " values needs " + std::to_string(length * size) + " bytes, " + std::to_string(Remaining()) +
                 " left",
             start);
      }
      // Primitive items add no values of their own while being read, so they can go straight into
      // _values in one run, without the gathering the other arrays need.
      _objects[index].firstValue = static_cast<uint32_t>(_values.size());
      _values.reserve(_values.size() + length);
      for (size_t i = 0; i < length; ++i) _values.push_back(PrimitiveValue(element.primitive));
      _objects[index].valueCount = static_cast<uint32_t>(length);
      return;
    }
    // Items may be records whose members go to _values too, so they gather here first. Every
    // item but a run of nulls takes at least a byte, so the bytes left bound their number.
    std::vector<Raw> items;
    items.reserve(std::min(length, Remaining()));
    size_t filled = 0;
    while (filled < length) {
      const Raw raw = Value(element, 1, true);
      if (raw.kind == Raw::Kind::NullRun) {
        // An array of 10 with 7 items filled takes a run of at most 3. Thus the entries cover
        // exactly the stated length, which NextItem counts on.
        if (static_cast<size_t>(raw.payload) > length - filled) {
          Fail("a run of " + std::to_string(raw.payload) + " nulls passes the end of the array (" +
                   std::to_string(length - filled) + " items left)",
               raw.offset);
        }
        filled += static_cast<size_t>(raw.payload);
      } else {
        ++filled;
      }
      items.push_back(raw);
    }
    // Noted only now, after nested records have put their members into _values, so the array's own
    // entries follow those in one unbroken run.
    _objects[index].firstValue = static_cast<uint32_t>(_values.size());
    _objects[index].valueCount = static_cast<uint32_t>(items.size());
    _values.insert(_values.end(), items.begin(), items.end());
  }

  // --- Building the value graph ---------------------------------------------------------------

  void Charge(size_t nodes, size_t offset) {
    // Shared objects are built anew at each place that refers to them, so a short stream could
    // otherwise grow without end in memory. The test comes before the subtraction, as the budget
    // is unsigned and would wrap.
    if (nodes > _nodesLeft) {
      Fail("the data expands to more values than " + std::to_string(_bytes.size()) +
               " bytes justify (shared references or null runs repeat too often)",
           offset);
    }
    _nodesLeft -= nodes;
  }

  void ChargeText(size_t bytes, size_t offset) {
    // Strings have a budget of their own, because one long string with many references costs few
    // values but a copy of its text for each.
    if (bytes > _textLeft) {
      Fail("shared strings expand to more text than " + std::to_string(_bytes.size()) + " bytes justify",
           offset);
    }
    _textLeft -= bytes;
  }

  uint32_t Resolve(const Raw& raw) {
    if (raw.kind == Raw::Kind::Object) return static_cast<uint32_t>(raw.payload);
    const uint32_t* found = FindId(raw.payload);
    if (found == nullptr) {
      Fail("reference to object id " + std::to_string(raw.payload) + ", which is never defined", raw.offset);
    }
    return *found;
  }

  static bool IsPrimitive(const Raw& raw) {
    return raw.kind == Raw::Kind::Boolean || raw.kind == Raw::Kind::Int32 || raw.kind == Raw::Kind::Double ||
           raw.kind == Raw::Kind::DateTime || raw.kind == Raw::Kind::Other;
  }

  // Takes only what IsPrimitive accepts. The default case is the date-time, so a null or an object
  // passed here would be read as ticks.
  NrbfValue Primitive(const Raw& raw) const {
    switch (raw.kind) {
      case Raw::Kind::Other: {
        NrbfOtherPrimitive other;
        other.type = raw.primitive;
        if (raw.primitive == PrimitiveType::Char || raw.primitive == PrimitiveType::Decimal) {
          const auto packed = static_cast<uint64_t>(raw.payload);
          other.text.assign(reinterpret_cast<const char*>(_bytes.data()) + (packed >> 32),
                            packed & 0xFFFFFFFFu);
        } else {
          other.bits = static_cast<uint64_t>(raw.payload);
        }
        return NrbfValue::FromOther(std::move(other));
      }
      case Raw::Kind::Boolean:
        return NrbfValue::FromBool(raw.payload != 0);
      case Raw::Kind::Int32:
        return NrbfValue::FromInt32(static_cast<int32_t>(raw.payload));
      case Raw::Kind::Double:
        return NrbfValue::FromDouble(std::bit_cast<double>(raw.payload));
      default:
        return NrbfValue::FromDateTime(*DateTime::FromTicks(raw.payload));
    }
  }

  // Builds a member or an item into `out`, a null in its final place, so records and lists are
  // filled where they stay instead of being moved up through every level. The caller has charged
  // for the value.
  void Build(const Raw& raw, const Declared& declared, int depth, NrbfValue& out) {
    if (IsPrimitive(raw)) {
      out = Primitive(raw);
    } else if (raw.kind == Raw::Kind::Reference || raw.kind == Raw::Kind::Object) {
      BuildObject(Resolve(raw), declared, raw.offset, depth, -1, out);
      // A record that stood in place was a value type's, as .NET writes them.
      if (raw.kind == Raw::Kind::Object && out.GetKind() == NrbfValue::Kind::Class)
        out.AsClass().valueType = true;
    }
  }

  // Compares the object found with the declared type, which for a reference is not possible before
  // all objects are known. An array is also accepted where a class is declared, because .NET
  // declares an array of a class by its type name. Arrays of primitives must match in the
  // primitive type as well.
  void CheckDeclared(const StreamObject& object, const Declared& declared, size_t offset) {
    const BinaryType type = declared.type;
    bool fits = false;
    const char* what = "a string";
    switch (object.kind) {
      case StreamObject::Kind::String:
        fits = type == BinaryType::String || type == BinaryType::Object;
        break;
      case StreamObject::Kind::Class:
        what = "a class record";
        fits = type == BinaryType::Object || type == BinaryType::SystemClass || type == BinaryType::Class;
        break;
      case StreamObject::Kind::Array: {
        what = "an array";
        const Declared& element = object.element;
        fits = type == BinaryType::Object || type == BinaryType::SystemClass || type == BinaryType::Class ||
               (type == BinaryType::ObjectArray && element.type == BinaryType::Object) ||
               (type == BinaryType::StringArray && element.type == BinaryType::String) ||
               (type == BinaryType::PrimitiveArray && element.type == BinaryType::Primitive &&
                element.primitive == declared.primitive);
        break;
      }
    }
    if (!fits) Fail(std::string(what) + " where a " + DeclaredName(type) + " is declared", offset);
  }

  // `limit` caps how many items of an array are built: a list uses only the first _size.
  void BuildObject(uint32_t index, const Declared& declared, size_t offset, int depth, int64_t limit,
                   NrbfValue& out) {
    // The limit in Class covers only records nested in place. Objects joined by references are
    // followed one after the other here, so their depth has to be bounded separately.
    if (depth > NrbfReader::kMaxDepth) {
      Fail("references nest deeper than " + std::to_string(NrbfReader::kMaxDepth) + " levels", offset);
    }
    StreamObject& object = _objects[index];
    // Only objects still being built count as a cycle. An object shared by two members is reached
    // the second time after its flag was cleared, and is simply built twice.
    if (object.onPath) Fail("reference cycle through object id " + std::to_string(object.id), offset);
    CheckDeclared(object, declared, offset);
    // A string contains no other values, so it needs no place on the path.
    if (object.kind == StreamObject::Kind::String) {
      ChargeText(object.text.size(), offset);
      out = NrbfValue::FromString(std::string(object.text));
      return;
    }
    object.onPath = true;
    if (object.kind == StreamObject::Kind::Array) {
      // Only a negative limit means the whole array. A limit of 0 is that of an empty list with
      // spare slots and builds no items.
      BuildArray(object, limit < 0 ? object.length : limit, depth, out);
    } else if (_layouts[object.layout].isList) {
      BuildList(object, depth, out);
    } else {
      BuildRecord(object, depth, out);
    }
    object.onPath = false;
  }

  void BuildRecord(const StreamObject& object, int depth, NrbfValue& out) {
    const Layout& layout = _layouts[object.layout];
    NrbfClassRecord& record = out.EmplaceClass();
    record.className.assign(layout.className);
    record.libraryName.assign(layout.libraryName);
    // Charges for all members at once and before memory is reserved, which is why Build does not
    // charge for the value it is given.
    Charge(layout.names.size(), object.offset);
    record.members.reserve(layout.names.size());
    for (size_t i = 0; i < layout.names.size(); ++i) {
      const Raw& raw = _values[object.firstValue + i];
      NrbfMember& member = record.members.emplace_back();
      member.name.assign(layout.names[i]);
      Build(raw, layout.types[i], depth + 1, member.value);
      // Noted because a value in an object-typed member needs its own type next to it when it is
      // written, while a declared one does not. A null carries no type and so is not marked.
      member.boxed = layout.types[i].type == BinaryType::Object && !member.value.IsNull();
    }
  }

  void BuildList(const StreamObject& object, int depth, NrbfValue& out) {
    const Layout& layout = _layouts[object.layout];
    const auto items = std::find(layout.names.begin(), layout.names.end(), nrbf::kListItems);
    const auto size = std::find(layout.names.begin(), layout.names.end(), nrbf::kListSize);
    if (items == layout.names.end() || size == layout.names.end()) {
      Fail("a list record without _items and _size", object.offset);
    }
    const auto itemsAt = static_cast<size_t>(items - layout.names.begin());
    const auto sizeAt = static_cast<size_t>(size - layout.names.begin());
    const Raw& sizeRaw = _values[object.firstValue + sizeAt];
    if (sizeRaw.kind != Raw::Kind::Int32) Fail("a list whose _size is not an int32", object.offset);
    if (sizeRaw.payload < 0) Fail("negative list size " + std::to_string(sizeRaw.payload), sizeRaw.offset);
    const Raw& itemsRaw = _values[object.firstValue + itemsAt];
    if (itemsRaw.kind != Raw::Kind::Reference && itemsRaw.kind != Raw::Kind::Object) {
      Fail("a list whose _items is not an array", itemsRaw.offset);
    }
    const uint32_t arrayIndex = Resolve(itemsRaw);
    const StreamObject& array = _objects[arrayIndex];
    if (array.kind != StreamObject::Kind::Array) Fail("a list whose _items is not an array", itemsRaw.offset);
    if (sizeRaw.payload > array.length) {
      Fail("list size " + std::to_string(sizeRaw.payload) + " exceeds its array of " +
               std::to_string(array.length),
           sizeRaw.offset);
    }
    // The array is the list's own storage, not a level of nesting: a list and a plain array of
    // the same items nest equally deep.
    BuildObject(arrayIndex, layout.types[itemsAt], itemsRaw.offset, depth, sizeRaw.payload, out);
    // BuildArray could not know that a list owns the array and marked it as plain.
    out.AsList().plainArray = false;
  }

  NrbfElementType ElementType(const Declared& declared) const {
    NrbfElementType element;
    switch (declared.type) {
      case BinaryType::Primitive:
        switch (declared.primitive) {
          case PrimitiveType::Boolean:
            element.kind = ElementKind::Boolean;
            break;
          case PrimitiveType::Int32:
            element.kind = ElementKind::Int32;
            break;
          case PrimitiveType::Double:
            element.kind = ElementKind::Double;
            break;
          case PrimitiveType::DateTime:
            element.kind = ElementKind::DateTime;
            break;
          default:
            element.kind = ElementKind::OtherPrimitive;
            element.primitive = declared.primitive;
            break;
        }
        break;
      case BinaryType::String:
        element.kind = ElementKind::String;
        break;
      case BinaryType::Class:
        element.kind = ElementKind::Class;
        element.className = declared.className;
        // Cannot be null, as MemberTypes refused ids without a library.
        element.libraryName = *_libraries.Find(declared.libraryId);
        break;
      default:
        element.kind = ElementKind::Object;
        break;
    }
    return element;
  }

  void BuildArray(const StreamObject& array, int64_t count, int depth, NrbfValue& out) {
    NrbfList& list = out.EmplaceList();
    list.elementType = ElementType(array.element);
    list.plainArray = true;  // until a list record claims it
    const bool classItems = list.elementType.kind == ElementKind::Class;
    // Every item is a value, a null of a run included.
    Charge(static_cast<size_t>(count), array.offset);
    // Comes after the charge on purpose: five bytes can claim millions of nulls, and the budget
    // must refuse that before the memory is taken.
    list.items.reserve(static_cast<size_t>(count));
    int64_t built = 0;
    for (uint32_t i = 0; i < array.valueCount && built < count; ++i) {
      const Raw& raw = _values[array.firstValue + i];
      if (raw.kind == Raw::Kind::NullRun) {
        // Cut to what the limit leaves: for a list of size 3 whose array starts with 5 nulls,
        // three are added and the loop ends.
        const int64_t nulls = std::min(raw.payload, count - built);
        list.items.resize(list.items.size() + static_cast<size_t>(nulls));
        built += nulls;
        continue;
      }
      if (IsPrimitive(raw)) {
        list.items.push_back(Primitive(raw));
        ++built;
        continue;
      }
      // Added empty and then filled where it stands; an entry that turns out to be null needs
      // nothing more.
      NrbfValue& item = list.items.emplace_back();
      Build(raw, array.element, depth + 1, item);
      // CheckDeclared lets arrays and lists pass where a class is declared, which suits members
      // but not the items of a class array, so they are refused here.
      if (classItems && !item.IsNull() && item.GetKind() != NrbfValue::Kind::Class) {
        Fail("an item of an array of " + list.elementType.className + " is not a class record", raw.offset);
      }
      ++built;
    }
  }

  // A view only: names, strings and packed text all lead into these bytes, so the caller's buffer
  // must stay in place while the decoder or its nodes are used.
  std::span<const uint8_t> _bytes;
  size_t _pos = 0;
  size_t _nodesLeft;
  size_t _textLeft;
  static constexpr uint32_t kNoObject = std::numeric_limits<uint32_t>::max();
  // Caps the id table at about a million entries of four bytes, roughly 4 MiB, however large the
  // input is. Ids past it still work through the map.
  static constexpr size_t kMaxDenseIds = 1 << 20;

  IdMap<std::string_view> _libraries;
  std::vector<uint32_t> _denseIds;                   // object id -> index into _objects
  std::unordered_map<int32_t, uint32_t> _sparseIds;  // ids beyond the table: negative or huge
  IdMap<uint32_t> _layoutIds;                        // object id of a layout's first record -> layout
  std::vector<Layout> _layouts;
  std::vector<StreamObject> _objects;
  std::vector<Raw> _values;  // every object's members or items, each object's in one run
  uint32_t _root = 0;
};

namespace {

// Offsets are kept in 32 bits.
bool TooLarge(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  error = "the data is larger than 2 GiB at byte 0";
  return true;
}

}  // namespace

// The tree copies its names and texts, so unlike a document it can outlive the bytes. On failure
// the value keeps its default and error says what was wrong.
NrbfReader::Result NrbfReader::Read(std::span<const uint8_t> bytes) {
  Result result;
  if (TooLarge(bytes, result.error)) return result;
  try {
    NrbfDocument::Decoder decoder(bytes);
    decoder.Parse();
    result.value = decoder.BuildRoot();
  } catch (const ReadError& error) {
    result.error = error.message + " at byte " + std::to_string(error.offset);
  }
  return result;
}

NrbfDocument::NrbfDocument(std::unique_ptr<Decoder> decoder) : _decoder(std::move(decoder)) {
  // Nodes reach the decoder through this pointer, so a document must stay at one address. It
  // cannot be copied, and Parse hands it out behind a unique_ptr.
  _decoder->_document = this;
}

// Defined here because destroying the unique_ptr needs the whole Decoder, which the header only
// declares.
NrbfDocument::~NrbfDocument() = default;

NrbfDocument::ParseResult NrbfDocument::Parse(std::span<const uint8_t> bytes) {
  ParseResult result;
  if (TooLarge(bytes, result.error)) return result;
  try {
    auto decoder = std::make_unique<Decoder>(bytes);
    decoder->Parse();
    // The document is made only after the whole stream has passed its checks, so no nodes exist
    // over an index that failed. Cycles and mismatched types are not among those checks, as they
    // show up when values are built.
    result.document.reset(new NrbfDocument(std::move(decoder)));
  } catch (const ReadError& error) {
    result.error = error.message + " at byte " + std::to_string(error.offset);
  }
  return result;
}

NrbfNode NrbfDocument::Root() const {
  return _decoder->RootNode();
}

// --- NrbfNode: a tree's nodes read the tree, a document's read the decoder's index ----------------

bool NrbfNode::AsBool() const {
  return _value ? _value->AsBool() : _payload != 0;
}

int32_t NrbfNode::AsInt32() const {
  return _value ? _value->AsInt32() : static_cast<int32_t>(_payload);
}

double NrbfNode::AsDouble() const {
  return _value ? _value->AsDouble() : std::bit_cast<double>(_payload);
}

std::string_view NrbfNode::AsString() const {
  return _value ? std::string_view(_value->AsString()) : _document->_decoder->Text(*this);
}

DateTime NrbfNode::AsDateTime() const {
  // A document's payload holds the ticks of a date that FromBinary accepted during parsing, which
  // this dereference relies on.
  return _value ? _value->AsDateTime() : *DateTime::FromTicks(_payload);
}

std::string_view NrbfNode::ClassName() const {
  return _value ? std::string_view(_value->AsClass().className) : _document->_decoder->ClassName(*this);
}

std::optional<NrbfNode> NrbfNode::Find(std::string_view member, size_t hint) const {
  if (!_value) return _document->_decoder->Find(*this, member, hint);
  const std::vector<NrbfMember>& members = _value->AsClass().members;
  if (hint < members.size() && members[hint].name == member) return NrbfNode(members[hint].value);
  const NrbfValue* found = _value->AsClass().Find(member);
  if (!found) return std::nullopt;
  return NrbfNode(*found);
}

std::string_view NrbfNode::ElementClassName() const {
  if (!_value) return _document->_decoder->ElementClassName(*this);
  const NrbfElementType& element = _value->AsList().elementType;
  return element.kind == NrbfElementType::Kind::Class ? std::string_view(element.className)
                                                      : std::string_view();
}

size_t NrbfNode::ItemCount() const {
  // For a document this is the list's _size or a plain array's length, nulls included, and not the
  // number of stored entries.
  return _value ? _value->AsList().items.size() : static_cast<size_t>(_limit);
}

NrbfNode::Items NrbfNode::Each() const {
  return Items(*this);
}

bool NrbfNode::Items::Next(NrbfNode& item) {
  // Both kinds of node count in _done; the fields for stored entries and owed nulls are used only
  // with a document, since a tree keeps each null as an item.
  if (!_list._value) return _list._document->_decoder->NextItem(_list, *this, item);
  const std::vector<NrbfValue>& all = _list._value->AsList().items;
  if (_done >= all.size()) return false;
  item = NrbfNode(all[_done++]);
  return true;
}

NrbfValue NrbfNode::ToValue() const {
  return _value ? *_value : _document->_decoder->ToValue(*this);
}

}  // namespace platform

#include "platform/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "platform/NrbfFormat.h"

namespace platform {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using ElementKind = NrbfElementType::Kind;

// A declared member or array element type, as MemberTypeInfo spells it.
struct DeclaredType {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
  std::string_view className;                      // SystemClass and Class; owned by the value or the encoder
  int32_t libraryId = 0;                           // Class

  bool operator==(const DeclaredType&) const = default;
};

// A class record's layout as the stream states it once; later records of the same layout refer
// to the object that carried it, as .NET writes every object after the first of its class.
struct Layout {
  RecordType type;
  int32_t libraryId;
  std::vector<std::string_view> names;  // owned by the value being written
  std::vector<DeclaredType> types;
  int32_t objectId;
};

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <typename Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

struct WriteError {
  std::string message;
};

PrimitiveType ElementPrimitive(ElementKind kind) {
  switch (kind) {
    case ElementKind::Boolean:
      return PrimitiveType::Boolean;
    case ElementKind::Int32:
      return PrimitiveType::Int32;
    case ElementKind::Double:
      return PrimitiveType::Double;
    default:
      return PrimitiveType::DateTime;
  }
}

bool IsPrimitive(ElementKind kind) {
  return kind == ElementKind::Boolean || kind == ElementKind::Int32 || kind == ElementKind::Double ||
         kind == ElementKind::DateTime;
}

const char* KindName(NrbfValue::Kind kind) {
  switch (kind) {
    case NrbfValue::Kind::Null:
      return "null";
    case NrbfValue::Kind::Boolean:
      return "bool";
    case NrbfValue::Kind::Int32:
      return "int32";
    case NrbfValue::Kind::Double:
      return "double";
    case NrbfValue::Kind::String:
      return "string";
    case NrbfValue::Kind::DateTime:
      return "date-time";
    case NrbfValue::Kind::Class:
      return "class record";
    case NrbfValue::Kind::List:
      return "list";
  }
  return "value";
}

const char* ElementKindName(ElementKind kind) {
  switch (kind) {
    case ElementKind::Boolean:
      return "bool";
    case ElementKind::Int32:
      return "int32";
    case ElementKind::Double:
      return "double";
    case ElementKind::DateTime:
      return "date-time";
    case ElementKind::String:
      return "string";
    case ElementKind::Object:
      return "object";
    case ElementKind::Class:
      return "class";
  }
  return "value";
}

bool Matches(const NrbfValue& item, ElementKind kind) {
  switch (kind) {
    case ElementKind::Boolean:
      return item.GetKind() == NrbfValue::Kind::Boolean;
    case ElementKind::Int32:
      return item.GetKind() == NrbfValue::Kind::Int32;
    case ElementKind::Double:
      return item.GetKind() == NrbfValue::Kind::Double;
    case ElementKind::DateTime:
      return item.GetKind() == NrbfValue::Kind::DateTime;
    case ElementKind::String:
      return item.IsNull() || item.GetKind() == NrbfValue::Kind::String;
    case ElementKind::Object:
      return true;
    case ElementKind::Class:
      return item.IsNull() || item.GetKind() == NrbfValue::Kind::Class;
  }
  return false;
}

class Encoder {
 public:
  explicit Encoder(std::string_view defaultLibrary) : _defaultLibrary(defaultLibrary) {}

  std::vector<uint8_t> Encode(const NrbfValue& root) {
    if (_defaultLibrary.empty()) throw WriteError{"the library name is empty"};
    const NrbfValue::Kind kind = root.GetKind();
    if (kind != NrbfValue::Kind::Class && kind != NrbfValue::Kind::List) {
      throw WriteError{std::string("the root must be a class record or a list, not a ") + KindName(kind)};
    }
    _out.reserve(16384);
    Byte(RecordType::SerializedStreamHeader);
    WriteInt32(1);  // the root is the first object written
    WriteInt32(nrbf::kNoHeaders);
    WriteInt32(nrbf::kMajorVersion);
    WriteInt32(nrbf::kMinorVersion);
    if (kind == NrbfValue::Kind::Class) {
      WriteClass(root.AsClass());
    } else {
      WriteList(root.AsList());
    }
    // Arrays cannot stand inline for a member, so each list's array follows as a record of its
    // own, referenced by id, as .NET lays them out.
    while (!_pendingArrays.empty()) {
      const auto [id, list] = _pendingArrays.front();
      _pendingArrays.pop_front();
      WriteArray(id, *list);
    }
    Byte(RecordType::MessageEnd);
    return std::move(_out);
  }

 private:
  void Byte(RecordType type) { _out.push_back(static_cast<uint8_t>(type)); }
  void Byte(BinaryType type) { _out.push_back(static_cast<uint8_t>(type)); }
  void Byte(PrimitiveType type) { _out.push_back(static_cast<uint8_t>(type)); }
  void Byte(uint8_t value) { _out.push_back(value); }

  void Put(const uint8_t* data, size_t size) {
    const size_t at = _out.size();
    _out.resize(at + size);
    std::memcpy(_out.data() + at, data, size);
  }
  void Uint(uint64_t value, int bytes) {
    uint8_t little[8];
    for (int i = 0; i < bytes; ++i) little[i] = static_cast<uint8_t>(value >> (8 * i));
    Put(little, static_cast<size_t>(bytes));
  }
  void WriteInt32(int32_t value) { Uint(static_cast<uint32_t>(value), 4); }

  // LengthPrefixedString: the UTF-8 length in 7-bit groups, low group first, then the bytes.
  void WriteText(std::string_view text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    while (length >= 0x80) {
      _out.push_back(static_cast<uint8_t>(length | 0x80));
      length >>= 7;
    }
    _out.push_back(static_cast<uint8_t>(length));
    Put(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  }

  void Primitive(const NrbfValue& value) {
    switch (value.GetKind()) {
      case NrbfValue::Kind::Boolean:
        Byte(value.AsBool() ? 1 : 0);
        break;
      case NrbfValue::Kind::Int32:
        WriteInt32(value.AsInt32());
        break;
      case NrbfValue::Kind::Double:
        Uint(std::bit_cast<uint64_t>(value.AsDouble()), 8);
        break;
      default:
        Uint(value.AsDateTime().ToBinary(), 8);
        break;
    }
  }

  static PrimitiveType ValuePrimitive(NrbfValue::Kind kind) {
    switch (kind) {
      case NrbfValue::Kind::Boolean:
        return PrimitiveType::Boolean;
      case NrbfValue::Kind::Int32:
        return PrimitiveType::Int32;
      case NrbfValue::Kind::Double:
        return PrimitiveType::Double;
      default:
        return PrimitiveType::DateTime;
    }
  }

  int32_t NextId() { return _nextId++; }

  // A library's BinaryLibrary record goes out the first time a record needs its id.
  int32_t Library(std::string_view name) {
    if (name.empty()) name = _defaultLibrary;
    // Nearly every record is in the same library as the one before.
    if (_lastLibraryId != 0 && name == _lastLibraryName) return _lastLibraryId;
    auto found = _libraries.find(name);
    if (found == _libraries.end()) {
      found = _libraries.emplace(std::string(name), NextId()).first;
      Byte(RecordType::BinaryLibrary);
      WriteInt32(found->second);
      WriteText(name);
    }
    _lastLibraryName = found->first;
    _lastLibraryId = found->second;
    return found->second;
  }

  std::string LibraryName(std::string_view name) const {
    return std::string(name.empty() ? _defaultLibrary : name);
  }

  // The assembly-qualified name of a list's element type, which .NET puts in the list's class name.
  std::string QualifiedElementName(const NrbfElementType& element) const {
    std::string system = std::string(", ") + std::string(nrbf::kSystemLibrary);
    switch (element.kind) {
      case ElementKind::Boolean:
        return "System.Boolean" + system;
      case ElementKind::Int32:
        return "System.Int32" + system;
      case ElementKind::Double:
        return "System.Double" + system;
      case ElementKind::DateTime:
        return "System.DateTime" + system;
      case ElementKind::String:
        return "System.String" + system;
      case ElementKind::Object:
        return "System.Object" + system;
      case ElementKind::Class:
        return element.className + ", " + LibraryName(element.libraryName);
    }
    return {};
  }

  // Names made up here live as long as the encoder, so declared types can point to them.
  std::string_view Own(std::string name) { return _ownedNames.emplace_back(std::move(name)); }

  std::string_view ListClassName(const NrbfElementType& element) {
    return Own(std::string(nrbf::kListClassPrefix) + "[[" + QualifiedElementName(element) + "]]");
  }

  static void CheckClassName(const std::string& name) {
    if (name.empty()) throw WriteError{"a class record has an empty class name"};
  }

  void CheckList(const NrbfList& list) const {
    const NrbfElementType& element = list.elementType;
    if (element.kind == ElementKind::Class) CheckClassName(element.className);
    for (size_t i = 0; i < list.items.size(); ++i) {
      if (!Matches(list.items[i], element.kind)) {
        throw WriteError{
            "item " + std::to_string(i) + " of a list of " +
            (element.kind == ElementKind::Class ? element.className : ElementKindName(element.kind)) +
            " is a " + KindName(list.items[i].GetKind())};
      }
    }
  }

  DeclaredType Declare(const NrbfMember& member) {
    DeclaredType declared;
    const NrbfValue& value = member.value;
    if (member.boxed || value.IsNull()) return declared;  // Object
    switch (value.GetKind()) {
      case NrbfValue::Kind::String:
        declared.type = BinaryType::String;
        break;
      case NrbfValue::Kind::Class:
        CheckClassName(value.AsClass().className);
        declared.type = BinaryType::Class;
        declared.className = value.AsClass().className;
        declared.libraryId = Library(value.AsClass().libraryName);
        break;
      case NrbfValue::Kind::List:
        declared.type = BinaryType::SystemClass;
        declared.className = ListClassName(value.AsList().elementType);
        break;
      default:
        declared.type = BinaryType::Primitive;
        declared.primitive = ValuePrimitive(value.GetKind());
        break;
    }
    return declared;
  }

  // Writes the record's header: its whole layout the first time, ClassWithId after that. Returns
  // the layout, whose member types then decide how each value goes out.
  const Layout& ClassHeader(RecordType type, int32_t id, std::string_view className, int32_t libraryId) {
    auto known = _layoutsByClass.find(className);
    if (known == _layoutsByClass.end())
      known = _layoutsByClass.emplace(std::string(className), std::vector<uint32_t>()).first;
    std::vector<uint32_t>& candidates = known->second;
    for (uint32_t index : candidates) {
      const Layout& layout = _layouts[index];
      if (layout.type == type && layout.libraryId == libraryId && layout.types == _declared &&
          std::equal(layout.names.begin(), layout.names.end(), _names.begin(), _names.end())) {
        Byte(RecordType::ClassWithId);
        WriteInt32(id);
        WriteInt32(layout.objectId);
        return layout;
      }
    }
    candidates.push_back(static_cast<uint32_t>(_layouts.size()));
    Layout& layout =
        _layouts.emplace_back(Layout{type, libraryId, {_names.begin(), _names.end()}, _declared, id});

    Byte(type);
    WriteInt32(id);
    WriteText(className);
    WriteInt32(static_cast<int32_t>(layout.names.size()));
    for (std::string_view name : layout.names) WriteText(name);
    for (const DeclaredType& declared : layout.types) Byte(declared.type);
    for (const DeclaredType& declared : layout.types) {
      switch (declared.type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
          Byte(declared.primitive);
          break;
        case BinaryType::SystemClass:
          WriteText(declared.className);
          break;
        case BinaryType::Class:
          WriteText(declared.className);
          WriteInt32(declared.libraryId);
          break;
        default:
          break;
      }
    }
    if (type == RecordType::ClassWithMembersAndTypes) WriteInt32(libraryId);
    return layout;
  }

  void WriteClass(const NrbfClassRecord& record) {
    CheckClassName(record.className);
    const int32_t id = NextId();
    // _declared and _names only live until the header is written: the members' own records,
    // written after it, reuse them.
    _declared.clear();
    _names.clear();
    for (const NrbfMember& member : record.members) {
      _declared.push_back(Declare(member));
      _names.push_back(member.name);
    }
    const int32_t libraryId = Library(record.libraryName);
    const Layout& layout = ClassHeader(RecordType::ClassWithMembersAndTypes, id, record.className, libraryId);
    for (size_t i = 0; i < record.members.size(); ++i) Value(layout.types[i], record.members[i].value);
  }

  DeclaredType ItemsType(const NrbfElementType& element) {
    DeclaredType declared;
    if (IsPrimitive(element.kind)) {
      declared.type = BinaryType::PrimitiveArray;
      declared.primitive = ElementPrimitive(element.kind);
    } else if (element.kind == ElementKind::String) {
      declared.type = BinaryType::StringArray;
    } else if (element.kind == ElementKind::Object) {
      declared.type = BinaryType::ObjectArray;
    } else {
      declared.type = BinaryType::Class;
      declared.className = Own(element.className + "[]");
      declared.libraryId = Library(element.libraryName);
    }
    return declared;
  }

  void WriteList(const NrbfList& list) {
    CheckList(list);
    const int32_t id = NextId();
    DeclaredType sizeType;
    sizeType.type = BinaryType::Primitive;
    sizeType.primitive = PrimitiveType::Int32;
    _declared.assign({ItemsType(list.elementType), sizeType, sizeType});
    _names.assign({nrbf::kListItems, nrbf::kListSize, nrbf::kListVersion});
    ClassHeader(RecordType::SystemClassWithMembersAndTypes, id, ListClassName(list.elementType), 0);
    const int32_t arrayId = NextId();
    _pendingArrays.emplace_back(arrayId, &list);
    Byte(RecordType::MemberReference);
    WriteInt32(arrayId);
    WriteInt32(static_cast<int32_t>(list.items.size()));
    WriteInt32(0);  // _version: a fresh list's modification count
  }

  void WriteString(const std::string& text) {
    const auto found = _strings.find(text);
    if (found != _strings.end()) {
      Byte(RecordType::MemberReference);
      WriteInt32(found->second);
      return;
    }
    const int32_t id = NextId();
    _strings.emplace(text, id);
    Byte(RecordType::BinaryObjectString);
    WriteInt32(id);
    WriteText(text);
  }

  void Value(const DeclaredType& declared, const NrbfValue& value) {
    if (declared.type == BinaryType::Primitive) {
      Primitive(value);
      return;
    }
    switch (value.GetKind()) {
      case NrbfValue::Kind::Null:
        Byte(RecordType::ObjectNull);
        break;
      case NrbfValue::Kind::String:
        WriteString(value.AsString());
        break;
      case NrbfValue::Kind::Class:
        WriteClass(value.AsClass());
        break;
      case NrbfValue::Kind::List:
        WriteList(value.AsList());
        break;
      default:
        Byte(RecordType::MemberPrimitiveTyped);
        Byte(ValuePrimitive(value.GetKind()));
        Primitive(value);
        break;
    }
  }

  // One null as ObjectNull, a run as ObjectNullMultiple256 or ObjectNullMultiple, as .NET does.
  void Nulls(size_t count) {
    if (count == 1) {
      Byte(RecordType::ObjectNull);
    } else if (count < 256) {
      Byte(RecordType::ObjectNullMultiple256);
      Byte(static_cast<uint8_t>(count));
    } else {
      Byte(RecordType::ObjectNullMultiple);
      WriteInt32(static_cast<int32_t>(count));
    }
  }

  void Items(const DeclaredType& declared, const NrbfList& list) {
    size_t nulls = 0;
    for (const NrbfValue& item : list.items) {
      if (item.IsNull()) {
        ++nulls;
        continue;
      }
      if (nulls > 0) Nulls(nulls);
      nulls = 0;
      Value(declared, item);
    }
    if (nulls > 0) Nulls(nulls);
  }

  void WriteArray(int32_t id, const NrbfList& list) {
    const NrbfElementType& element = list.elementType;
    const auto length = static_cast<int32_t>(list.items.size());
    DeclaredType declared;
    if (IsPrimitive(element.kind)) {
      Byte(RecordType::ArraySinglePrimitive);
      WriteInt32(id);
      WriteInt32(length);
      Byte(ElementPrimitive(element.kind));
      for (const NrbfValue& item : list.items) Primitive(item);
    } else if (element.kind == ElementKind::String) {
      Byte(RecordType::ArraySingleString);
      WriteInt32(id);
      WriteInt32(length);
      declared.type = BinaryType::String;
      Items(declared, list);
    } else if (element.kind == ElementKind::Object) {
      Byte(RecordType::ArraySingleObject);
      WriteInt32(id);
      WriteInt32(length);
      Items(declared, list);
    } else {
      const int32_t libraryId = Library(element.libraryName);
      Byte(RecordType::BinaryArray);
      WriteInt32(id);
      Byte(nrbf::kBinaryArraySingle);
      WriteInt32(1);  // rank
      WriteInt32(length);
      Byte(BinaryType::Class);
      WriteText(element.className);
      WriteInt32(libraryId);
      declared.type = BinaryType::Class;
      Items(declared, list);
    }
  }

  std::string_view _defaultLibrary;
  std::vector<uint8_t> _out;
  int32_t _nextId = 1;
  StringMap<int32_t> _libraries;
  std::string_view _lastLibraryName;
  int32_t _lastLibraryId = 0;
  StringMap<int32_t> _strings;
  StringMap<std::vector<uint32_t>> _layoutsByClass;  // class name -> indexes into _layouts
  std::deque<Layout> _layouts;                       // a deque keeps each layout in place
  std::vector<DeclaredType> _declared;               // the record being written: member types
  std::vector<std::string_view> _names;              // and member names
  std::deque<std::pair<int32_t, const NrbfList*>> _pendingArrays;
  std::deque<std::string> _ownedNames;
};

}  // namespace

NrbfWriter::Result NrbfWriter::Write(const NrbfValue& root, std::string_view libraryName) {
  Result result;
  try {
    result.bytes = Encoder(libraryName).Encode(root);
  } catch (const WriteError& error) {
    result.error = error.message;
  }
  return result;
}

}  // namespace platform

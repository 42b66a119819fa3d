#include "platform/NrbfWriter.h"

#include <algorithm>
#include <deque>

#include "platform/NrbfEncoder.h"
#include "platform/NrbfFormat.h"

namespace platform {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using ElementKind = NrbfElementType::Kind;

struct WriteError {
  std::string message;
};

PrimitiveType ElementPrimitive(const NrbfElementType& element) {
  switch (element.kind) {
    case ElementKind::Boolean:
      return PrimitiveType::Boolean;
    case ElementKind::Int32:
      return PrimitiveType::Int32;
    case ElementKind::Double:
      return PrimitiveType::Double;
    case ElementKind::OtherPrimitive:
      return element.primitive;
    default:
      return PrimitiveType::DateTime;
  }
}

bool IsPrimitive(ElementKind kind) {
  return kind == ElementKind::Boolean || kind == ElementKind::Int32 || kind == ElementKind::Double ||
         kind == ElementKind::DateTime || kind == ElementKind::OtherPrimitive;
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
    case NrbfValue::Kind::OtherPrimitive:
      return "primitive";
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
    case ElementKind::OtherPrimitive:
      return "primitive";
  }
  return "value";
}

bool Matches(const NrbfValue& item, const NrbfElementType& element) {
  switch (element.kind) {
    case ElementKind::Boolean:
      return item.GetKind() == NrbfValue::Kind::Boolean;
    case ElementKind::Int32:
      return item.GetKind() == NrbfValue::Kind::Int32;
    case ElementKind::Double:
      return item.GetKind() == NrbfValue::Kind::Double;
    case ElementKind::DateTime:
      return item.GetKind() == NrbfValue::Kind::DateTime;
    case ElementKind::OtherPrimitive:
      return item.GetKind() == NrbfValue::Kind::OtherPrimitive && item.AsOther().type == element.primitive;
    case ElementKind::String:
      return item.IsNull() || item.GetKind() == NrbfValue::Kind::String;
    case ElementKind::Object:
      return true;
    case ElementKind::Class:
      return item.IsNull() || item.GetKind() == NrbfValue::Kind::Class;
  }
  return false;
}

PrimitiveType ValuePrimitive(const NrbfValue& value) {
  switch (value.GetKind()) {
    case NrbfValue::Kind::Boolean:
      return PrimitiveType::Boolean;
    case NrbfValue::Kind::Int32:
      return PrimitiveType::Int32;
    case NrbfValue::Kind::Double:
      return PrimitiveType::Double;
    case NrbfValue::Kind::OtherPrimitive:
      return value.AsOther().type;
    default:
      return PrimitiveType::DateTime;
  }
}

class TreeWriter {
 public:
  explicit TreeWriter(NrbfEncoder& encoder) : _encoder(encoder) {}

  void Root(const NrbfValue& root) {
    const NrbfValue::Kind kind = root.GetKind();
    if (kind == NrbfValue::Kind::Class) {
      WriteClass(root.AsClass(), 1);
    } else if (kind == NrbfValue::Kind::List && !root.AsList().plainArray) {
      WriteList(root.AsList(), 1);
    } else if (kind == NrbfValue::Kind::List) {
      WriteArray(root.AsList(), 1);
    } else {
      throw WriteError{std::string("the root must be a class record or a list, not a ") + KindName(kind)};
    }
  }

 private:
  // Names made up here live as long as the writer, so layouts can point to them.
  std::string_view Own(std::string name) { return _owned.emplace_back(std::move(name)); }

  std::string_view LibraryName(std::string_view name) const {
    return name.empty() ? _encoder.OwnLibrary() : name;
  }

  // The assembly-qualified name of a list's element type, which .NET puts in the list's class name.
  std::string QualifiedElementName(const NrbfElementType& element) const {
    const std::string system = std::string(", ") + std::string(nrbf::kSystemLibrary);
    switch (element.kind) {
      case ElementKind::Boolean:
        return "System.Boolean" + system;
      case ElementKind::Int32:
        return "System.Int32" + system;
      case ElementKind::Double:
        return "System.Double" + system;
      case ElementKind::DateTime:
        return "System.DateTime" + system;
      case ElementKind::OtherPrimitive:
        return std::string("System.") + nrbf::PrimitiveName(element.primitive) + system;
      case ElementKind::String:
        return "System.String" + system;
      case ElementKind::Object:
        return "System.Object" + system;
      case ElementKind::Class:
        return element.className + ", " + std::string(LibraryName(element.libraryName));
    }
    return {};
  }

  static void CheckClassName(const std::string& name) {
    if (name.empty()) throw WriteError{"a class record has an empty class name"};
  }

  void CheckList(const NrbfList& list) const {
    const NrbfElementType& element = list.elementType;
    if (element.kind == ElementKind::Class) CheckClassName(element.className);
    for (size_t i = 0; i < list.items.size(); ++i) {
      if (!Matches(list.items[i], element)) {
        throw WriteError{
            "item " + std::to_string(i) + " of a list of " +
            (element.kind == ElementKind::Class ? element.className : ElementKindName(element.kind)) +
            " is a " + KindName(list.items[i].GetKind())};
      }
    }
  }

  // How an array of these elements is declared where a member holds it.
  NrbfMemberType ArrayType(const NrbfElementType& element) {
    NrbfMemberType declared;
    if (IsPrimitive(element.kind)) {
      declared.type = BinaryType::PrimitiveArray;
      declared.primitive = ElementPrimitive(element);
    } else if (element.kind == ElementKind::String) {
      declared.type = BinaryType::StringArray;
    } else if (element.kind == ElementKind::Object) {
      declared.type = BinaryType::ObjectArray;
    } else {
      declared.type = BinaryType::Class;
      declared.className = Own(element.className + "[]");
      declared.libraryName = Own(element.libraryName);
    }
    return declared;
  }

  NrbfMemberType Declare(const NrbfMember& member) {
    NrbfMemberType declared;
    const NrbfValue& value = member.value;
    if (member.boxed || value.IsNull()) return declared;  // Object
    switch (value.GetKind()) {
      case NrbfValue::Kind::String:
        declared.type = BinaryType::String;
        break;
      case NrbfValue::Kind::Class:
        CheckClassName(value.AsClass().className);
        declared.type = BinaryType::Class;
        declared.className = Own(value.AsClass().className);
        declared.libraryName = Own(value.AsClass().libraryName);
        break;
      case NrbfValue::Kind::List:
        if (value.AsList().plainArray) return ArrayType(value.AsList().elementType);
        declared.type = BinaryType::SystemClass;
        declared.className = ListClassName(value.AsList().elementType);
        break;
      default:
        declared.type = BinaryType::Primitive;
        declared.primitive = ValuePrimitive(value);
        break;
    }
    return declared;
  }

  std::string_view ListClassName(const NrbfElementType& element) {
    return Own(std::string(nrbf::kListClassPrefix) + "[[" + QualifiedElementName(element) + "]]");
  }

  // One layout per distinct class and member list, so later records of it refer to the first.
  const NrbfLayout& LayoutOf(NrbfLayout&& candidate) {
    for (const NrbfLayout& known : _layouts) {
      if (known.className == candidate.className && known.systemClass == candidate.systemClass &&
          LibraryName(known.libraryName) == LibraryName(candidate.libraryName) &&
          known.names == candidate.names && known.types == candidate.types) {
        return known;
      }
    }
    return _layouts.emplace_back(std::move(candidate));
  }

  void WriteClass(const NrbfClassRecord& record, int32_t id) {
    CheckClassName(record.className);
    NrbfLayout layout;
    layout.className = Own(record.className);
    layout.libraryName = Own(record.libraryName);
    for (const NrbfMember& member : record.members) {
      layout.names.push_back(Own(member.name));
      layout.types.push_back(Declare(member));
    }
    const NrbfLayout& known = LayoutOf(std::move(layout));
    _encoder.ClassRecord(known, id);
    for (size_t i = 0; i < record.members.size(); ++i) Value(known.types[i], record.members[i].value);
  }

  void WriteList(const NrbfList& list, int32_t id) {
    CheckList(list);
    NrbfLayout layout;
    layout.className = ListClassName(list.elementType);
    layout.systemClass = true;
    layout.names = {nrbf::kListItems, nrbf::kListSize, nrbf::kListVersion};
    NrbfMemberType size;
    size.type = BinaryType::Primitive;
    layout.types = {ArrayType(list.elementType), size, size};
    const NrbfLayout& known = LayoutOf(std::move(layout));
    _encoder.ClassRecord(known, id);
    // Lists of no items share one empty array, as .NET's do.
    if (list.items.empty()) {
      _encoder.SharedEmptyArray(&known, &TreeWriter::ScheduledArray, Job(list));
    } else {
      _encoder.ScheduleReference(&TreeWriter::ScheduledArray, Job(list));
    }
    _encoder.Int32(static_cast<int32_t>(list.items.size()));
    _encoder.Int32(0);  // _version: a fresh list's modification count
  }

  // A scheduled object: the writer and what it writes travel together.
  struct Pending {
    TreeWriter* writer;
    const void* value;
  };
  const void* Job(const NrbfList& list) { return &_jobs.emplace_back(Pending{this, &list}); }
  const void* Job(const NrbfClassRecord& record) { return &_jobs.emplace_back(Pending{this, &record}); }

  static void ScheduledArray(NrbfEncoder&, const void* job, int32_t id) {
    const auto* pending = static_cast<const Pending*>(job);
    pending->writer->WriteArray(*static_cast<const NrbfList*>(pending->value), id);
  }
  static void ScheduledList(NrbfEncoder&, const void* job, int32_t id) {
    const auto* pending = static_cast<const Pending*>(job);
    pending->writer->WriteList(*static_cast<const NrbfList*>(pending->value), id);
  }
  static void ScheduledClass(NrbfEncoder&, const void* job, int32_t id) {
    const auto* pending = static_cast<const Pending*>(job);
    pending->writer->WriteClass(*static_cast<const NrbfClassRecord*>(pending->value), id);
  }

  void Primitive(const NrbfValue& value) {
    switch (value.GetKind()) {
      case NrbfValue::Kind::Boolean:
        _encoder.Bool(value.AsBool());
        break;
      case NrbfValue::Kind::Int32:
        _encoder.Int32(value.AsInt32());
        break;
      case NrbfValue::Kind::Double:
        _encoder.Double(value.AsDouble());
        break;
      case NrbfValue::Kind::OtherPrimitive:
        Other(value.AsOther());
        break;
      default:
        _encoder.Date(value.AsDateTime());
        break;
    }
  }

  void Other(const NrbfOtherPrimitive& value) {
    switch (value.type) {
      case PrimitiveType::Byte:
      case PrimitiveType::SByte:
        _encoder.Byte(static_cast<uint8_t>(value.bits));
        break;
      case PrimitiveType::Int16:
      case PrimitiveType::UInt16:
        _encoder.Uint16(static_cast<uint16_t>(value.bits));
        break;
      case PrimitiveType::Single:
      case PrimitiveType::UInt32:
        _encoder.Uint32(static_cast<uint32_t>(value.bits));
        break;
      case PrimitiveType::Char:
        _encoder.Bytes({reinterpret_cast<const uint8_t*>(value.text.data()), value.text.size()});
        break;
      case PrimitiveType::Decimal:
        _encoder.Text(value.text);
        break;
      default:
        _encoder.Uint64(value.bits);
        break;
    }
  }

  void Value(const NrbfMemberType& declared, const NrbfValue& value) {
    if (declared.type == BinaryType::Primitive) {
      Primitive(value);
      return;
    }
    switch (value.GetKind()) {
      case NrbfValue::Kind::Null:
        _encoder.Null();
        break;
      case NrbfValue::Kind::String:
        _encoder.String(value.AsString());
        break;
      case NrbfValue::Kind::Class:
        if (value.AsClass().valueType) {
          WriteClass(value.AsClass(), -_encoder.NewId());
        } else {
          _encoder.ScheduleReference(&TreeWriter::ScheduledClass, Job(value.AsClass()));
        }
        break;
      case NrbfValue::Kind::List:
        CheckList(value.AsList());
        _encoder.ScheduleReference(
            value.AsList().plainArray ? &TreeWriter::ScheduledArray : &TreeWriter::ScheduledList,
            Job(value.AsList()));
        break;
      default:
        _encoder.Typed(ValuePrimitive(value));
        Primitive(value);
        break;
    }
  }

  void Items(const NrbfMemberType& declared, const NrbfList& list) {
    size_t nulls = 0;
    for (const NrbfValue& item : list.items) {
      if (item.IsNull()) {
        ++nulls;
        continue;
      }
      if (nulls > 0) _encoder.Nulls(nulls);
      nulls = 0;
      Value(declared, item);
    }
    if (nulls > 0) _encoder.Nulls(nulls);
  }

  void WriteArray(const NrbfList& list, int32_t id) {
    CheckList(list);
    const NrbfElementType& element = list.elementType;
    const auto length = static_cast<int32_t>(list.items.size());
    NrbfMemberType declared;
    if (IsPrimitive(element.kind)) {
      _encoder.PrimitiveArray(id, ElementPrimitive(element), length);
      for (const NrbfValue& item : list.items) Primitive(item);
      return;
    }
    if (element.kind == ElementKind::String) {
      _encoder.StringArray(id, length);
      declared.type = BinaryType::String;
    } else if (element.kind == ElementKind::Object) {
      _encoder.ObjectArray(id, length);
    } else {
      _encoder.ClassArray(id, element.className, element.libraryName, length);
      declared.type = BinaryType::Class;
    }
    Items(declared, list);
  }

  NrbfEncoder& _encoder;
  std::deque<NrbfLayout> _layouts;  // a deque keeps each layout in place
  std::deque<std::string> _owned;
  std::deque<Pending> _jobs;
};

}  // namespace

NrbfWriter::Result NrbfWriter::Write(const NrbfValue& root, std::string_view libraryName) {
  Result result;
  if (libraryName.empty()) {
    result.error = "the library name is empty";
    return result;
  }
  try {
    NrbfEncoder encoder(libraryName);
    encoder.Header();
    // It lives until the encoder has finished: what it scheduled refers to it.
    TreeWriter writer(encoder);
    writer.Root(root);
    result.bytes = encoder.Finish();
  } catch (const WriteError& error) {
    result.error = error.message;
  }
  return result;
}

}  // namespace platform

/*
 * Turns decoded save records into readable JSON text and collects what in them does not fit.
 * Inspect walks the records in order and gives each a Renderer, which recurses through lists and
 * nested records and returns a type name with a JSON value. Nested records are checked against
 * layouts derived at compile time from the record types' own field lists. Problems are added to a
 * shared vector during the walk, so one bad field does not stop the rest from being shown. Inline
 * then writes the text, escaping any bytes JSON cannot carry.
 */
#include "foundation/SaveInspector.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "foundation/AdMultiplierSave.h"
#include "foundation/BuildingObjectSave.h"
#include "foundation/HouseSave.h"
#include "foundation/KeyBoolPair.h"
#include "foundation/KeyDoublePair.h"
#include "foundation/KeyIntPair.h"
#include "foundation/MissionData.h"
#include "foundation/MultiplierSave.h"
#include "foundation/ParcelSave.h"
#include "foundation/SaveCodec.h"
#include "foundation/SaveManager.h"
#include "foundation/SavedPropertyNames.h"

namespace brickvale {
namespace {

using Json = nlohmann::ordered_json;
using platform::NrbfValue;

// RenderField uses the numeric value as an index into two arrays, so a new kind needs an entry at
// the same position in both.
enum class FieldKind { Int32, Bool, Double, DateTime, String, Enumeration };

struct FieldLayout {
  std::string name;
  FieldKind kind;
  std::vector<std::string> enumNames;  // Enumeration only, indexed by number
  std::string enumClass;               // Enumeration only: its type's name in the stream
};

struct RecordLayout {
  std::string className;
  std::vector<FieldLayout> fields;
};

// Chooses the kind at compile time from the member's C++ type. M{} only gives the two enum calls
// an argument of the right type. The static_assert depends on M, so it fires only for a member
// type no branch handles, and adding such a field stops the build instead of being checked
// wrongly.
template <typename M>
FieldLayout FieldOf(std::string_view name) {
  if constexpr (std::is_enum_v<M>) {
    const auto names = EnumNames(M{});
    return {std::string(name), FieldKind::Enumeration, {names.begin(), names.end()}, EnumClassName(M{})};
  } else if constexpr (std::is_same_v<M, int32_t>) {
    return {std::string(name), FieldKind::Int32, {}, {}};
  } else if constexpr (std::is_same_v<M, bool>) {
    return {std::string(name), FieldKind::Bool, {}, {}};
  } else if constexpr (std::is_same_v<M, double>) {
    return {std::string(name), FieldKind::Double, {}, {}};
  } else if constexpr (std::is_same_v<M, platform::DateTime>) {
    return {std::string(name), FieldKind::DateTime, {}, {}};
  } else {
    static_assert(std::is_same_v<M, std::string>, "a saved record field of a type inspection does not know");
    return {std::string(name), FieldKind::String, {}, {}};
  }
}

// Read off the record's own field list, so the layout cannot drift from what the game writes.
template <typename Record>
RecordLayout LayoutOf() {
  RecordLayout layout{Record::kClassName, {}};
  // The comma fold runs left to right, so the fields keep the order of kFields. The decltype works
  // out each member's type without creating a Record, and remove_cvref_t strips the reference that
  // the member access adds.
  std::apply(
      [&](const auto&... field) {
        (layout.fields.push_back(
             FieldOf<std::remove_cvref_t<decltype(std::declval<Record>().*(field.member))>>(field.name)),
         ...);
      },
      Record::kFields);
  return layout;
}

const std::vector<RecordLayout>& Layouts() {
  // Built on the first call and constant afterwards, so the pointers FindLayout returns stay
  // valid. A record class left out of this list is reported as one the save does not use.
  static const std::vector<RecordLayout> layouts = {
      LayoutOf<KeyIntPair>(),         LayoutOf<KeyBoolPair>(),      LayoutOf<KeyDoublePair>(),
      LayoutOf<BuildingObjectSave>(), LayoutOf<HouseSave>(),        LayoutOf<MissionData>(),
      LayoutOf<MultiplierSave>(),     LayoutOf<AdMultiplierSave>(), LayoutOf<ParcelSave>(),
  };
  return layouts;
}

const RecordLayout* FindLayout(std::string_view className) {
  for (const RecordLayout& layout : Layouts()) {
    if (detail::SameClass(className, layout.className)) return &layout;
  }
  return nullptr;
}

// "SaveManager+SaveObject" and "Game.HouseSave" are known by their last part.
std::string BareName(std::string_view className) {
  // For "Game.HouseSave" the cut is at 4 and the result starts at 5, "HouseSave". A name without
  // either separator is returned whole.
  const size_t cut = className.find_last_of(".+");
  return std::string(cut == std::string_view::npos ? className : className.substr(cut + 1));
}

// "int64", "single", "timespan": a primitive's .NET name as inspection spells it.
std::string PrimitiveTypeName(platform::nrbf::PrimitiveType type) {
  std::string name = platform::nrbf::PrimitiveName(type);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// For classes the spelling matters beyond display: RenderList compares it with the type name
// Render returns for each item.
std::string ElementTypeName(const platform::NrbfElementType& element) {
  using Kind = platform::NrbfElementType::Kind;
  switch (element.kind) {
    case Kind::OtherPrimitive:
      return PrimitiveTypeName(element.primitive);
    case Kind::Boolean:
      return "bool";
    case Kind::Int32:
      return "int32";
    case Kind::Double:
      return "double";
    case Kind::DateTime:
      return "datetime";
    case Kind::String:
      return "string";
    case Kind::Object:
      return "object";
    case Kind::Class:
      return BareName(element.className);
  }
  return "object";
}

// Length of the well-formed UTF-8 sequence at the start of `text`, or 0 when its first byte begins none:
// no overlong forms, no surrogates, nothing past U+10FFFF.
size_t Utf8SequenceLength(std::string_view text) {
  // The text must not be empty, as the first byte is read unchecked. The cast matters where char
  // is signed: 0xC3 would otherwise compare as a negative number.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only begin overlong forms of characters below
  // U+0080.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Only the second byte has a range that depends on the lead. After E0 it starts at A0, since
    // less would fit in two bytes; after ED it ends at 9F, since ED A0 80 would be the surrogate
    // U+D800. F0 and F4 are narrowed likewise, to begin at U+10000 and end at U+10FFFF.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, so a sequence cut off by the end of the text gives 0 and nothing
  // past the end is read.
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  }
  return length;
}

bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceLength(text.substr(i));
    if (length == 0) return false;
    i += length;
  }
  return true;
}

// The text with each byte that is not part of UTF-8 written as "\xNN": what a save holds is shown
// as it stands, and JSON can only carry UTF-8.
std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceLength(text.substr(i));
    if (length > 0) {
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    // Only one byte is consumed, so decoding resumes at the very next one: the bytes 41 FF 42
    // become A\xFF followed by B.
    const auto bad = static_cast<unsigned char>(text[i++]);
    out += "\\x";
    out += kHex[bad >> 4];
    out += kHex[bad & 0xF];
  }
  return out;
}

// Walks one value recursively, extending `where` at each step so that a problem names its exact
// place. It holds the problem list by reference, so the list must outlive it, and the caller's
// choice of list decides whether the findings count.
class Renderer {
 public:
  explicit Renderer(std::vector<std::string>& problems) : _problems(problems) {}

  // The value's type name and its JSON form; what does not fit goes to the problems under `where`.
  std::pair<std::string, Json> Render(const NrbfValue& value, const std::string& where) {
    switch (value.GetKind()) {
      case NrbfValue::Kind::Null:
        Problem(where, "holds no value");
        return {"null", nullptr};
      case NrbfValue::Kind::OtherPrimitive:
        return RenderOther(value.AsOther());
      case NrbfValue::Kind::Boolean:
        return {"bool", value.AsBool()};
      case NrbfValue::Kind::Int32:
        return {"int32", value.AsInt32()};
      case NrbfValue::Kind::Double:
        return {"double", Number(value.AsDouble(), where)};
      case NrbfValue::Kind::String:
        // The string is kept with its raw bytes even when invalid. Inline escapes it before
        // dump(), which by default throws on text that is not UTF-8.
        if (!IsUtf8(value.AsString())) Problem(where, "is not valid UTF-8 text");
        return {"string", value.AsString()};
      case NrbfValue::Kind::DateTime:
        return {"datetime", value.AsDateTime().ToIso8601()};
      case NrbfValue::Kind::Class:
        return RenderRecord(value.AsClass(), where);
      case NrbfValue::Kind::List:
        return RenderList(value.AsList(), where);
    }
    return {"null", nullptr};
  }

 private:
  void Problem(const std::string& where, const std::string& what) { _problems.push_back(where + " " + what); }

  static std::pair<std::string, Json> RenderOther(const platform::NrbfOtherPrimitive& value) {
    using platform::nrbf::PrimitiveType;
    const std::string type = PrimitiveTypeName(value.type);
    switch (value.type) {
      case PrimitiveType::Char:
      case PrimitiveType::Decimal:
        return {type, value.text};
      case PrimitiveType::Single:
        return {type, static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(value.bits)))};
      case PrimitiveType::Byte:
      case PrimitiveType::UInt16:
      case PrimitiveType::UInt32:
      case PrimitiveType::UInt64:
        return {type, value.bits};
      default:  // the signed integers and TimeSpan's ticks
        return {type, static_cast<int64_t>(value.bits)};
    }
  }

  Json Number(double value, const std::string& where) {
    // JSON has no notation for NaN or the infinities, so they are shown as strings and reported.
    if (std::isfinite(value)) return value;
    Problem(where, "is not a finite number");
    return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
  }

  std::pair<std::string, Json> RenderRecord(const platform::NrbfClassRecord& record,
                                            const std::string& where) {
    Json object = Json::object();
    const RecordLayout* layout = FindLayout(record.className);
    // An unknown class has no layout to check against, so its members are shown in stored order,
    // and problems inside them are still reported.
    if (!layout) {
      Problem(where, "is a record of class " + record.className + ", which the save does not use");
      for (const platform::NrbfMember& member : record.members) {
        object[member.name] = Render(member.value, where + ", field " + member.name).second;
      }
      return {BareName(record.className), std::move(object)};
    }
    // Driven by the layout, not by the stored members: the output has declaration order, a missing
    // field appears as null with a problem, and a stored member the layout does not name is not
    // shown.
    for (const FieldLayout& field : layout->fields) {
      const std::string at = where + ", field " + field.name;
      const NrbfValue* stored = record.Find(field.name);
      if (!stored) {
        Problem(at, "is missing");
        object[field.name] = nullptr;
        continue;
      }
      object[field.name] = RenderField(field, *stored, at);
    }
    return {layout->className, std::move(object)};
  }

  Json RenderField(const FieldLayout& field, const NrbfValue& stored, const std::string& at) {
    static constexpr const char* kKindNames[] = {"an int32",    "a bool",   "a double",
                                                 "a date-time", "a string", "an int32"};
    const NrbfValue::Kind expected[] = {NrbfValue::Kind::Int32,  NrbfValue::Kind::Boolean,
                                        NrbfValue::Kind::Double, NrbfValue::Kind::DateTime,
                                        NrbfValue::Kind::String, NrbfValue::Kind::Int32};
    const int kind = static_cast<int>(field.kind);
    // An enumeration stands as .NET writes it, a record of its type holding the number, or as the
    // plain number of older saves.
    const NrbfValue* number = &stored;
    if (field.kind == FieldKind::Enumeration && stored.GetKind() == NrbfValue::Kind::Class &&
        detail::SameClass(stored.AsClass().className, field.enumClass)) {
      // From here `number` points at the value inside the enumeration's record. A record of
      // another class is left as it is and fails the kind check below.
      number = stored.AsClass().Find(detail::kEnumValue);
      if (!number) {
        Problem(at, "is a " + field.enumClass + " record without its number");
        return nullptr;
      }
    }
    Json rendered = Render(*number, at).second;
    // A null field gets two problems, "holds no value" from Render and this one, because Null
    // matches no expected kind.
    if (number->GetKind() != expected[kind]) {
      Problem(at, std::string("is not ") + kKindNames[kind]);
      return rendered;
    }
    if (field.kind != FieldKind::Enumeration) return rendered;
    const int32_t value = number->AsInt32();
    // The negative test comes first, as the cast would turn -1 into a huge index. With three
    // names, 0 to 2 are written by name, while 3 is reported and stays a number.
    if (value < 0 || static_cast<size_t>(value) >= field.enumNames.size()) {
      Problem(at, "holds " + std::to_string(value) + ", which names no " + field.name);
      return rendered;
    }
    return field.enumNames[static_cast<size_t>(value)];
  }

  std::pair<std::string, Json> RenderList(const platform::NrbfList& list, const std::string& where) {
    const std::string element = ElementTypeName(list.elementType);
    Json items = Json::array();
    for (size_t i = 0; i < list.items.size(); ++i) {
      auto [type, value] = Render(list.items[i], where + ", item " + std::to_string(i));
      // Only lists of a class need this comparison. Null items are left out because Render has
      // already reported them as holding no value.
      if (list.elementType.kind == platform::NrbfElementType::Kind::Class && !list.items[i].IsNull() &&
          type != element) {
        Problem(where + ", item " + std::to_string(i), "is a " + type + " in a list of " + element);
      }
      items.push_back(std::move(value));
    }
    // A plain array of int32 is named "int32[]", any other list of them "list<int32>".
    return {list.plainArray ? element + "[]" : "list<" + element + ">", std::move(items)};
  }

  std::vector<std::string>& _problems;
};

// One line per record: the layout the player sees in the example, with a blank after each colon and comma.
std::string Inline(const Json& value) {
  if (value.is_object()) {
    std::string out = "{";
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it != value.begin()) out += ", ";
      // Keys need escaping too: in a record of unknown class they are member names taken from the
      // stream.
      out += Json(Escaped(it.key())).dump() + ": " + Inline(it.value());
    }
    return out + "}";
  }
  if (value.is_array()) {
    std::string out = "[";
    for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Inline(value[i]);
    return out + "]";
  }
  if (value.is_number_float()) {
    // The shortest text that reads back to the same double ("4.2e+22", not "4.1999999999999996e+22"),
    // kept recognisable as a fraction.
    char text[32];
    // The shortest form of a finite double takes at most 24 characters, as in
    // -1.7976931348623157e+308, so the buffer has room to spare.
    const auto written = std::to_chars(std::begin(text), std::end(text), value.get<double>());
    std::string number(text, written.ptr);
    // 5.0 is written as "5" and becomes "5.0", so it cannot be mistaken for an integer; "1e+22"
    // already has its exponent and stays.
    if (number.find_first_of(".e") == std::string::npos) number += ".0";
    return number;
  }
  if (value.is_string()) return Json(Escaped(value.get_ref<const std::string&>())).dump();
  return value.dump();
}

bool IsTag(std::string_view tag) {
  return tag == SaveManager::SAVE_CITY || tag == SaveManager::SAVE_PRESTIGE ||
         tag == SaveManager::SAVE_PERMANENT;
}

}  // namespace

SaveInspector::Report SaveInspector::Inspect(const std::vector<SaveObject>& records) {
  Report report;
  // Takes the findings for records the game skips and is dropped on return, so that they are shown
  // without counting as problems.
  std::vector<std::string> ignored;
  report.json = "[";
  for (size_t i = 0; i < records.size(); ++i) {
    const SaveObject& record = records[i];
    const std::string where = "record " + std::to_string(i) + " (" + Escaped(record.Name) + ")";
    const bool used = IsSavedPropertyName(record.Name);
    std::vector<std::string>& problems = used ? report.problems : ignored;
    if (!used) report.unused.push_back(where + " is not one the game saves: it is skipped");
    Renderer renderer(problems);
    // A name or tag the game could not write is a fault whether or not the game uses the record.
    if (!IsUtf8(record.Name)) report.problems.push_back(where + " has a name that is not valid UTF-8");
    if (!IsUtf8(record.Tag)) {
      report.problems.push_back(where + " has a tag that is not valid UTF-8");
    } else if (!IsTag(record.Tag)) {
      // The tag can be quoted as it stands, since the branch above has already taken those that
      // are not UTF-8.
      problems.push_back(where + " has the tag \"" + record.Tag +
                         "\", which is none of City, Prestige, Permanent");
    }
    auto [type, value] = renderer.Render(record.Data, where);
    // Json is the ordered variant, so the keys print in the order they are assigned here.
    Json line = Json::object();
    line["name"] = record.Name;
    line["tag"] = record.Tag;
    line["type"] = type;
    line["value"] = std::move(value);
    report.json += (i ? ",\n  " : "\n  ") + Inline(line);
  }
  // Without records the text is "[]"; otherwise the closing bracket gets a line of its own.
  report.json += records.empty() ? "]" : "\n]";
  return report;
}

}  // namespace brickvale

#include "economy/AssetReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace brickvale {

struct AssetReader::Document {
  nlohmann::json root;
};

namespace {

using Json = nlohmann::json;

// AssetValue is never defined: a reader's node is a value inside its document's JSON tree, seen
// under that name by the header.
const Json& AsJson(const AssetValue& value) {
  return reinterpret_cast<const Json&>(value);
}

const AssetValue& AsValue(const Json& json) {
  return reinterpret_cast<const AssetValue&>(json);
}

std::string TypeOf(const Json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "a boolean";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  if (value.is_array()) return "an array";
  return "an object";
}

// Builds the document as the library's own reader does and keeps the path to the value being read,
// so that a value the library refuses after the text parsed (a number past the range of a double)
// is reported at its record and field, as the accessors report theirs.
class LocatingReader {
 public:
  explicit LocatingReader(Json& root) : _builder(root, true) {}

  bool null() { return Value() && _builder.null(); }
  bool boolean(bool value) { return Value() && _builder.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return Value() && _builder.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Value() && _builder.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return Value() && _builder.number_float(value, text);
  }
  bool string(Json::string_t& value) { return Value() && _builder.string(value); }
  bool binary(Json::binary_t& value) { return Value() && _builder.binary(value); }
  bool start_object(std::size_t size) {
    Value();
    _path.push_back({false, {}, 0});
    return _builder.start_object(size);
  }
  bool key(Json::string_t& name) {
    _path.back().key = name;
    return _builder.key(name);
  }
  bool end_object() {
    _path.pop_back();
    return _builder.end_object();
  }
  bool start_array(std::size_t size) {
    Value();
    _path.push_back({true, {}, 0});
    return _builder.start_array(size);
  }
  bool end_array() {
    _path.pop_back();
    return _builder.end_array();
  }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    // A fault of the text itself has no record to name: the library's line and column say where.
    if (error.id / 100 != 4) return _builder.parse_error(position, token, error);
    throw AssetError(Where() + "cannot be read: " + Reason(error.what()));
  }

  // "<file>: " is added by the caller.
  static std::string Reason(std::string_view what) {
    // "[json.exception.out_of_range.406] number overflow parsing '1e999'": the tag is for developers.
    const size_t cut = what.find("] ");
    return std::string(cut == std::string_view::npos ? what : what.substr(cut + 2));
  }

 private:
  struct Step {
    bool array;
    std::string key;  // objects: the member being read
    size_t items;     // arrays: the items begun so far
  };

  // Counts an item of the array being read; true, so it chains with the builder's call.
  bool Value() {
    if (!_path.empty() && _path.back().array) ++_path.back().items;
    return true;
  }

  // The record and field of the value being read, named as Records, Objects and Fail name them:
  // "housesData[3]: field \"BuildCost\" ", "the file.roads.nodes[2]: field \"x\" ".
  std::string Where() const {
    if (_path.empty()) return "the file: ";
    // The innermost object holds the field; arrays below it make it an item of that field.
    size_t holder = _path.size();
    while (holder > 0 && _path[holder - 1].array) --holder;
    if (holder == 0) return "the file: ";
    std::string record;
    for (size_t i = 0; i + 1 < holder; ++i) {
      record += _path[i].array ? "[" + std::to_string(_path[i].items - 1) + "]" : "." + _path[i].key;
    }
    if (record.empty()) {
      record = "the file";
    } else if (holder == 3 && !_path[0].array && _path[1].array) {
      record.erase(0, 1);  // a record of a top-level list: "housesData[3]"
    } else {
      record = "the file" + record;
    }
    std::string where = record + ": field \"" + _path[holder - 1].key + "\" ";
    for (size_t i = holder; i < _path.size(); ++i) {
      // The value that failed was never begun: the innermost array counts only those before it.
      const size_t item = i + 1 < _path.size() ? _path[i].items - 1 : _path[i].items;
      where += "item " + std::to_string(item) + " ";
    }
    return where;
  }

  nlohmann::detail::json_sax_dom_parser<Json> _builder;
  std::vector<Step> _path;
};

}  // namespace

AssetReader::AssetReader(std::string file, std::shared_ptr<const Document> document, const AssetValue& node,
                         std::string where)
    : _file(std::move(file)), _document(std::move(document)), _node(&node), _where(std::move(where)) {
  if (!AsJson(node).is_object()) {
    throw AssetError(_file + ": " + _where + " must be an object, not " + TypeOf(AsJson(node)));
  }
}

AssetReader AssetReader::Parse(std::string file, std::string_view text) {
  auto document = std::make_shared<Document>();
  try {
    LocatingReader reader(document->root);
    Json::sax_parse(text, &reader);
  } catch (const AssetError& error) {
    throw AssetError(file + ": " + error.what());
  } catch (const Json::parse_error& error) {
    throw AssetError(file + ": not valid JSON: " + error.what());
  } catch (const Json::exception& error) {
    throw AssetError(file + ": cannot be read: " + LocatingReader::Reason(error.what()));
  }
  const AssetValue& root = AsValue(document->root);
  return AssetReader(std::move(file), std::move(document), root, "the file");
}

void AssetReader::Identify(std::string_view identity) {
  _where += " (";
  _where += identity;
  _where += ")";
}

void AssetReader::Fail(std::string_view field, std::string_view problem) const {
  throw AssetError(_file + ": " + _where + ": field \"" + std::string(field) + "\" " + std::string(problem));
}

void AssetReader::FailFile(std::string_view file, std::string_view problem) {
  throw AssetError(std::string(file) + ": " + std::string(problem));
}

const AssetValue& AssetReader::Field(std::string_view field) const {
  const Json& node = AsJson(*_node);
  auto it = node.find(field);
  if (it == node.end()) Fail(field, "is missing");
  return AsValue(*it);
}

bool AssetReader::Has(std::string_view field) const {
  const Json& node = AsJson(*_node);
  return node.find(field) != node.end();
}

int32_t AssetReader::Int(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_number_integer()) Fail(field, "must be a whole number, not " + TypeOf(value));
  // Read as 64 bits first: a value past the 32-bit range must be refused, not wrapped.
  if (value.is_number_unsigned()) {
    if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
      Fail(field, "is out of the 32-bit range");
    }
    return static_cast<int32_t>(value.get<uint64_t>());
  }
  int64_t wide = value.get<int64_t>();
  if (wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
    Fail(field, "is out of the 32-bit range");
  }
  return static_cast<int32_t>(wide);
}

uint64_t AssetReader::Unsigned(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_number_unsigned()) Fail(field, "must be a whole number of 0 or more");
  return value.get<uint64_t>();
}

double AssetReader::Number(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_number()) Fail(field, "must be a number, not " + TypeOf(value));
  double number = value.get<double>();
  if (!std::isfinite(number)) Fail(field, "must be finite");
  return number;
}

double AssetReader::NonNegative(std::string_view field) const {
  double number = Number(field);
  if (number < 0.0) Fail(field, "must not be negative");
  return number;
}

bool AssetReader::Bool(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_boolean()) Fail(field, "must be true or false, not " + TypeOf(value));
  return value.get<bool>();
}

std::string AssetReader::String(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_string()) Fail(field, "must be a string, not " + TypeOf(value));
  return value.get<std::string>();
}

std::vector<std::string> AssetReader::Strings(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_array()) Fail(field, "must be an array of strings, not " + TypeOf(value));
  std::vector<std::string> items;
  items.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_string()) {
      Fail(field, "item " + std::to_string(i) + " must be a string, not " + TypeOf(value[i]));
    }
    items.push_back(value[i].get<std::string>());
  }
  return items;
}

std::vector<int32_t> AssetReader::Ints(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_array()) Fail(field, "must be an array of whole numbers, not " + TypeOf(value));
  std::vector<int32_t> items;
  items.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    const Json& item = value[i];
    const bool inRange =
        item.is_number_integer() &&
        (item.is_number_unsigned()
             ? item.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
             : item.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                   item.get<int64_t>() <= std::numeric_limits<int32_t>::max());
    if (!inRange) Fail(field, "item " + std::to_string(i) + " must be a 32-bit whole number");
    items.push_back(item.is_number_unsigned() ? static_cast<int32_t>(item.get<uint64_t>())
                                              : static_cast<int32_t>(item.get<int64_t>()));
  }
  return items;
}

std::vector<AssetReader> AssetReader::Records(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_array()) Fail(field, "must be an array of records, not " + TypeOf(value));
  std::vector<AssetReader> records;
  records.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    records.push_back(
        AssetReader(_file, _document, AsValue(value[i]), std::string(field) + "[" + std::to_string(i) + "]"));
  }
  return records;
}

AssetReader AssetReader::Object(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_object()) Fail(field, "must be an object");
  return AssetReader(_file, _document, AsValue(value), _where + "." + std::string(field));
}

std::vector<AssetReader> AssetReader::Objects(std::string_view field) const {
  const Json& value = AsJson(Field(field));
  if (!value.is_array()) Fail(field, "must be an array");
  std::vector<AssetReader> objects;
  objects.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    objects.push_back(AssetReader(_file, _document, AsValue(value[i]),
                                  _where + "." + std::string(field) + "[" + std::to_string(i) + "]"));
  }
  return objects;
}

}  // namespace brickvale

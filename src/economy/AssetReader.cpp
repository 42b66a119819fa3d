#include "economy/AssetReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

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
    document->root = Json::parse(text);
  } catch (const Json::parse_error& error) {
    throw AssetError(file + ": not valid JSON: " + error.what());
  }
  const AssetValue& root = AsValue(document->root);
  return AssetReader(std::move(file), std::move(document), root, "the file");
}

std::optional<AssetReader> AssetReader::TryParse(std::string file, std::string_view text) {
  auto document = std::make_shared<Document>();
  document->root = Json::parse(text, nullptr, false);
  if (document->root.is_discarded()) return std::nullopt;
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

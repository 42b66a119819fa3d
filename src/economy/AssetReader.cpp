#include "economy/AssetReader.h"

#include <cmath>
#include <limits>

namespace brickvale {
namespace {

std::string TypeOf(const nlohmann::json& value) {
  if (value.is_null()) return "null";
  if (value.is_boolean()) return "a boolean";
  if (value.is_number()) return "a number";
  if (value.is_string()) return "a string";
  if (value.is_array()) return "an array";
  return "an object";
}

}  // namespace

AssetReader::AssetReader(std::string file, const nlohmann::json& node, std::string where)
    : _file(std::move(file)), _node(&node), _where(std::move(where)) {
  if (!_node->is_object()) {
    throw AssetError(_file + ": " + _where + " must be an object, not " + TypeOf(*_node));
  }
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

const nlohmann::json& AssetReader::Field(std::string_view field) const {
  auto it = _node->find(field);
  if (it == _node->end()) Fail(field, "is missing");
  return *it;
}

int32_t AssetReader::Int(std::string_view field) const {
  const nlohmann::json& value = Field(field);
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

double AssetReader::Number(std::string_view field) const {
  const nlohmann::json& value = Field(field);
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
  const nlohmann::json& value = Field(field);
  if (!value.is_boolean()) Fail(field, "must be true or false, not " + TypeOf(value));
  return value.get<bool>();
}

std::string AssetReader::String(std::string_view field) const {
  const nlohmann::json& value = Field(field);
  if (!value.is_string()) Fail(field, "must be a string, not " + TypeOf(value));
  return value.get<std::string>();
}

std::vector<std::string> AssetReader::Strings(std::string_view field) const {
  const nlohmann::json& value = Field(field);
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

std::vector<AssetReader> AssetReader::Records(std::string_view field) const {
  const nlohmann::json& value = Field(field);
  if (!value.is_array()) Fail(field, "must be an array of records, not " + TypeOf(value));
  std::vector<AssetReader> records;
  records.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    records.emplace_back(_file, value[i], std::string(field) + "[" + std::to_string(i) + "]");
  }
  return records;
}

}  // namespace brickvale

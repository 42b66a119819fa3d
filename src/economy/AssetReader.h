#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brickvale {

// A design-data file that cannot be used: the message names the file, the record and the field.
class AssetError : public std::runtime_error {
 public:
  explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

// Reads the fields of one JSON object of a design-data file. Every accessor checks that the field is
// there and has the right type and range, and otherwise throws an AssetError such as
// "1 HousesData.json: housesData[3] (ID 12): field \"BaseCapacity\" must be a number, not a string".
// The reader refers to the parsed document: it must not outlive it.
class AssetReader {
 public:
  AssetReader(std::string file, const nlohmann::json& node, std::string where);

  int32_t Int(std::string_view field) const;
  // A finite number.
  double Number(std::string_view field) const;
  // A finite number that is 0 or more: prices, capacities, values.
  double NonNegative(std::string_view field) const;
  bool Bool(std::string_view field) const;
  std::string String(std::string_view field) const;
  std::vector<std::string> Strings(std::string_view field) const;
  // The objects of an array field, each with its place ("housesData[3]") as its record name.
  std::vector<AssetReader> Records(std::string_view field) const;

  // Names the record by its identity once that is known, so later errors read "housesData[3] (ID 12)".
  void Identify(std::string_view identity);

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
  // A fault of the file as a whole (duplicate ids, ids out of sequence).
  [[noreturn]] static void FailFile(std::string_view file, std::string_view problem);

  const std::string& file() const { return _file; }
  const std::string& where() const { return _where; }

 private:
  const nlohmann::json& Field(std::string_view field) const;

  std::string _file;
  const nlohmann::json* _node;
  std::string _where;
};

}  // namespace brickvale

#pragma once

#include <cstdint>
#include <memory>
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

// A value of a parsed file. Only AssetReader.cpp sees what it is, so no game header depends on the
// JSON library.
class AssetValue;

// Reads the fields of one JSON object of a design-data file. Every accessor checks that the field is
// there and has the right type and range, and otherwise throws an AssetError such as
// "1 HousesData.json: housesData[3] (ID 12): field \"BaseCapacity\" must be a number, not a string".
// Every reader of a file shares its parsed document and keeps it alive.
class AssetReader {
 public:
  // The reader of a whole file (named "the file" in errors). Throws AssetError
  // "<file>: not valid JSON: <the parser's reason>" when the text does not parse.
  static AssetReader Parse(std::string file, std::string_view text);

  int32_t Int(std::string_view field) const;
  // A whole number from 0 up to the 64-bit range: seeds.
  uint64_t Unsigned(std::string_view field) const;
  // A finite number.
  double Number(std::string_view field) const;
  // A finite number that is 0 or more: prices, capacities, values.
  double NonNegative(std::string_view field) const;
  bool Bool(std::string_view field) const;
  std::string String(std::string_view field) const;
  std::vector<std::string> Strings(std::string_view field) const;
  // An array of whole numbers, each in the 32-bit range.
  std::vector<int32_t> Ints(std::string_view field) const;
  // Whether the record has the field at all (of any type).
  bool Has(std::string_view field) const;
  // The objects of an array field, each with its place ("housesData[3]") as its record name.
  std::vector<AssetReader> Records(std::string_view field) const;
  // A nested object, named by its path from this record ("the file.roads").
  AssetReader Object(std::string_view field) const;
  // The objects of a nested array, each named by its path ("the file.roads.nodes[2]").
  std::vector<AssetReader> Objects(std::string_view field) const;

  // Names the record by its identity once that is known, so later errors read "housesData[3] (ID 12)".
  void Identify(std::string_view identity);

  [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
  // A fault of the file as a whole (duplicate ids, ids out of sequence).
  [[noreturn]] static void FailFile(std::string_view file, std::string_view problem);

  const std::string& file() const { return _file; }
  const std::string& where() const { return _where; }

 private:
  struct Document;

  AssetReader(std::string file, std::shared_ptr<const Document> document, const AssetValue& node,
              std::string where);
  const AssetValue& Field(std::string_view field) const;

  std::string _file;
  std::shared_ptr<const Document> _document;
  const AssetValue* _node;
  std::string _where;
};

}  // namespace brickvale

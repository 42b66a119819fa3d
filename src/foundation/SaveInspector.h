#pragma once

#include <string>
#include <vector>

#include "foundation/SaveObject.h"

namespace brickvale {

// Shows stored records as a player or a developer reads them, and says what in them the game would
// not take: a JSON array with one object per record, in stream order, such as
//   {"name": "Money", "tag": "City", "type": "double", "value": 1234.5}
// Types are "int32", "double", "bool", "datetime", "string", a record's class name, "list<T>" or
// "T[]" for a plain array, "null" for a null value, and the .NET names of the primitives the game
// never writes ("int64", "single", "decimal", "char", "timespan", ...); a record's value is an
// object of its fields in declaration order, date-times are ISO-8601 UTC with seven fractional
// digits, enumerations are written by name, a TimeSpan by its ticks, a Char or a Decimal as text.
//
// Every record is shown. Records under names the game does not save (kSavedPropertyNames), as a
// newer version may leave, are listed apart: the game skips them, so nothing in them is a problem.
class SaveInspector {
 public:
  struct Report {
    std::string json;                   // one record a line
    std::vector<std::string> problems;  // each names the record, the place in it and what is wrong
    std::vector<std::string> unused;    // one line per record the game does not use
  };

  static Report Inspect(const std::vector<SaveObject>& records);
};

}  // namespace brickvale

#pragma once

#include <string>
#include <vector>

#include "foundation/SaveObject.h"

namespace brickvale {

// Shows stored records as a player or a developer reads them, and says what in them the game would
// not take: a JSON array with one object per record, in stream order, such as
//   {"name": "Money", "tag": "City", "type": "double", "value": 1234.5}
// Types are "int32", "double", "bool", "datetime", "string", a record's class name or "list<T>"; a
// record's value is an object of its fields in declaration order, date-times are ISO-8601 UTC with
// seven fractional digits, enumerations are written by name.
class SaveInspector {
 public:
  struct Report {
    std::string json;                   // one record a line
    std::vector<std::string> problems;  // each names the record, the place in it and what is wrong
  };

  static Report Inspect(const std::vector<SaveObject>& records);
};

}  // namespace brickvale

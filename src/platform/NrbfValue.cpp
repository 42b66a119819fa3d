#include "platform/NrbfValue.h"

namespace platform {

const NrbfValue* NrbfClassRecord::Find(std::string_view memberName) const {
  for (const NrbfMember& member : members) {
    if (member.name == memberName) return &member.value;
  }
  return nullptr;
}

// Whether a record was written in place is how it travelled, not what it holds.
bool NrbfClassRecord::operator==(const NrbfClassRecord& other) const {
  return className == other.className && libraryName == other.libraryName && members == other.members;
}
bool NrbfList::operator==(const NrbfList& other) const = default;

bool NrbfValue::operator==(const NrbfValue& other) const = default;

}  // namespace platform

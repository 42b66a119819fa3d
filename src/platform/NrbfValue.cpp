#include "platform/NrbfValue.h"

namespace platform {

const NrbfValue* NrbfClassRecord::Find(std::string_view memberName) const {
  for (const NrbfMember& member : members) {
    if (member.name == memberName) return &member.value;
  }
  return nullptr;
}

bool NrbfClassRecord::operator==(const NrbfClassRecord& other) const = default;
bool NrbfList::operator==(const NrbfList& other) const = default;

bool NrbfValue::operator==(const NrbfValue& other) const = default;

}  // namespace platform

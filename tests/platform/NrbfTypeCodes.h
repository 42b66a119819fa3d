#pragma once

#include <cstdint>

// The format's record, binary and primitive type codes as its documentation numbers them, so the
// byte-level tests do not take them from the code they test.
namespace platform::nrbf_codes {

inline constexpr uint8_t kClassWithId = 1, kSystemClassWithMembers = 2, kSystemClassWithMembersAndTypes = 4,
                         kClassWithMembersAndTypes = 5, kBinaryArray = 7, kMemberPrimitiveTyped = 8,
                         kObjectNull = 10, kObjectNullMultiple256 = 13, kObjectNullMultiple = 14,
                         kArraySinglePrimitive = 15, kArraySingleObject = 16;
inline constexpr uint8_t kPrimitive = 0, kString = 1, kObject = 2, kSystemClass = 3, kClass = 4,
                         kPrimitiveArray = 7;
inline constexpr uint8_t kBoolean = 1, kDouble = 6, kInt32 = 8, kInt64 = 9, kDateTime = 13;

}  // namespace platform::nrbf_codes

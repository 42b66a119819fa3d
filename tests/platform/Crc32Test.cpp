/*
 * Pins the checksum and its eight lowercase hex digits to known values, including empty input and
 * a leading zero byte.
 */
#include <gtest/gtest.h>

#include "platform/Crc32.h"

namespace platform {
namespace {

TEST(Crc32, GivesTheStandardCheckValues) {
  EXPECT_EQ(Crc32::Hex(Crc32::Of("")), "00000000");
  EXPECT_EQ(Crc32::Hex(Crc32::Of("123456789")), "cbf43926");
  EXPECT_EQ(Crc32::Hex(Crc32::Of(std::string_view("\0\xff", 2))), "6cdbfd72");
}

}  // namespace
}  // namespace platform
